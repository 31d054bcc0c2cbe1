/*
 * Writes numbers as text and reads them back, with the user's separators. For writing, a value is
 * first broken into decimal digits, a point position and a sign; rounding, zero filling and
 * grouping then work on those digits and no longer on the float. A pattern is split into sections,
 * one of which is chosen by the value's sign. Reading checks the text against a strict form before
 * converting it, and the parse functions raise where the try function gives no value.
 */
#include "platform/core/number_text.h"

#include <QRegularExpression>
#include <charconv>
#include <string>

#include "platform/core/errors.h"
#include "platform/core/text.h"
#include "platform/core/user_locale.h"

namespace torvix {
namespace {

/// A number's decimal digits, with the point after the first `point` of them.
struct Digits {
    std::string digits;  // no zeros at either end; empty for zero
    int point = 0;
    bool negative = false;

    Digits(Extended value, int significant) : negative(value < 0) {
        if (!std::isfinite(value))
            throw ConversionError("El valor no es un número finito");
        value = std::abs(value);
        // Such a number has at most 15 digits, no more than the callers ask for, so `significant`
        // can be left out here.
        if (value < 1e15L && value == std::rint(value)) {  // most amounts, and far quicker
            digits = std::to_string(std::llrint(value));
            point = int(digits.size());
        } else {
            char buffer[40];
            char* end =
                std::to_chars(buffer, std::end(buffer), value, std::chars_format::scientific, significant - 1)
                    .ptr;
            const std::string text(buffer, end);  // d.ddde+xx
            // With 18 digits, 1234.5 is written 1.23450000000000000e+03. The e stands at index 19,
            // so the exponent starts at `significant` + 2, and the point becomes 3 + 1 = 4.
            digits = text.substr(0, significant + 1).erase(1, 1);
            point = std::stoi(text.substr(significant + 2)) + 1;
        }
        dropTrailingZeros();
    }

    // Rounds halves away from zero, by the decimal digits. For 9.996 to 2 decimals, 999 is kept
    // and the 6 rounds up: the nines are carried away, a 0 takes their place with the point moved
    // to 2, and it becomes 1, which reads as 10.
    void roundTo(int decimals) {
        const int kept = point + decimals;
        if (kept >= int(digits.size()))
            return;
        // `kept` is below 0 when even the first digit lies too far right to round up, as for
        // 0.0005 to 2 decimals.
        const bool up = kept >= 0 && digits[kept] >= '5';
        digits.resize(std::max(kept, 0));
        if (up) {
            digits.erase(digits.find_last_not_of('9') + 1);
            if (digits.empty()) {
                digits.push_back('0');
                ++point;
            }
            ++digits.back();
        }
        dropTrailingZeros();
    }

    bool isZero() const { return digits.empty(); }
    int decimalCount() const { return std::max(int(digits.size()) - point, 0); }

    /// The digits without their sign, filled with zeros up to the given counts.
    QString text(int wholeDigits, int decimals, QStringView decimalSeparator, QStringView grouping) const {
        QString result;
        result.reserve(24);
        // Starts below 0 when there are fewer whole digits than wanted, and at() supplies zeros
        // there. A separator goes in wherever the whole places still to come are a multiple of 3.
        for (int i = std::min(point - wholeDigits, 0); i < point; ++i) {
            if (!result.isEmpty() && (point - i) % 3 == 0)
                result += grouping;
            result += at(i);
        }
        // The count is a minimum; a caller that wants a maximum rounds first.
        decimals = std::max(decimals, decimalCount());
        if (decimals > 0)
            result += decimalSeparator;
        for (int i = 0; i < decimals; ++i)
            result += at(point + i);
        return result;
    }

    QString withSign(QString text) const { return negative ? u'-' + text : text; }

private:
    QChar at(int i) const { return QLatin1Char(i >= 0 && i < int(digits.size()) ? digits[i] : '0'); }

    void dropTrailingZeros() {
        digits.erase(digits.find_last_not_of('0') + 1);
        // Zero has a single form without a sign, so -0.001 rounded to 2 decimals shows no minus.
        if (isZero()) {
            point = 0;
            negative = false;
        }
    }
};

/// One section of a number pattern.
struct Section {
    QString prefix, places, suffix;

