/*
 * Keeps a set of radio buttons, the stored index and the change callback in step. A user's choice
 * arrives through the button group's signal, a choice from code through the setter, and both
 * compare with the stored index so that a change is announced once.
 */
#include "platform/ui/radio_group.h"

#include <QRadioButton>

#include "platform/core/errors.h"
#include "platform/ui/handlers.h"

namespace torvix {

TRadioGroup::TRadioGroup(const QString& caption, const Items& items, QWidget* parent)
    : TGroupBox(caption, parent), columns_(items.columns), itemIndex_(items.selected) {
    for (int index = 0; index < items.captions.size(); ++index) {
        auto* button = new QRadioButton(items.captions[index], this);
        // Checked before the signal is connected, so the initial selection is not announced. With
        // kNone no button is checked.
        button->setChecked(index == items.selected);
        buttons_.addButton(button, index);
    }
    // Toggled rather than clicked: the arrow keys select without a click.
    connect(&buttons_, &QButtonGroup::idToggled, this, [this](int index, bool checked) {
        if (checked && std::exchange(itemIndex_, index) != index)
            guarded([this] { announceChange(); });
    });
}

void TRadioGroup::setItemIndex(int index) {
    // Looked up first, so an index without a button raises before anything changes; kNone is
    // refused too.
    QAbstractButton& button = item(index);
    if (std::exchange(itemIndex_, index) == index)
        return;
    // The signal this causes finds the index already stored and stays silent. The announcement
    // below is therefore the only one, and its errors reach the caller.
    button.setChecked(true);
    announceChange();
}

QAbstractButton& TRadioGroup::item(int index) const {
    if (QAbstractButton* button = buttons_.button(index))
        return *button;
    throw IndexError(index);
}

void TRadioGroup::announceChange() {
    if (OnClick)
        OnClick();
}

void TRadioGroup::resizeEvent(QResizeEvent*) {
    const QRect inside = rect().adjusted(4, fontMetrics().height(), -1, -3);
    const int count = int(buttons_.buttons().size());
    // Rounded up: 5 buttons in 2 columns need 3 rows, and button 3 then heads the second column.
    const int rows = (count + columns_ - 1) / columns_;
    const QSize cell(inside.width() / columns_, inside.height() / rows);
    for (int index = 0; index < count; ++index) {
        const QPoint offset(index / rows * cell.width(), index % rows * cell.height());
        item(index).setGeometry({inside.topLeft() + offset, cell});
    }
}

}  // namespace torvix
