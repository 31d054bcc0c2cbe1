/*
 * Places a memo's text in its box and adds it to a drawing. Clip and Shrink go through
 * layOutLine() as a single line; Wrap and Grow go through layOutParagraphs(), where spansOf()
 * splits the text by style and LineBreaker spreads the spans over lines. Spans are views into the
 * caller's text, which must therefore outlive the layout. Only Grow can change the height that is
 * returned.
 */
#include "platform/reporting/text_layout.h"

namespace torvix {
namespace {

// Left, top, right and bottom, in millimetres: a box of 50 by 5 leaves 49.4 by 4.3 for the text.
constexpr QMarginsF kPadding(0.3, 0.5, 0.3, 0.2);

double alignedLeft(Qt::Alignment align, const QRectF& room, double width) {
    if (align.testFlag(Qt::AlignRight))
        return room.right() - width;
    return align.testFlag(Qt::AlignHCenter) ? room.center().x() - width / 2 : room.left();
}

double alignedTop(Qt::Alignment align, const QRectF& room, double height) {
    // Text taller than the room starts at its top instead of rising above it. Any vertical
    // alignment but the centred one also starts at the top.
    return room.top() + (align.testFlag(Qt::AlignVCenter) ? std::max(room.height() - height, 0.0) / 2 : 0);
}

void layOutLine(Drawing& drawing, const Typeface& typeface, const TfrxMemoView& memo, const QRectF& room,
                QStringView text) {
    // Trailing blanks would push right-aligned text away from its edge and make a fitting text
    // shrink.
    while (text.endsWith(u' '))
        text.chop(1);
    double width = typeface.width(text);
    double scale = 1;
    if (width > room.width() && memo.fit == TextFit::Shrink) {
        scale = room.width() / width;
        width = room.width();
    } else if (width > room.width()) {
        text.truncate(typeface.fitting(text, room.width()));
        // Measured again, since the shortened text is what has to be aligned.
        width = typeface.width(text);
    }
    // Smaller letters have a smaller ascent, so the corner moves down by the difference. With an
    // ascent of 4 and a scale of 0.8 it moves 0.8, and 0.8 + 3.2 puts the baseline at 4 again.
    const double keepsBaseline = typeface.ascent() * (1 - scale);
    const QPointF corner(alignedLeft(memo.align, room, width),
                         alignedTop(memo.align, room, typeface.lineHeight()) + keepsBaseline);
    drawing.addText(typeface, corner, text, scale);
}

/// A stretch of text in one style.
struct Span {
    QStringView text;
    const Typeface* typeface;
    bool underlined;
};

// Tags set or clear a style and do not nest: one closing tag ends it however often it was opened,
// even when the memo's own font is bold or italic. A "<" that begins no known tag stays in the
// text.
std::vector<Span> spansOf(QStringView text, const TfrxMemoView& memo, TypefaceSet& typefaces) {
    FontDef font = memo.font;
    bool underlined = false;
    std::vector<Span> spans;
    qsizetype start = 0;
    for (qsizetype at = 0; memo.allowTags && (at = text.indexOf(u'<', at)) >= 0; ++at) {
        const bool closes = text.mid(at + 1).startsWith(u'/');
        const QString tag = text.mid(at + (closes ? 2 : 1), 2).toString().toLower();
        bool* style = tag == "b>"   ? &font.bold
                      : tag == "i>" ? &font.italic
                      : tag == "u>" ? &underlined
                                    : nullptr;
        if (!style)
            continue;
        // The text before the tag still has the old style, so it is stored before the style
        // changes.
        spans.push_back({text.sliced(start, at - start), &typefaces.of(font), underlined});
        *style = !closes;
        // An opening tag such as "<b>" takes three characters, a closing one four.
        start = at + (closes ? 4 : 3);
    }
    spans.push_back({text.sliced(start), &typefaces.of(font), underlined});
    return spans;
}

/// Breaks spans into lines: at line breaks, else after a blank, else within a word too long for a line.
class LineBreaker {
public:
    struct Line {
        std::vector<Span> spans;
        double width = 0;
    };

