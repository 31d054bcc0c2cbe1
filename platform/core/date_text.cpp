/*
 * Turns date-times into text and back, in the user's locale or in a fixed ISO form. Formatting
 * cuts a pattern into tokens and renders them from left to right; the short date and time texts
 * are patterns sent down that same path. Parsing ends in a validity check that yields no value
 * instead of raising, and of the parsers only parseDateTime turns that into an error. The ISO pair
 * leaves the locale out and works on fixed character positions.
 */
#include "platform/core/date_text.h"

#include <QCalendar>
#include <QRegularExpression>

#include "platform/core/errors.h"
#include "platform/core/text.h"
#include "platform/core/user_locale.h"

namespace torvix {
namespace {

QString padded(int number, qsizetype width) {
    return QString::number(number).rightJustified(width, '0');
}

// The order of the alternatives matters: quoted text and am/pm are tried before the letters, or
// their own letters would be read as places. The last alternative takes one character of whatever
// is left, so nothing of the pattern is lost. "dd/mm/yyyy" becomes dd, /, mm, /, yyyy.
QStringList tokensOf(const QString& pattern) {
    static const QRegularExpression kToken(R"("[^"]*"?|'[^']*'?|am/pm|([dmyhnsz])\1*|[\s\S])",
                                           QRegularExpression::CaseInsensitiveOption);
    QStringList tokens;
    for (const auto& match : kToken.globalMatch(pattern))
        tokens << match.captured();
    return tokens;
}

// A quote that is never closed loses just its opening mark, and a lone quote gives an empty text.
QString unquoted(const QString& token) {
    return token.size() > 1 && token.back() == token.front() ? token.sliced(1).chopped(1) : token.sliced(1);
}

QString placeText(char place, qsizetype width, QDate date, QTime time, bool twelveHours) {
    const QLocale& names = userLocale().names;
    const auto length = width == 3 ? QLocale::ShortFormat : QLocale::LongFormat;
    const qsizetype digits = std::min<qsizetype>(width, 2);
    switch (place) {
    case 'd': return width > 2 ? names.dayName(date.dayOfWeek(), length) : padded(date.day(), width);
    case 'm': return width > 2 ? names.monthName(date.month(), length) : padded(date.month(), width);
    case 'y': return width > 2 ? padded(date.year(), 4) : padded(date.year() % 100, 2);
    // On the twelve-hour clock 0 and 12 both give 12, and 13 gives (13 + 11) % 12 + 1 = 1.
    case 'h': return padded(twelveHours ? (time.hour() + 11) % 12 + 1 : time.hour(), digits);
    case 'n': return padded(time.minute(), digits);
    case 's': return padded(time.second(), digits);
    default: return padded(time.msec(), width > 1 ? 3 : 1);
    }
}

// Picks the one year with that ending in the hundred years that start 50 years back. If today is
// in 2024 they run from 1974 to 2073, so 74 gives 1974 and 73 gives 1974 + 99 = 2073.
int nearestYearEndingIn(int twoDigits) {
    const int earliest = QDate::currentDate().year() - 50;
    return earliest + (twoDigits - earliest % 100 + 100) % 100;
}

std::optional<TDateTime> ifValid(QDate date, QTime time) {
    // QDate accepts years before 1, for which TDateTime::from raises; testing here gives no value
    // instead. This also stops the -1 that digitsAt returns for a bad year.
    if (!date.isValid() || date.year() < 1 || !time.isValid())
        return std::nullopt;
    return TDateTime::from(date, time);
}

/// The number that `count` digits make, or -1.
int digitsAt(QStringView text, int from, int count) {
    int number = 0;
    for (const QChar c : text.sliced(from, count)) {
        if (c < u'0' || c > u'9')
            return -1;
        number = number * 10 + (c.unicode() - u'0');
    }
    return number;
}

// Writes backwards from the last place and leaves the places it does not reach, so the zeros
// already in the text serve as padding.
void putDigits(QChar* last, int number) {
    for (; number > 0; number /= 10)
        *last-- = QChar(u'0' + number % 10);
}

}  // namespace

QString dateText(TDateTime value) {
    QStringList places;
    for (const QChar place : userLocale().dateOrder)
        places << QString(place == 'y' ? 4 : 2, place);
    return formatDateTime(places.join('/'), value);
}

QString timeText(TDateTime value) {
    return formatDateTime("hh:nn:ss", value);
}

QString dateTimeText(TDateTime value) {
    return value.time() == QTime(0, 0) ? dateText(value) : dateText(value) + ' ' + timeText(value);
}

QString formatDateTime(const QString& pattern, TDateTime value) {
    if (pattern.isEmpty())
        return dateTimeText(value);
    const QStringList tokens = tokensOf(pattern);
    // Looked up beforehand, because an hour usually comes before the marker that changes how it is
    // written.
    const bool twelveHours = tokens.contains("am/pm", Qt::CaseInsensitive);
    QString text;
    char previousPlace = 0;
    for (const QString& token : tokens) {
        char first = token.front().toLower().toLatin1();
        if (first == '"' || first == '\'') {
            text += unquoted(token);
        } else if (sameName(token, "am/pm")) {
            text += value.time().hour() < 12 ? token.first(2) : token.last(2);
        } else if (first == '/') {
            text += userLocale().dateSeparator;
        } else if (first == ':') {
            text += userLocale().timeSeparator;
        } else if (std::string_view("dmyhnsz").find(first) != std::string_view::npos) {
            // Separators and literals leave previousPlace alone, so in "hh:mm" the mm still
            // follows h and becomes minutes. Three or more letters keep meaning the month's name.
            if (first == 'm' && previousPlace == 'h' && token.size() <= 2)
                first = 'n';
            text += placeText(first, token.size(), value.date(), value.time(), twelveHours);
            previousPlace = first;
        } else {
            text += token;
        }
    }
    return text;
}

std::optional<TDateTime> tryParseDate(QStringView text) {
    static const QRegularExpression kDigits(R"(^\d{1,4}$)");
    const UserLocale& locale = userLocale();
    const QStringList parts = trim(text).split(locale.dateSeparator);
    if (parts.size() != 3 || parts.filter(kDigits).size() != 3)
        return std::nullopt;
    const auto part = [&](char place) { return parts[locale.dateOrder.indexOf(place)]; };
    const QString year = part('y');
    if (year.size() != 2 && year.size() != 4)
        return std::nullopt;
    const int fullYear = year.size() == 2 ? nearestYearEndingIn(year.toInt()) : year.toInt();
    return ifValid(QDate(fullYear, part('m').toInt(), part('d').toInt()), QTime(0, 0));
}

std::optional<TDateTime> tryParseDateTime(QStringView text) {
    const QString trimmed = trim(text);
    const auto date = tryParseDate(trimmed.section(' ', 0, 0));
    const QString clock = trim(trimmed.section(' ', 1)).replace(userLocale().timeSeparator, ':');
    // A bad date gives no value here, and a good one without a time gives its midnight.
    if (!date || clock.isEmpty())
        return date;
    return ifValid(date->date(), QTime::fromString(clock, clock.count(':') == 1 ? "h:m" : "h:m:s"));
}

TDateTime parseDateTime(QStringView text) {
    if (const auto value = tryParseDateTime(text))
        return *value;
    throw ConversionError(u"'%1' no es una fecha válida"_s.arg(text));
}

// Both directions are spelled out by hand: they run several times for every contract.
QString isoText(TDateTime value) {
    const auto date = QCalendar().partsFromDate(value.date());
    if (!date.isValid() || date.year < 1 || date.year > 9999)
        throw ConversionError("La fecha está fuera de rango");
    const QTime time = value.time();
    QString text = u"0000-00-00 00:00:00"_s;
    // data() detaches the string, so the digits go into a copy and not into the literal. Each
    // offset below is that of its field's last character.
    QChar* const digits = text.data();
    putDigits(digits + 3, date.year);
    putDigits(digits + 6, date.month);
    putDigits(digits + 9, date.day);
    putDigits(digits + 12, time.hour());
    putDigits(digits + 15, time.minute());
    putDigits(digits + 18, time.second());
    return text;
}

std::optional<TDateTime> tryParseIso(QStringView text) {
    if (text.size() < 10 || text[4] != u'-' || text[7] != u'-')
        return std::nullopt;
    const QDate date(digitsAt(text, 0, 4), digitsAt(text, 5, 2), digitsAt(text, 8, 2));
    if (text.size() == 10)
        return ifValid(date, QTime(0, 0));
    if (text[10] != u' ' && text[10] != u'T')
        return std::nullopt;
    // The plain 19-character form is read in place; other lengths, such as one with a fraction, go
    // to Qt's parser.
    if (text.size() == 19 && text[13] == u':' && text[16] == u':')
        return ifValid(date, QTime(digitsAt(text, 11, 2), digitsAt(text, 14, 2), digitsAt(text, 17, 2)));
    return ifValid(date, QTime::fromString(text.sliced(11), Qt::ISODateWithMs));
}

}  // namespace torvix
