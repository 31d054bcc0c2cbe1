#pragma once

#include <QFontMetricsF>
#include <QRawFont>
#include <array>
#include <deque>

#include "platform/reporting/report_template.h"

namespace torvix {

/// Text is painted in tenths of a point, so that every font has a whole size and needs no hinting.
inline constexpr double kDotsPerMillimetre = 720 / 25.4;

/// A font with its measures in millimetres, the same for screen, paper and file.
class Typeface {
public:
    explicit Typeface(const FontDef& design);

    const FontDef& design() const { return design_; }
    const QFont& font() const { return font_; }
    const QRawFont& rawFont() const { return rawFont_; }
    double ascent() const { return ascent_; }
    double lineHeight() const { return lineHeight_; }

    double width(QStringView text) const;
    /// How many leading characters fit in `room`.
    qsizetype fitting(QStringView text, double room) const;

    /// Whether the text is plain Latin, which can be painted glyph by glyph without being shaped.
    bool hasGlyphsFor(QStringView text) const;
    quint32 glyph(QChar c) const { return latin_[c.unicode()].index; }
    double advance(QChar c) const { return latin_[c.unicode()].advance; }

private:
    struct Glyph {
        quint32 index = 0;
        double advance = 0;
    };

    bool hasGlyph(QChar c) const { return c.unicode() < latin_.size() && glyph(c) != 0; }
    /// Measures the character at `at` and steps past it.
    double takeCharacter(QStringView text, qsizetype& at) const;

    FontDef design_;
    QFont font_;
    QRawFont rawFont_;
    double ascent_;
    double lineHeight_;
    std::array<Glyph, 256> latin_;
};

/// The typefaces of one prepared report; they live as long as the set.
class TypefaceSet {
public:
    const Typeface& of(const FontDef& design);

private:
    std::deque<Typeface> typefaces_;
};

}  // namespace torvix
