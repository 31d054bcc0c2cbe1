#pragma once

#include <QLocale>

namespace torvix {

/// How the user writes numbers and dates. SQL values and data packets never use it.
struct UserLocale {
    QLocale names;  ///< of months and days
    QString decimalSeparator;
    QString thousandsSeparator;
    QChar dateSeparator;
    QChar timeSeparator;
    QString dateOrder;  ///< "dmy", "mdy" or "ymd"
};

/// The system's locale until `setUserLocale` is called.
const UserLocale& userLocale();

/// The C locale stands for no user's choice, so it is taken as Colombian Spanish.
void setUserLocale(const QLocale& locale);

}  // namespace torvix
