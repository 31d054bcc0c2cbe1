#pragma once

#include <QColor>
#include <QPageLayout>
#include <QRectF>
#include <functional>
#include <vector>

// A report's stored design. Lengths are millimetres from the band's top left corner.

namespace torvix {

class TfrxReport;

/// A template's script: a callback that may call the report's functions and change its objects.
using ReportEvent = std::function<void(TfrxReport&)>;

enum class FontFamily { Arial, ArialNarrow };

struct FontDef {
    FontFamily family = FontFamily::Arial;
    int points = 10;
    bool bold = false;
    bool italic = false;

    bool operator==(const FontDef&) const = default;
};

/// What a memo does with a text that is wider than its box.
enum class TextFit {
    Clip,    ///< one line, cut after the last character that fits
    Shrink,  ///< one line, made smaller until all of it fits
    Wrap,    ///< as many lines as the box holds
    Grow,    ///< as many lines as it takes; the box grows
};

enum class Frame { None, Top, All };

struct TfrxMemoView {
    QString name;
    QRectF box;
    /// May hold [Dataset."FIELD"], [variable], [PAGE#], [DATE], [TIME] and [COUNT(Band)].
    QString text;
    FontDef font;
    Qt::Alignment align = Qt::AlignLeft;
    TextFit fit = TextFit::Clip;
    /// Moves down when a memo above grows into it.
    bool shifts = false;
    Frame frame = Frame::None;
    /// In a wrapping memo, <b>, <i> and <u> format the text.
    bool allowTags = false;
    QColor oddRowFill;
    bool visible = true;
    bool holdsExpressions = true;

    /// A text from code is data: it prints as it is, brackets and all.
    void setText(QString literal) {
        text = std::move(literal);
        holdsExpressions = false;
    }
};

/// Shows a field's image centred in the box, or nothing when the field holds none that can be read.
struct TfrxPictureView {
    QString name;
    QRectF box;
    QString dataSet;
    QString field;
};

enum class BandKind {
    PageHeader,
    ColumnHeader,  ///< below the page header of every page
    GroupHeader,   ///< of the data band that follows it
    Data,
    GroupFooter,  ///< of the data band before it
    Summary,
    PageFooter,
};

struct TfrxBand {
    QString name;
    BandKind kind;
    double height = 0;
    bool stretches = false;
    /// May continue on the next page, between two lines.
    bool splits = false;
    QColor fill;
    Frame frame = Frame::None;
    /// Of a data band: it prints once for each row.
    QString dataSet;
    /// Of a group header: a new group begins whenever this Dataset."FIELD" changes.
    QString condition;
    bool startsNewPage = false;
    /// An invisible band takes no room, but its event still runs and its rows still count.
    bool visible = true;
    ReportEvent onBeforePrint;
    std::vector<TfrxPictureView> pictures;
    std::vector<TfrxMemoView> memos;
};

struct TfrxReportPage {
    /// Names the preview window, the print job and the exported document.
    QString title;
    QPageSize::PageSizeId paper = QPageSize::Letter;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    double margin = 10;
    ReportEvent onBeforePrint;
    std::vector<TfrxBand> bands;
};

}  // namespace torvix
