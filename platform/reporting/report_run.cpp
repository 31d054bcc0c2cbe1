/*
 * Turns a template page and its datasets into finished pages. run() takes the bands in template
 * order; printRows() steps through a dataset and prints group header and footer around the rows,
 * while furnish() supplies page headers and footers when the page breaker asks. Each of them gets
 * its strips from stripOf(), which runs the band's event and then lays the band out, with this
 * object as the source of texts and images. The counters, the page number and the kind of band in
 * hand are shared state, which compiled expressions read at the moment a text is made.
 */
#include "platform/reporting/report_run.h"

#include <QRegularExpression>
#include <unordered_map>

#include "platform/core/date_text.h"
#include "platform/core/number_text.h"
#include "platform/reporting/band_layout.h"
#include "platform/reporting/page_breaker.h"
#include "platform/reporting/picture.h"
#include "platform/reporting/progress_window.h"

namespace torvix {
namespace {

QString printed(const Variant& value) {
    // A whole number is an identification or a code: all of its digits, never an exponent.
    if (const auto* number = value.getIf<double>(); number && *number == std::rint(*number))
        return fixedText(*number, 0, {});
    return value.toText();
}

// Serves a single run, since run() gives typefaces_ away. sheet_ must stay declared before width_,
// which is computed from it.
class ReportRun final : private BandContent {
public:
    ReportRun(TfrxReport& report, TfrxReportPage& page)
        : report_(report),
          page_(page),
          sheet_(QPageSize(page.paper), page.orientation, QMarginsF() + page.margin, QPageLayout::Millimeter),
          width_(sheet_.paintRect().width()) {}

    PreparedReport run() {
        ProgressWindow progress("Preparando el reporte ...", rowsToPrint());
        if (page_.onBeforePrint)
            page_.onBeforePrint(report_);
        // Created after the page's event, so that what the event changes also reaches the headers
        // and footers that furnish() lays out.
        PageBreaker pages(sheet_.paintRect().height(), [this](int number) { return furnish(number); });
        for (TfrxBand& band : page_.bands) {
            if (band.kind == BandKind::Data)
                printRows(band, pages, progress);
            else if (band.kind == BandKind::Summary)
                print(band, pages);
        }
        return {page_.title, sheet_, std::move(typefaces_), pages.finish()};
    }

private:
    using TextPart = std::function<QString()>;

    struct RowCount {
        int inGroup = 0;
        int inReport = 0;
    };

    // An unknown dataset name raises here, before the progress window opens and before any event
    // has run.
    int rowsToPrint() const {
        int rows = 0;
        for (const TfrxBand& band : page_.bands)
            rows += band.kind == BandKind::Data ? report_.dataSet(band.dataSet).recordCount() : 0;
        return rows;
    }

    /// The band right before (-1) or after (+1) this one, if it is of that kind.
    TfrxBand* neighbour(const TfrxBand& band, int side, BandKind kind) const {
        // The position comes from the band's address, so the band must be an element of
        // page_.bands and not a copy. For the first band, side -1 gives index -1, which the range
        // test refuses.
        const auto index = &band - page_.bands.data() + side;
        const bool exists = index >= 0 && index < std::ssize(page_.bands) && page_.bands[index].kind == kind;
        return exists ? &page_.bands[index] : nullptr;
    }

    void printRows(TfrxBand& band, PageBreaker& pages, ProgressWindow& progress) {
        TDataSet& data = report_.dataSet(band.dataSet);
        // A closed dataset prints nothing at all, not even its group header and footer.
        if (!data.isActive())
            return;
        TfrxBand* header = neighbour(band, -1, BandKind::GroupHeader);
        TfrxBand* footer = neighbour(band, +1, BandKind::GroupFooter);
        const TField* groupField = header ? &fieldOf(header->condition) : nullptr;
        // Without a group header the value is the same empty Variant for every row, so the whole
        // dataset forms one group.
        const auto group = [&] { return groupField ? groupField->value() : Variant(); };

        RowCount& count = counts_[&band];
        // The inner loop does the advancing. Rows with the values A, A, B give a header, two rows
        // and a footer, then a header, one row and a footer. Equal values that are not adjacent
        // form separate groups, so the data must come sorted by the group field.
        for (data.first(); !data.eof();) {
            count.inGroup = 0;
            if (header)
                print(*header, pages);
            for (const Variant current = group(); !data.eof() && group() == current; data.next()) {
                ++count.inGroup;
                // Counted before printing, so that a COUNT inside the row already includes it.
                line_ = ++count.inReport;
                print(band, pages);
                progress.step();
            }
            if (footer)
                print(*footer, pages);
        }
    }

    void print(TfrxBand& band, PageBreaker& pages) {
        // Tested before the band's event runs and whether or not the band is visible. It precedes
        // stripOf() because the texts, the page number among them, are worked out there.
        if (band.startsNewPage)
            pages.startFreshPage();
        Strip strip = stripOf(band);
        if (band.visible && band.kind == BandKind::GroupHeader)
            pages.placeWithNext(std::move(strip));
        else if (band.visible)
            pages.place(strip, band.splits);
    }