    explicit LineBreaker(double width) : width_(width) {}

    void add(Span span) {
        for (;;) {
            const QStringView rest = span.text;
            const auto end = std::ranges::find_if(rest, [](QChar c) { return c == u'\r' || c == u'\n'; });
            span.text = QStringView(rest.begin(), end);
            wrap(span);
            if (end == rest.end())
                return;
            lines.emplace_back();
            span.text = QStringView(end, rest.end());
            // A "\r\n" pair is one break; skipping a single character would leave the "\n" to add
            // a blank line.
            span.text = span.text.sliced(span.text.startsWith(u"\r\n") ? 2 : 1);
        }
    }

    // Starts with one empty line, because wrap() writes to the last line.
    std::vector<Line> lines{1};

private:
    void wrap(const Span& span) {
        for (QStringView rest = span.text; !rest.isEmpty();) {
            // Fetched anew in each round, as adding a line may move the others.
            Line& line = lines.back();
            qsizetype taken = span.typeface->fitting(rest, width_ - line.width);
            const bool overflows = taken < rest.size();
            // The search starts at the first character that does not fit, as a blank there may end
            // the line: if three characters of "uno dos" fit, "uno" is taken whole.
            if (const qsizetype blank = overflows ? rest.lastIndexOf(u' ', taken) : -1; blank >= 0)
                taken = blank;
            else if (overflows)
                taken = line.spans.empty() ? std::max<qsizetype>(taken, 1) : 0;

            line.spans.push_back({rest.first(taken), span.typeface, span.underlined});
            line.width += span.typeface->width(rest.first(taken));
            rest = rest.sliced(taken);
            while (rest.startsWith(u' '))
                rest = rest.sliced(1);
            if (overflows)
                lines.emplace_back();
        }
    }

    double width_;
};

/// Returns the height of the lines.
double layOutParagraphs(Drawing& drawing, TypefaceSet& typefaces, const TfrxMemoView& memo,
                        const QRectF& room, QStringView text) {
    LineBreaker breaker(room.width());
    for (const Span& span : spansOf(text, memo, typefaces))
        breaker.add(span);

    const double lineHeight = typefaces.of(memo.font).lineHeight();
    auto& lines = breaker.lines;
    if (memo.fit == TextFit::Wrap)
        lines.resize(std::clamp<size_t>(size_t(room.height() / lineHeight), 1, lines.size()));
    const double height = lineHeight * double(lines.size());

    double top = alignedTop(memo.align, room, height);
    for (const auto& line : lines) {
        double left = alignedLeft(memo.align, room, line.width);
        for (const Span& span : line.spans) {
            const double width = span.typeface->width(span.text);
            drawing.addText(*span.typeface, {left, top}, span.text);
            // Underlining is a thin box of which only the top edge is drawn, 0.3 mm below the
            // baseline.
            if (span.underlined)
                drawing.addBox({left, top + span.typeface->ascent() + 0.3, width, 0.2}, {}, Frame::Top);
            left += width;
        }
        top += lineHeight;
    }
    return height;
}

}  // namespace

double layOutText(Drawing& drawing, TypefaceSet& typefaces, const TfrxMemoView& memo, const QRectF& box,
                  QStringView text) {
    const QRectF room = box - kPadding;
    if (memo.fit == TextFit::Clip || memo.fit == TextFit::Shrink) {
        layOutLine(drawing, typefaces.of(memo.font), memo, room, text);
        return box.height();
    }
    const double needed = layOutParagraphs(drawing, typefaces, memo, room, text);
    // With a box of 5, a room of 4.3 and 8 needed, the result is 5 + 3.7 = 8.7. Text that fits
    // leaves the box as it was.
    return memo.fit == TextFit::Grow ? box.height() + std::max(needed - room.height(), 0.0) : box.height();
}

}  // namespace torvix
