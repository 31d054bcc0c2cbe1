#pragma once

#include <QByteArray>
#include <QString>
#include <compare>
#include <variant>
#include <vector>

#include "platform/core/date_time.h"

namespace torvix {

class Variant;
using VariantArray = std::vector<Variant>;

/// The database's "no value", as opposed to an empty variant, which was never assigned.
struct NullValue {};
inline constexpr NullValue Null;

/// The tagged value that fields and parameters hand out. Unlike QVariant it never converts silently:
/// a null is no number and no date, and a conversion that cannot be made raises VariantError.
class Variant {
public:
    Variant() = default;
    Variant(NullValue value) : value_(value) {}
    Variant(bool value) : value_(value) {}
    Variant(qint16 value) : value_(value) {}
    Variant(qint32 value) : value_(value) {}
    Variant(quint32 value) : value_(quint64(value)) {}
    Variant(qint64 value) : value_(value) {}
    Variant(quint64 value) : value_(value) {}
    Variant(double value) : value_(value) {}
    Variant(TDateTime value) : value_(value) {}
    Variant(QString value) : value_(std::move(value)) {}
    Variant(const char* value) : value_(QString(value)) {}
    Variant(QByteArray value) : value_(std::move(value)) {}
    Variant(VariantArray value) : value_(std::move(value)) {}

    template <class T>
    bool is() const {
        return std::holds_alternative<T>(value_);
    }
    /// The value if it is of exactly that kind, else nullptr.
    template <class T>
    const T* getIf() const {
        return std::get_if<T>(&value_);
    }

    bool isEmpty() const { return is<std::monostate>(); }
    bool isNull() const { return is<NullValue>(); }
    bool hasValue() const { return !isEmpty() && !isNull(); }

    // Texts are read and written in the user's locale. An empty variant counts as zero.
    double toDouble() const;
    qint32 toInt() const;  ///< halves to even
    TDateTime toDateTime() const;
    bool toBool() const { return toDouble() != 0; }
    QString toText() const;  ///< empty for a null

    /// An element of an array; raises IndexError past its end.
    const Variant& at(qsizetype index) const;
    const VariantArray& toArray() const;

    /// Texts compare with texts letter by letter and everything else by numeric value. A null equals
    /// only a null and comes before every value.
    std::partial_ordering operator<=>(const Variant& other) const;
    bool operator==(const Variant& other) const { return std::is_eq(*this <=> other); }

private:
    std::variant<std::monostate, NullValue, bool, qint16, qint32, qint64, quint64, double, TDateTime, QString,
                 QByteArray, VariantArray>
        value_;
};

}  // namespace torvix
