#pragma once

#include "host/packages/data_access.h"

namespace torvix {

enum class Comparison { Equal, Different, Less, AtMost, Greater, AtLeast, Contains, IsEmpty, IsNotEmpty };

/// In the order of the enumeration.
QStringList comparisonCaptions();
bool takesValue(Comparison comparison);

/// A user's condition on one field, with the value as it was typed.
struct Condition {
    QString fieldName;
    Comparison comparison = Comparison::Equal;
    QString value;
};

/// The value to bind; raises when the typed one does not suit the field.
Variant boundValue(const Condition& condition, const TField& field);

/// Raises if the database holds a date or number on which one of `conditions` would silently go wrong.
void requireComparableFields(SClientDataSet& dataSet, qint32 company, const QList<Condition>& conditions);

/// Makes the dataset's statement select only the company's rows that meet all `conditions`, in place
/// of those of an earlier call. Columns are named as the select list names them and values are bound.
/// The statement must have a WHERE clause, and any ORDER BY on a line of its own.
void restrictStatement(SClientDataSet& dataSet, qint32 company, const QList<Condition>& conditions);

}  // namespace torvix
