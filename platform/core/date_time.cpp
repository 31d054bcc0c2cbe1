/*
 * Converts between a calendar date with a time and a signed count of days. Building a value checks
 * both parts and raises for a bad one, while date() and time() do not raise and give an invalid
 * QDate or QTime for counts they cannot express. Both directions treat the fraction as a
 * magnitude, so they agree before day 0 too.
 */
#include "platform/core/date_time.h"

#include <QDateTime>
#include <cmath>

#include "platform/core/errors.h"

namespace torvix {
namespace {

constexpr qint64 kJulianDayZero = 2'415'019;

// Rounding to the millisecond absorbs floating-point noise, but never carries into the next day.
int millisecondOfDay(double days) {
    const double fraction = std::abs(days - std::trunc(days));
    // 0.9999999999 of a day rounds to 86,400,000, which is no time of day, so it is held at
    // 23:59:59.999.
    return int(std::min<qint64>(std::llround(fraction * kMillisecondsPerDay), kMillisecondsPerDay - 1));
}

}  // namespace

TDateTime TDateTime::from(QDate date, QTime time) {
    if (!date.isValid() || date.year() < 1 || date.year() > 9999)
        throw ConversionError("Argumento no válido para codificar la fecha");
    if (!time.isValid())
        throw ConversionError("Argumento no válido para codificar la hora");
    const double day = double(date.toJulianDay() - kJulianDayZero);
    const double fraction = double(time.msecsSinceStartOfDay()) / kMillisecondsPerDay;
    return {day < 0 ? day - fraction : day + fraction};
}

QDate TDateTime::date() const {
    constexpr double kFarBeyondAnyCalendar = 1e9;
    // Converting a huge or NaN double to qint64 is undefined; NaN fails this comparison as well.
    return std::abs(days) < kFarBeyondAnyCalendar ? QDate::fromJulianDay(kJulianDayZero + qint64(days))
                                                  : QDate();
}

QTime TDateTime::time() const {
    return std::isfinite(days) ? QTime::fromMSecsSinceStartOfDay(millisecondOfDay(days)) : QTime();
}

TDateTime encodeDate(int year, int month, int day) {
    return TDateTime::from(QDate(year, month, day));
}

TDateTime encodeTime(int hour, int minute, int second, int millisecond) {
    return TDateTime::from(TDateTime{}.date(), QTime(hour, minute, second, millisecond));
}

TDateTime now() {
    const QDateTime moment = QDateTime::currentDateTime();
    return TDateTime::from(moment.date(), moment.time());
}

}  // namespace torvix
