#pragma once

#include "host/packages/data_access.h"

namespace torvix {

/// Columns of one table that a statement is about to compare or add up.
struct ComparedColumns {
    QString table;
    QStringList dates;
    QStringList numbers;
    QStringList texts;
};

/// The days, both included, to which a statement confines a date column.
struct ComparedPeriod {
    QString column;
    TDateTime first, last;
};

/// SQLite keeps whatever it is given: it compares dates as texts, may not find 1 equal to '1', and adds up
/// texts as best it can, so a value in another form gives a wrong answer and no error. This raises, naming
/// table, column and value, if a row of the company holds such a value. Nulls pass. Other databases are not
/// asked.
///
/// With a period, the numbers and texts of rows outside it are passed over. Dates never are, since one in
/// another form may be of any period. It reads all of the company's rows: call it once a run.
void requireComparableValues(TCustomRemoteServer& server, qint32 company, const ComparedColumns& columns,
                             const std::optional<ComparedPeriod>& period = {});

}  // namespace torvix
