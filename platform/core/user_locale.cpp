/*
 * Derives the user's number and date conventions from a QLocale and keeps them in one shared
 * value, made on first use from the system's locale. `setUserLocale` assigns to that same value,
 * so references handed out by `userLocale` stay valid and show the new settings.
 */
#include "platform/core/user_locale.h"

#include <QRegularExpression>

namespace torvix {
namespace {

QChar separatorIn(const QString& pattern, const QString& candidates) {
    for (const QChar c : pattern) {
        if (candidates.contains(c))
            return c;
    }
    // A pattern with no candidate in it gets the first one, so `candidates` must not be empty.
    return candidates.front();
}

// Only order and separator are taken from Qt's short date: the format itself has a two-digit year
// and refuses leading zeros.
UserLocale describe(const QLocale& wanted) {
    const QLocale locale = wanted.language() == QLocale::C ? QLocale("es_CO") : wanted;
    // Quoted words go first, since the d of a 'de' would be taken for the day.
    const QString date = locale.dateFormat(QLocale::ShortFormat).remove(QRegularExpression("'[^']*'"));
    // In d/MM/yy the letters first appear at 0, 2 and 5: the year is not before the month but the
    // day is, which gives "dmy".
    const bool yearFirst = date.indexOf('y') < date.indexOf('M');
    const bool dayFirst = date.indexOf('d') < date.indexOf('M');
    return {.names = locale,
            .decimalSeparator = locale.decimalPoint(),
            .thousandsSeparator = locale.groupSeparator(),
            .dateSeparator = separatorIn(date, "/-."),
            .timeSeparator = separatorIn(locale.timeFormat(QLocale::ShortFormat), ":."),
            .dateOrder = yearFirst ? "ymd" : (dayFirst ? "dmy" : "mdy")};
}

UserLocale& current() {
    static UserLocale locale = describe(QLocale::system());
    return locale;
}

}  // namespace

const UserLocale& userLocale() {
    return current();
}

void setUserLocale(const QLocale& locale) {
    current() = describe(locale);
    QLocale::setDefault(current().names);
}

}  // namespace torvix
