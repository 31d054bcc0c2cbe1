/*
 * Converts a tagged value to numbers, dates, texts and arrays, and orders two of them. What is not
 * already of the wanted kind is read as a number by `numberIn`, which returns nothing for content
 * that has none. The converters turn that into a VariantError through `cannotConvert`, while a
 * comparison calls the pair unordered.
 */
#include "platform/core/variant.h"

#include "platform/core/date_text.h"
#include "platform/core/errors.h"
#include "platform/core/number_text.h"
#include "platform/core/text.h"

namespace torvix {
namespace {

// Merges lambdas into one visitor, so that overload resolution picks the case for the type held.
template <class... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};
template <class... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

[[noreturn]] void cannotConvert(const Variant& value, const QString& kind) {
    QString shown = "el valor";
    if (value.isNull())
        shown = "un valor nulo";
    else if (const auto* text = value.getIf<QString>())
        shown = '\'' + *text + '\'';
    throw VariantError(u"No se puede convertir %1 en %2"_s.arg(shown, kind));
}

// An empty variant gives 0, a date its days and a bool 0 or 1. Nulls, byte arrays and arrays give
// no number, nor does a text that cannot be parsed.
template <class Content>
std::optional<Extended> numberIn(const Content& content) {
    using Number = std::optional<Extended>;
    return std::visit(Overloaded{[](std::monostate) -> Number { return 0; },
                                 [](TDateTime value) -> Number { return value.days; },
                                 [](const QString& text) -> Number { return tryParseNumber(text); },
                                 []<class T>(const T& value) -> Number {
                                     if constexpr (std::is_arithmetic_v<T>)
                                         return Extended(value);
                                     else
                                         return std::nullopt;
                                 }},
                      content);
}

}  // namespace

double Variant::toDouble() const {
    // A stored double is returned as it stands, even an infinite one, which the check below would
    // refuse.
    if (const auto* value = getIf<double>())
        return *value;
    const auto number = numberIn(value_);
    // A number beyond a double's range is refused here instead of becoming infinite in the cast.
    if (!number || std::abs(*number) > std::numeric_limits<double>::max())
        cannotConvert(*this, "número");
    return double(*number);
}

qint32 Variant::toInt() const {
    using Limits = std::numeric_limits<qint32>;
    // Rounding comes before the range check: 2147483647.4 still fits, while 2147483647.5 becomes
    // 2147483648 and is refused.
    const Extended whole = roundHalfEven(toDouble());
    // Negated so that NaN, for which both comparisons are false, is refused as well.
    if (!(whole >= Limits::min() && whole <= Limits::max()))
        cannotConvert(*this, "entero");
    return qint32(whole);
}

TDateTime Variant::toDateTime() const {
    // A text is read only as a date, never as a count of days.
    if (const auto* text = getIf<QString>()) {
        if (const auto value = tryParseDateTime(*text))
            return *value;
    } else if (const auto number = numberIn(value_)) {
        static const double kFirst = encodeDate(1, 1, 1).days, kLast = encodeDate(9999, 12, 31).days;
        // The open bounds one day out leave room for a fraction of a day beyond the first and last
        // dates.
        if (*number > kFirst - 1 && *number < kLast + 1)
            return {double(*number)};
    }
    cannotConvert(*this, "fecha");
}

// Doubles and dates take the user's form, integers plain digits, and bytes are read as UTF-8. Only
// an array has no text.
QString Variant::toText() const {
    return std::visit(
        Overloaded{[](const QString& text) { return text; }, [](std::monostate) { return QString(); },
                   [](NullValue) { return QString(); },
                   [](bool value) { return QString(value ? "True" : "False"); },
                   [](double value) { return generalText(value); },
                   [](TDateTime value) { return dateTimeText(value); },
                   [](const QByteArray& bytes) { return QString::fromUtf8(bytes); },
                   [this](const VariantArray&) -> QString { cannotConvert(*this, "texto"); },
                   [](std::integral auto value) { return QString::number(value); }},
        value_);
}

const VariantArray& Variant::toArray() const {
    if (const auto* array = getIf<VariantArray>())
        return *array;
    cannotConvert(*this, "arreglo");
}

const Variant& Variant::at(qsizetype index) const {
    // Anything but an array raises VariantError here, before the index is looked at.
    const VariantArray& array = toArray();
    if (index < 0 || index >= std::ssize(array))
        throw IndexError(index);
    return array[index];
}

std::partial_ordering Variant::operator<=>(const Variant& other) const {
    if (isNull() || other.isNull())
        return other.isNull() <=> isNull();
    if (is<QString>() && other.is<QString>())
        return getIf<QString>()->compare(*other.getIf<QString>()) <=> 0;
    if (is<VariantArray>() && other.is<VariantArray>()) {
        const VariantArray &left = toArray(), &right = other.toArray();
        // The first elements that differ decide; if there are none, the shorter array comes first.
        return std::lexicographical_compare_three_way(
            left.begin(), left.end(), right.begin(), right.end(),
            [](const Variant& a, const Variant& b) { return a <=> b; });
    }
    // A text beside a number is parsed, so "10" is greater than 9, although "10" comes before "9"
    // as texts. If either side has no number, none of ==, < and > holds.
    const auto left = numberIn(value_), right = numberIn(other.value_);
    return left && right ? *left <=> *right : std::partial_ordering::unordered;
}

}  // namespace torvix
