/*
 * Stores boxes, pictures and lines of text as plain records, and slices, searches or paints them
 * later. The characters of all texts share one string, into which each text keeps a start and a
 * length. Slicing re-adds the source's records at a new height through the same methods that first
 * added them. Painting goes from fills to frames, pictures and finally texts, which are batched
 * into glyph runs where possible.
 */
#include "platform/reporting/drawing.h"

#include <QGlyphRun>
#include <QPainter>

namespace torvix {
namespace {

constexpr double kLineWidth = 0.2;
// Absorbs small rounding differences, as text positions are stored as floats but compared with
// doubles.
constexpr double kTolerance = 0.02;

/// Gathers consecutive texts of one typeface into a single glyph run, which is far quicker to paint
/// than one shaped text for each cell.
class GlyphBatch {
public:
    explicit GlyphBatch(QPainter& painter) : painter_(painter) {}

    void add(const Typeface& typeface, double left, double baseline, QStringView text) {
        // A glyph run has a single font, so a change of typeface paints what has been gathered.
        if (&typeface != typeface_)
            flush();
        typeface_ = &typeface;
        for (const QChar c : text) {
            glyphs_.push_back(typeface.glyph(c));
            // Whole dots are fine enough for the eye, and make a much smaller PDF.
            positions_.emplace_back(std::rint(left * kDotsPerMillimetre),
                                    std::rint(baseline * kDotsPerMillimetre));
            // The running position stays unrounded, so rounding errors do not add up along a line.
            left += typeface.advance(c);
        }
    }

    void flush() {
        if (glyphs_.empty())
            return;
        QGlyphRun run;
        run.setRawFont(typeface_->rawFont());
        // The run refers to these vectors without copying them, so they may be cleared only after
        // it is drawn.
        run.setRawData(glyphs_.data(), positions_.data(), int(glyphs_.size()));
        painter_.drawGlyphRun({}, run);
        glyphs_.clear();
        positions_.clear();
    }

private:
    QPainter& painter_;
    const Typeface* typeface_ = nullptr;
    std::vector<quint32> glyphs_;
    std::vector<QPointF> positions_;
};

}  // namespace

void Drawing::addBox(const QRectF& box, const QColor& fill, Frame frame) {
    if (fill.isValid() || frame != Frame::None)
        boxes_.push_back({box, fill, frame});
}

void Drawing::addPicture(const QRectF& box, const QImage& image) {
    pictures_.push_back({box, image});
}

void Drawing::addText(const Typeface& typeface, QPointF corner, QStringView text, double scale) {
    if (text.isEmpty())
        return;
    const int start = int(characters_.size());
    texts_.push_back(
        {&typeface, float(corner.x()), float(corner.y()), float(scale), start, int(text.size())});
    characters_ += text;
    // Each control character is replaced by one blank, so the recorded length still holds. Earlier
    // texts are not scanned again.
    std::replace_if(
        characters_.begin() + start, characters_.end(), [](QChar c) { return c < u' '; }, u' ');
}

// The view points into `characters_` and must not be kept across an `addText`.
QStringView Drawing::charactersOf(const Text& text) const {
    return QStringView(characters_).sliced(text.start, text.length);
}

// `source` must be another drawing, since adding records would upset the loops over them. Boxes
// are clipped to the slice, but pictures and texts go whole to the slice where their top lies.
// With `from` 100 and `top` 20, a text at 130 lands at 50.
void Drawing::addSlice(const Drawing& source, double from, double to, double top) {
    const double shift = top - from;
    // Both ends are moved by the same tolerance, so a text at a shared boundary falls into exactly
    // one of two adjoining slices.
    const auto beginsWithin = [&](double y) { return y >= from - kTolerance && y < to - kTolerance; };
    for (Box part : source.boxes_) {
        part.box.setTop(std::max(part.box.top(), from));
        part.box.setBottom(std::min(part.box.bottom(), to));
        if (part.box.height() > 0)
            addBox(part.box.translated(0, shift), part.fill, part.frame);
    }
    for (const Picture& picture : source.pictures_) {
        if (beginsWithin(picture.box.top()))
            addPicture(picture.box.translated(0, shift), picture.image);
    }
    for (const Text& text : source.texts_) {
        if (beginsWithin(text.top))
            addText(*text.typeface, {text.left, text.top + shift}, source.charactersOf(text), text.scale);
    }
}

// Moving the cut above one line may make it cross another, so the search repeats. With lines at 96
// to 101 and 94 to 97, a limit of 100 becomes 96 and then 94. The result may be the top of the
// very first line, leaving no text above the cut.
double Drawing::cutAtOrAbove(double limit) const {
    for (;;) {
        const auto crossed = std::ranges::find_if(texts_, [&](const Text& text) {
            return text.top < limit - kTolerance && text.top + text.height() > limit + kTolerance;
        });
        if (crossed == texts_.end())
            return limit;
        limit = crossed->top;
    }
}

void Drawing::squeeze() {
    texts_.shrink_to_fit();
    characters_.squeeze();
}

void Drawing::paint(QPainter& painter) const {
    painter.setPen(QPen(Qt::black, kLineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    // All fills come before any frame, or a box's fill could cover the edge of its neighbour's
    // frame.
    for (const Box& part : boxes_) {
        if (part.fill.isValid())
            painter.fillRect(part.box, part.fill);
    }
    for (const Box& part : boxes_) {
        if (part.frame == Frame::All)
            painter.drawRect(part.box);
        else if (part.frame == Frame::Top)
            painter.drawLine(part.box.topLeft(), part.box.topRight());
    }
    for (const Picture& picture : pictures_)
        painter.drawImage(picture.box, picture.image);

    painter.save();
    // Texts are painted in dots, the unit to which the glyph positions are rounded.
    painter.scale(1 / kDotsPerMillimetre, 1 / kDotsPerMillimetre);
    paintTexts(painter);
    painter.restore();
}

void Drawing::paintTexts(QPainter& painter) const {
    GlyphBatch batch(painter);
    for (const Text& text : texts_) {
        const QStringView characters = charactersOf(text);
        if (text.scale == 1 && text.typeface->hasGlyphsFor(characters)) {
            batch.add(*text.typeface, text.left, text.baseline(), characters);
            continue;
        }
        // Scaled texts and those lacking glyphs go through `drawText`. The batch is painted first,
        // before the painter is moved, to keep its place and the order of the texts.
        batch.flush();
        painter.save();
        painter.translate(QPointF(text.left, text.baseline()) * kDotsPerMillimetre);
        painter.scale(text.scale, text.scale);
        painter.setFont(text.typeface->font());
        painter.drawText(QPointF(), characters.toString());
        painter.restore();
    }
    batch.flush();
}

std::vector<QRectF> Drawing::find(const QString& wanted) const {
    std::vector<QRectF> places;
    // Searching the shared string first spares measuring when there is no match. A match running
    // across two texts passes this test but is not found below.
    if (wanted.isEmpty() || !characters_.contains(wanted, Qt::CaseInsensitive))
        return places;
    for (const Text& text : texts_) {
        const QStringView line = charactersOf(text);
        // Matches do not overlap: `aa` occurs once in `aaa`.
        for (qsizetype at = 0; (at = line.indexOf(wanted, at, Qt::CaseInsensitive)) >= 0;
             at += wanted.size()) {
            places.emplace_back(text.left + text.typeface->width(line.first(at)) * text.scale, text.top,
                                text.typeface->width(line.mid(at, wanted.size())) * text.scale,
                                text.height());
        }
    }
    return places;
}

}  // namespace torvix
