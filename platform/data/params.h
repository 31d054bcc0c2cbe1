#pragma once

#include <QAnyStringView>
#include <QStringList>
#include <span>

#include "platform/data/result_set.h"

namespace torvix {

enum class ParamDirection { Unknown, Input, Output, InputOutput, Result };

/// A parameter in a stored design.
struct ParamDef {
    const char* name;
    TFieldType type = ftUnknown;
    ParamDirection direction = ParamDirection::Input;
};

/// A statement's named parameter. The typed setters also give it their type.
struct TParam {
    QString name;
    TFieldType type = ftUnknown;
    ParamDirection direction = ParamDirection::Input;
    Variant value = Null;

    bool isNull() const { return !value.hasValue(); }

    void setAsString(const QString& text) { set(ftString, text); }
    /// Takes the low 16 bits.
    void setAsSmallInt(qint32 number) { set(ftSmallint, qint16(number)); }
    void setAsInteger(qint32 number) { set(ftInteger, number); }
    void setAsFloat(double number) { set(ftFloat, number); }
    /// The time of day is not sent.
    void setAsDate(TDateTime date) { set(ftDate, date); }
    void setAsDateTime(TDateTime moment) { set(ftDateTime, moment); }

private:
    void set(TFieldType newType, Variant newValue) {
        type = newType;
        value = std::move(newValue);
    }
};

/// The parameters of a statement, in order. Names ignore case; an unknown name or position raises.
class TParams {
public:
    TParams() = default;
    explicit TParams(std::span<const ParamDef> design);

    int count() const { return int(items_.size()); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    TParam& at(int position);
    TParam& byName(QAnyStringView name);
    const TParam& byName(QAnyStringView name) const;

    /// Makes these the parameters of `sql`. Those that it still names keep their type and value.
    void adoptStatement(const QString& sql);

private:
    std::vector<TParam> items_;
};

}  // namespace torvix
