/*
 * Converts what a database or a program supplies into what a column holds. `setValue` and
 * `fromStorage` both rely on `converted`, which turns missing values into null and raises through
 * `refuse` for integers that do not fit. `setValue` then writes to the row that the dataset
 * chooses, while `fromStorage` only returns the value, after parsing stored texts itself as ISO
 * dates or plain numbers.
 */
#include "platform/data/field.h"

#include <QLocale>

#include "platform/core/date_text.h"
#include "platform/core/errors.h"
#include "platform/core/number_text.h"
#include "platform/core/text.h"
#include "platform/data/dataset.h"

namespace torvix {
namespace {

template <class Integer>
bool holdsExactly(double number) {
    using Limits = std::numeric_limits<Integer>;
    // The range is tested first because converting a number outside it is undefined. For qint16,
    // 32767 passes, 32768 is out of range, 2.5 differs from 2, and NaN fails each comparison.
    return number >= Limits::min() && number <= Limits::max() && number == Integer(number);
}

bool isNumber(TFieldType type) {
    // Relies on the numeric types standing together in the enumeration.
    return type >= ftShortint && type <= ftCurrency;
}

}  // namespace

TField::TField(TDataSet& dataset, int index, Column column, QString label, FieldKind kind)
    : dataset_(&dataset), index_(index), column_(std::move(column)), label_(std::move(label)), kind_(kind) {}

bool TField::isText() const {
    return column_.type == ftString || column_.type == ftFixedChar || column_.type == ftMemo;
}

const Variant& TField::value() const {
    return dataset_->cell(index_);
}

qint32 TField::asInteger() const {
    if (const auto* text = value().getIf<QString>())
        return parseInteger(*text);
    return isNull() ? 0 : value().toInt();
}

double TField::asFloat() const {
    const Variant& held = value();
    return held.isNull() ? 0 : held.toDouble();
}

TDateTime TField::asDateTime() const {
    return isNull() ? TDateTime{} : value().toDateTime();
}

void TField::setValue(const Variant& value) {
    // Only assignment is barred; loading goes through `fromStorage`, which does not look at the
    // kind.
    if (kind_ == FieldKind::AutoIncrement)
        throw DatabaseError(u"El campo '%1' es de solo lectura"_s.arg(name()));
    Variant held = converted(value);
    // Size 0 means no limit. With size 3, "ABCDE" is held as "ABC".
    if (const auto* text = held.getIf<QString>(); text && column_.size > 0 && text->size() > column_.size)
        held = text->first(column_.size);
    dataset_->writableCell(index_) = std::move(held);
}

Variant TField::fromStorage(Variant value) const {
    const auto* text = value.getIf<QString>();
    // A blank text skips the parsing and becomes null in `converted`.
    if (text && (isNumber(column_.type) || isDate()) && !QStringView(*text).trimmed().isEmpty()) {
        if (isDate()) {
            const auto date = tryParseIso(*text);
            if (!date)
                refuse(value);
            return *date;
        }
        bool valid = false;
        // Takes a point as the decimal sign whatever the locale, so "1.5" is read and "1,5"
        // refused. It also accepts "inf" and "nan", hence the test for finite numbers.
        const double number = text->toDouble(&valid);
        if (!valid || !std::isfinite(number))
            refuse(value);
        return converted(number);
    }
    // Written without an exponent and with no more digits than needed: 12345678.0 gives
    // "12345678".
    if (isText() && value.is<double>())
        return QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    if (isDate() && !text && value.hasValue() && !value.is<TDateTime>())
        refuse(value);  // a stored number could count days or seconds from anywhere
    return converted(std::move(value));
}

Variant TField::converted(Variant value) const {
    if (!value.hasValue())
        return Null;
    if (isText())
        return value.is<QString>() ? std::move(value) : value.toText();
    if (!isNumber(column_.type) && !isDate())
        return value;
    if (value.is<QString>() && trim(value.toText()).isEmpty())
        return Null;
    if (isDate())
        return value.toDateTime();

    // A double holds every 32-bit integer exactly, so this detour loses nothing for the two
    // integer types below.
    const double number = value.toDouble();
    switch (column_.type) {
    case ftSmallint:
        if (!holdsExactly<qint16>(number))
            refuse(number);
        return qint16(number);
    case ftInteger:
        if (!holdsExactly<qint32>(number))
            refuse(number);
        return qint32(number);
    default: return number;
    }
}

void TField::refuse(const Variant& value) const {
    throw DatabaseError(u"'%1' no es un valor válido para el campo '%2' de %3"_s.arg(value.toText(), name(),
                                                                                     dataset_->objectName()));
}

}  // namespace torvix