    Strip stripOf(TfrxBand& band) {
        // The event comes first because it may hide the band or change its memos; visible is
        // therefore read after it, here and in print().
        if (band.onBeforePrint)
            band.onBeforePrint(report_);
        printing_ = band.kind;
        return band.visible ? layOutBand(band, width_, *this, *typefaces_) : Strip();
    }

    PageBreaker::Furniture furnish(int pageNumber) {
        // Set before the loop, as the bands laid out below may print PAGE#. If a template has
        // several page footers, the last one is kept.
        pageNumber_ = pageNumber;
        PageBreaker::Furniture furniture;
        for (TfrxBand& band : page_.bands) {
            if (band.kind == BandKind::PageHeader || band.kind == BandKind::ColumnHeader)
                furniture.top.push_back(stripOf(band));
            else if (band.kind == BandKind::PageFooter)
                furniture.bottom = stripOf(band);
        }
        return furniture;
    }

    // Only the template's own text is searched for expressions; what they yield never is.
    QString textOf(const TfrxMemoView& memo) override {
        if (!memo.holdsExpressions)
            return memo.text;
        // Each memo is compiled once per run, under its address. An event that assigns text
        // directly after that has no effect on the print; setText() does, because it clears
        // holdsExpressions.
        const auto [entry, isNew] = compiledTexts_.try_emplace(&memo);
        if (isNew)
            entry->second = compile(memo.text);
        QString text;
        for (const TextPart& part : entry->second)
            text += part();
        return text;
    }

    QImage imageOf(const TfrxPictureView& picture) override {
        auto& [source, image] = images_[&picture];
        const auto* held = report_.dataSet(picture.dataSet).field(picture.field).value().getIf<QByteArray>();
        // Decodes again only when the bytes differ from the last ones, so a logo repeated on every
        // row is decoded once. A field that is empty from the start equals the initial source and
        // leaves the image null.
        if (const QByteArray bytes = held ? *held : QByteArray(); bytes != source) {
            source = bytes;
            image = decodePicture(bytes);
        }
        return image;
    }

    bool isOddRow() const override { return line_ % 2 != 0; }

    std::vector<TextPart> compile(const QString& text) {
        // The second alternative takes any one character and then everything up to the next
        // bracket, so an unclosed "[" stays literal. "Hay [COUNT(Filas)] de [x" gives "Hay ", an
        // expression, " de " and "[x".
        static const QRegularExpression kPart(R"(\[([^\]]+)\]|[\s\S][^\[]*)");
        std::vector<TextPart> parts;
        for (const auto& match : kPart.globalMatch(text)) {
            if (match.hasCaptured(1))
                parts.push_back(compileExpression(match.captured(1)));
            else
                parts.push_back([literal = match.captured()] { return literal; });
        }
        return parts;
    }

    // Names of bands and fields are resolved here, once, and raise if unknown; the returned
    // function reads the current value each time the text is made.
    TextPart compileExpression(const QString& expression) {
        if (expression == "PAGE#")
            return [this] { return QString::number(pageNumber_); };
        if (expression == "DATE" || expression == "TIME")
            return [text = expression == "DATE" ? dateText(started_) : timeText(started_)] { return text; };
        if (expression.startsWith("COUNT(")) {
            // "COUNT(Filas)" loses six characters in front and one behind, leaving "Filas". The
            // reference stays valid as counts_ grows, because an unordered_map does not move its
            // elements.
            const RowCount& count = counts_[&report_.band(expression.sliced(6).chopped(1))];
            return [this, &count] {
                // With groups of two and three rows, the second group footer prints 3 and the
                // summary prints 5.
                return QString::number(printing_ == BandKind::GroupFooter ? count.inGroup : count.inReport);
            };
        }
        if (expression.contains('"'))
            return [&field = fieldOf(expression)] { return printed(field.value()); };
        return [this, expression] { return printed(report_.variable(expression)); };
    }

    /// Of an expression Dataset."FIELD".
    TField& fieldOf(const QString& expression) const {
        // Clientes."NOMBRE" gives the dataset Clientes and the field NOMBRE.
        return report_.dataSet(expression.section('.', 0, 0)).field(expression.section('"', 1, 1));
    }

    TfrxReport& report_;
    TfrxReportPage& page_;
    const QPageLayout sheet_;
    const double width_;
    const TDateTime started_ = now();
    // Held by pointer so that handing the set over with the pages leaves its typefaces at the same
    // address.
    std::unique_ptr<TypefaceSet> typefaces_ = std::make_unique<TypefaceSet>();
    std::unordered_map<const TfrxMemoView*, std::vector<TextPart>> compiledTexts_;
    std::unordered_map<const TfrxPictureView*, std::pair<QByteArray, QImage>> images_;
    std::unordered_map<const TfrxBand*, RowCount> counts_;
    BandKind printing_ = BandKind::PageHeader;
    int pageNumber_ = 0;
    int line_ = 0;
};

}  // namespace

PreparedReport runReport(TfrxReport& report, TfrxReportPage& page) {
    return ReportRun(report, page).run();
}

}  // namespace torvix
