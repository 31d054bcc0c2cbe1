#pragma once

#include <QString>
#include <optional>

#include "platform/core/date_time.h"

namespace torvix {

/// The user's short date, always with a four-digit year.
QString dateText(TDateTime value);
QString timeText(TDateTime value);
/// The short date, followed by the time unless it is midnight.
QString dateTimeText(TDateTime value);

/// By a pattern of d, m, y, h, n, s and z places in either case, am/pm, "/" and ":" for the locale's
/// separators, and quoted literals. An m that follows an hour means minutes.
QString formatDateTime(const QString& pattern, TDateTime value);

/// A short date and an optional time. A two-digit year is the one nearest to today.
std::optional<TDateTime> tryParseDateTime(QStringView text);
TDateTime parseDateTime(QStringView text);
/// A short date and nothing after it.
std::optional<TDateTime> tryParseDate(QStringView text);

/// "YYYY-MM-DD HH:MM:SS", the form that databases store, whatever the locale.
QString isoText(TDateTime value);
/// Also takes a date alone, a "T" before the time and a fraction of a second.
std::optional<TDateTime> tryParseIso(QStringView text);

}  // namespace torvix
