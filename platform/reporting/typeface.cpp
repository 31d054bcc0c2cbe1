/*
 * Measures text in millimetres and keeps one typeface per font design. The constructor fills a
 * table of glyphs and advances for the characters below 256; takeCharacter() reads it, or asks
 * Qt's font metrics for the rest. width() and fitting() both add up these steps, so line breaking
 * and alignment agree on each character.
 */
#include "platform/reporting/typeface.h"

namespace torvix {
namespace {

QFont fontFor(const FontDef& design) {
    QFont font;
    // The Liberation fonts have the metrics of the ones they stand in for.
    font.setFamilies(design.family == FontFamily::Arial
                         ? QStringList{"Liberation Sans", "Arial"}
                         : QStringList{"Liberation Sans Narrow", "Arial Narrow"});
    // An 8-point font gets 80 pixels, each a tenth of a point.
    font.setPixelSize(design.points * 10);
    font.setBold(design.bold);
    font.setItalic(design.italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Kerning would make a width depend on neighbouring letters, while width() adds up single
    // advances.
    font.setKerning(false);
    return font;
}

}  // namespace

Typeface::Typeface(const FontDef& design)
    : design_(design),
      font_(fontFor(design)),
      rawFont_(QRawFont::fromFont(font_)),
      ascent_(rawFont_.ascent() / kDotsPerMillimetre),
      lineHeight_((rawFont_.ascent() + rawFont_.descent()) / kDotsPerMillimetre) {
    constexpr char16_t kSoftHyphen = 0xAD;  // shares the hyphen's glyph, but must not print
    QString characters;
    // Characters left out keep glyph index 0, which hasGlyph() takes as absent.
    for (char16_t c = u' '; c < latin_.size(); ++c) {
        if (c != kSoftHyphen && QChar(c).isPrint())
            characters += c;
    }
    const QList<quint32> indexes = rawFont_.glyphIndexesForString(characters);
    const QList<QPointF> advances = rawFont_.advancesForGlyphIndexes(indexes, QRawFont::UseDesignMetrics);
    for (qsizetype i = 0; i < advances.size(); ++i)
        latin_[characters[i].unicode()] = {indexes[i], advances[i].x() / kDotsPerMillimetre};
}

double Typeface::takeCharacter(QStringView text, qsizetype& at) const {
    if (hasGlyph(text[at]))
        return advance(text[at++]);
    // A surrogate pair is measured and passed as one character, so fitting() does not cut it in
    // half.
    const QStringView character = text.mid(at, text[at].isHighSurrogate() ? 2 : 1);
    at += character.size();
    if (character.front() < u' ')  // prints as a blank
        return advance(u' ');
    return QFontMetricsF(font_).horizontalAdvance(character.toString()) / kDotsPerMillimetre;
}

double Typeface::width(QStringView text) const {
    double total = 0;
    for (qsizetype at = 0; at < text.size();)
        total += takeCharacter(text, at);
    return total;
}

qsizetype Typeface::fitting(QStringView text, double room) const {
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype before = at;
        room -= takeCharacter(text, at);
        // A text that fills the room exactly still fits; the result is 0 when not even the first
        // character does.
        if (room < 0)
            return before;
    }
    return text.size();
}

bool Typeface::hasGlyphsFor(QStringView text) const {
    return std::ranges::all_of(text, [this](QChar c) { return hasGlyph(c); });
}

const Typeface& TypefaceSet::of(const FontDef& design) {
    const auto known = std::ranges::find(typefaces_, design, &Typeface::design);
    // A deque does not move its elements when it grows at the end, so references returned earlier
    // remain valid.
    return known != typefaces_.end() ? *known : typefaces_.emplace_back(design);
}

}  // namespace torvix
