#pragma once

#include <QDate>
#include <QTime>
#include <compare>

namespace torvix {

inline constexpr qint64 kMillisecondsPerDay = 86'400'000;

/// A count of days since 30 December 1899 whose fraction is the time of day. It has no time zone.
/// Before day 0 the fraction still counts from midnight: -1.25 is 29 December 1899 at 06:00.
struct TDateTime {
    double days = 0;

    /// Raises ConversionError unless the date is valid and within the years 1 to 9999.
    static TDateTime from(QDate date, QTime time = QTime(0, 0));

    QDate date() const;
    QTime time() const;

    auto operator<=>(const TDateTime&) const = default;
    TDateTime operator+(double count) const { return {days + count}; }
    TDateTime operator-(double count) const { return {days - count}; }
    double operator-(TDateTime other) const { return days - other.days; }
};

/// Midnight of the given day; raises ConversionError for an impossible date.
TDateTime encodeDate(int year, int month, int day);

/// A time of day without a date; raises ConversionError for an impossible time.
TDateTime encodeTime(int hour, int minute, int second, int millisecond = 0);

/// The local date and time.
TDateTime now();

}  // namespace torvix
