/*
 * Lays out one band as a strip of drawing commands, in a single pass over its memos followed by
 * the boxes and pictures. Each memo's text is laid out first, because that yields the height its
 * box needs. Memos that outgrow their design are remembered and push down later ones that shift.
 */
#include "platform/reporting/band_layout.h"

#include <QVarLengthArray>

#include "platform/reporting/text_layout.h"

namespace torvix {
namespace {

/// A memo that reaches further down than it was designed to.
struct Displaced {
    QRectF designed;
    double bottom;
};

// Only memos designed higher up and overlapping sideways push. If one designed to end at 15 now
// ends at 22, a box designed at 17 moves to 22, while one at 25 stays: the designed gap is not
// kept.
double shiftedTop(const QRectF& box, const QVarLengthArray<Displaced>& others) {
    double top = box.top();
    for (const auto& [other, bottom] : others) {
        if (other.top() < box.top() && other.left() < box.right() && box.left() < other.right())
            top = std::max(top, bottom);
    }
    return top;
}

QRectF centredIn(const QRectF& box, QSizeF size) {
    // The proportions are kept: a 200 by 100 image in a 40 by 40 box becomes 40 by 20.
    QRectF fitted(QPointF(), size.scaled(box.size(), Qt::KeepAspectRatio));
    fitted.moveCenter(box.center());
    return fitted;
}

}  // namespace

Strip layOutBand(const TfrxBand& band, double width, BandContent& content, TypefaceSet& typefaces) {
    Strip strip{.height = band.height};
    QVarLengthArray<Displaced> displaced;
    QVarLengthArray<std::pair<const TfrxMemoView*, QRectF>, 32> placed;
    for (const TfrxMemoView& memo : band.memos) {
        if (!memo.visible)
            continue;
        QRectF box = memo.box;
        if (memo.shifts)
            box.moveTop(shiftedTop(box, displaced));
        box.setHeight(layOutText(strip.drawing, typefaces, memo, box, content.textOf(memo)));
        // A memo that was merely shifted counts too, so a push passes on down a column of memos.
        if (box.bottom() > memo.box.bottom())
            displaced.append({memo.box, box.bottom()});
        if (band.stretches)
            strip.height = std::max(strip.height, box.bottom());
        placed.append({&memo, box});
    }

    // The band's own fill needs the final height, and must lie under those of its memos.
    strip.drawing.addBox({0, 0, width, strip.height}, band.fill, band.frame);
    for (const auto& [memo, box] : placed)
        strip.drawing.addBox(box, content.isOddRow() ? memo->oddRowFill : QColor(), memo->frame);
    for (const TfrxPictureView& picture : band.pictures) {
        if (const QImage image = content.imageOf(picture); !image.isNull())
            strip.drawing.addPicture(centredIn(picture.box, image.size()), image);
    }
    return strip;
}

}  // namespace torvix
