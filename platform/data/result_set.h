#pragma once

#include <QList>
#include <vector>

#include "platform/core/variant.h"

namespace torvix {

enum TFieldType {
    ftUnknown,
    ftString,
    ftFixedChar,
    ftMemo,
    ftBlob,
    ftBoolean,
    ftShortint,
    ftByte,
    ftSmallint,
    ftWord,
    ftInteger,
    ftLongWord,
    ftLargeint,
    ftSingle,
    ftFloat,
    ftCurrency,
    ftDate,
    ftDateTime,
};

struct Column {
    QString name;
    TFieldType type = ftUnknown;
    int size = 0;  ///< most characters of a text; 0 for no limit
};

using Row = std::vector<Variant>;

/// Rows on their way into a dataset. A text in a number or date column is in the storage form
/// (1234.5, 2017-08-31 00:00:00), never in the user's.
struct ResultSet {
    QList<Column> columns;
    std::vector<Row> rows;
};

}  // namespace torvix
