/*
 * Trims and upper-cases by code unit, whatever the locale: `trim` cuts everything up to U+0020,
 * tabs and line breaks included, but not a no-break space.
 */
#include "platform/core/text.h"

namespace torvix {

QString trim(QStringView text) {
    while (!text.isEmpty() && text.front() <= u' ')
        text = text.sliced(1);
    while (!text.isEmpty() && text.back() <= u' ')
        text.chop(1);
    return text.toString();
}

QString upperAscii(QString text) {
    for (QChar& c : text) {
        if (c >= u'a' && c <= u'z')
            c = c.toUpper();
    }
    return text;
}

}  // namespace torvix
