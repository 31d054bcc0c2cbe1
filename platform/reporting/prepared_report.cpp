/*
 * Keeps the finished pages with their paper and maps them onto whatever sheet is chosen later.
 * paintPage() and find() both go through ontoSheet(), so matches lie where the text is painted.
 */
#include "platform/reporting/prepared_report.h"

#include <QPainter>

#include "platform/core/errors.h"

namespace torvix {

// The sheet must already be in millimetres, as only setSheet() converts. contentSize_ keeps its
// printable area and does not follow later sheets.
PreparedReport::PreparedReport(QString title, const QPageLayout& sheet,
                               std::unique_ptr<TypefaceSet> typefaces, std::vector<Drawing> pages)
    : title_(std::move(title)),
      sheet_(sheet),
      contentSize_(sheet.paintRect().size()),
      typefaces_(std::move(typefaces)),
      pages_(std::move(pages)) {}

void PreparedReport::setSheet(const QPageLayout& sheet) {
    const QPageLayout inMillimetres(sheet.pageSize(), sheet.orientation(),
                                    sheet.margins(QPageLayout::Millimeter), QPageLayout::Millimeter);
    if (inMillimetres.paintRect().isEmpty())
        throw Error("Los márgenes no dejan espacio en el papel. La página queda como estaba.");
    sheet_ = inMillimetres;
}

QTransform PreparedReport::ontoSheet() const {
    const QRectF room = sheet_.paintRect();
    // Content of 180 x 260 in a room of 200 x 130 is scaled by 0.5, the smaller ratio. The 1.0
    // keeps it from being enlarged.
    const double scale =
        std::min({1.0, room.width() / contentSize_.width(), room.height() / contentSize_.height()});
    return QTransform::fromTranslate(room.left(), room.top()).scale(scale, scale);
}

void PreparedReport::paintPage(QPainter& painter, int index, double unitsPerMillimetre) const {
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                           QPainter::LosslessImageRendering);
    painter.scale(unitsPerMillimetre, unitsPerMillimetre);
    // True combines this with the scale above and the caller's own translation instead of
    // replacing them.
    painter.setTransform(ontoSheet(), true);
    pages_.at(index).paint(painter);
    painter.restore();
}

std::vector<QRectF> PreparedReport::find(int index, const QString& text) const {
    std::vector<QRectF> places = pages_.at(index).find(text);
    for (QRectF& place : places)
        place = ontoSheet().mapRect(place);
    return places;
}

}  // namespace torvix
