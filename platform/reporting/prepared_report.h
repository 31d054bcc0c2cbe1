#pragma once

#include <memory>

#include "platform/reporting/drawing.h"

namespace torvix {

/// The finished pages of one run, which preview, printer and exports all paint.
class PreparedReport {
public:
    PreparedReport(QString title, const QPageLayout& sheet, std::unique_ptr<TypefaceSet> typefaces,
                   std::vector<Drawing> pages);

    const QString& title() const { return title_; }
    int pageCount() const { return int(pages_.size()); }

    /// The paper, in millimetres: the template's until page set-up changes it.
    const QPageLayout& sheet() const { return sheet_; }
    QSizeF sheetSize() const { return sheet_.fullRect().size(); }
    /// The pages are not prepared again; they are reduced if they do not fit within the new margins.
    /// Raises, and changes nothing, if those leave no room.
    void setSheet(const QPageLayout& sheet);

    /// Paints page `index`, from 0, with the paper's corner at the painter's origin.
    void paintPage(QPainter& painter, int index, double unitsPerMillimetre) const;
    /// Where `text` occurs on that page, in millimetres from the paper's corner.
    std::vector<QRectF> find(int index, const QString& text) const;

private:
    QTransform ontoSheet() const;

    QString title_;
    QPageLayout sheet_;
    QSizeF contentSize_;
    std::unique_ptr<TypefaceSet> typefaces_;
    std::vector<Drawing> pages_;
};

}  // namespace torvix