    int zerosBeforePoint() const {
        const QString whole = places.section('.', 0, 0).remove(',');
        return whole.contains('0') ? int(whole.size() - whole.indexOf('0')) : 0;
    }
    QString decimalPlaces() const { return places.section('.', 1).remove(',').remove('.'); }
    bool isEmpty() const { return prefix.isEmpty() && places.isEmpty(); }
};

// Quote marks are dropped and what they enclose is literal, even a ";" or a "0". Other characters
// go to the prefix until the section has its first place, and to the suffix from then on.
QList<Section> sectionsOf(const QString& pattern) {
    QList<Section> sections(1);
    QChar quote;
    for (const QChar c : pattern) {
        Section& section = sections.back();
        const bool quoted = !quote.isNull();
        if (quoted ? c == quote : (c == '"' || c == '\''))
            quote = quoted ? QChar() : c;
        else if (!quoted && c == ';')
            sections.emplace_back();
        else if (!quoted && u"0#.,"_s.contains(c))
            section.places += c;
        else
            (section.places.isEmpty() ? section.prefix : section.suffix) += c;
    }
    return sections;
}

}  // namespace

QString fixedText(Extended value, int decimals, QStringView decimalSeparator,
                  QStringView thousandsSeparator) {
    Digits number(value, 18);
    number.roundTo(decimals);
    return number.withSign(number.text(1, decimals, decimalSeparator, thousandsSeparator));
}

QString amountText(Extended value) {
    return fixedText(value, 2, userLocale().decimalSeparator, userLocale().thousandsSeparator);
}

QString generalText(Extended value) {
    Digits number(value, 15);
    QString exponent;
    // 1e15 has its point at 16 and becomes 1E15; 0.00001 has it at -4 and stays plain. The
    // exchange leaves one digit before the separator.
    if (number.point > 15 || number.point < -4)
        exponent = u'E' + QString::number(std::exchange(number.point, 1) - 1);
    return number.withSign(number.text(1, 0, userLocale().decimalSeparator, {}) + exponent);
}

QString formatNumber(const QString& pattern, Extended value) {
    const QList<Section> sections = sectionsOf(pattern);
    const int wanted = value < 0 ? 1 : (value == 0 ? 2 : 0);
    // A section that is absent or empty falls back to the first. The choice looks at the value
    // before rounding, so -0.001 with "0.00;(0.00)" still takes the second.
    const int chosen = sections.value(wanted).isEmpty() ? 0 : wanted;
    const Section& section = sections[chosen];
    if (section.isEmpty())
        return generalText(value);

    const QString decimals = section.decimalPlaces();
    Digits number(value, 18);
    number.roundTo(int(decimals.size()));
    QString text = section.prefix;
    if (!section.places.isEmpty()) {
        // Decimals up to the last 0 are compulsory and any # after it optional: ".0#" shows one
        // decimal, and a second unless it is zero.
        text += number.text(section.zerosBeforePoint(), int(decimals.lastIndexOf('0')) + 1,
                            userLocale().decimalSeparator,
                            section.places.contains(',') ? userLocale().thousandsSeparator : QString());
    }
    text += section.suffix;
    // Under the first section a negative number gets its minus before the prefix; the other
    // sections show no sign beyond their own text.
    return chosen == 0 ? number.withSign(text) : text;
}

std::optional<Extended> tryParseNumber(QStringView text) {
    static const QRegularExpression kNumber(R"(^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$)");
    QString plain = trim(text);
    const QString& separator = userLocale().decimalSeparator;
    // Where the point is not the decimal separator it is refused, so "1.234" with a decimal comma
    // is not taken for a little over one.
    if (separator != "." && plain.contains('.'))
        return std::nullopt;
    // The check also keeps out "inf" and "nan", which from_chars would accept. replace alters
    // `plain` itself, so the conversion below finds a point.
    if (!kNumber.match(plain.replace(separator, ".")).hasMatch())
        return std::nullopt;
    // from_chars takes a minus but no leading plus.
    const QByteArray bytes = plain.sliced(plain.startsWith('+') ? 1 : 0).toLatin1();
    Extended value = 0;
    if (std::from_chars(bytes.begin(), bytes.end(), value).ec != std::errc())
        return std::nullopt;
    return value;
}

Extended parseNumber(QStringView text) {
    if (const auto value = tryParseNumber(text))
        return *value;
    throw ConversionError(u"'%1' no es un número válido"_s.arg(text));
}

// A decimal part or a value beyond 32 bits, such as 2147483648, is refused and not cut down.
qint32 parseInteger(QStringView text) {
    bool valid = false;
    const qint32 value = trim(text).toInt(&valid);
    if (!valid)
        throw ConversionError(u"'%1' no es un valor entero válido"_s.arg(text));
    return value;
}

}  // namespace torvix
