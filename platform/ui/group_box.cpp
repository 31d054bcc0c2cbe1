#include "platform/ui/group_box.h"

#include <QPainter>

namespace torvix {

// Draws the caption first, then excludes its rectangle from the clip region, so that the frame,
// which runs at half the caption's height, doesn't cross the text.
void TGroupBox::paintEvent(QPaintEvent*) {
    const QRect caption(8, 0, fontMetrics().horizontalAdvance(title()) + 4, fontMetrics().height());
    QPainter painter(this);
    painter.drawText(caption, Qt::AlignCenter, title());
    painter.setClipRegion(QRegion(rect()) - caption);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, caption.height() / 2, -1, -1));
}

}  // namespace torvix
