#pragma once

#include "platform/data/result_set.h"

namespace torvix {

class TDataSet;

enum class FieldKind { Data, Required, Calculated, AutoIncrement };

/// A persistent field in a stored design.
struct FieldDef {
    const char* name;
    TFieldType type;
    int size = 0;
    const char* label = nullptr;
    FieldKind kind = FieldKind::Data;
};

/// One column of a dataset, read and written on its current record.
class TField {
public:
    TField(TDataSet& dataset, int index, Column column, QString label, FieldKind kind);

    const Column& column() const { return column_; }
    const QString& name() const { return column_.name; }
    const QString& label() const { return label_; }
    int index() const { return index_; }
    bool isText() const;
    bool isDate() const { return column_.type == ftDate || column_.type == ftDateTime; }
    FieldKind kind() const { return kind_; }
    void setKind(FieldKind kind) { kind_ = kind; }

    /// Null in an empty dataset; raises in a closed one.
    const Variant& value() const;
    bool isNull() const { return value().isNull(); }

    // A null reads as zero or as the empty text.
    QString asString() const { return value().toText(); }
    qint32 asInteger() const;
    double asFloat() const;
    TDateTime asDateTime() const;

    /// A text is cut to the field's size; a number that does not fit raises.
    void setValue(const Variant& value);

    /// A value from a database or a data packet as this field holds it; raises when it cannot.
    Variant fromStorage(Variant value) const;

private:
    Variant converted(Variant value) const;
    [[noreturn]] void refuse(const Variant& value) const;

    TDataSet* dataset_;
    int index_;
    Column column_;
    QString label_;
    FieldKind kind_;
};

}  // namespace torvix
