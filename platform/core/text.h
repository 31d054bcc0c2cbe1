#pragma once

#include <QAnyStringView>
#include <QString>
#include <algorithm>

namespace torvix {

using namespace Qt::StringLiterals;

/// The text without blanks and control characters at either end.
QString trim(QStringView text);

/// Changes only a to z, so that positions in the result are positions in `text`.
QString upperAscii(QString text);

/// Whether two identifiers are the same but for letter case. Inline because every look-up of a field
/// or parameter comes through here.
inline bool sameName(QStringView name, QAnyStringView other) {
    if (name.size() != other.size())
        return false;
    const auto fold = [](QChar c) { return c >= u'a' && c <= u'z' ? c.unicode() - 32 : c.unicode(); };
    return other.visit([&](auto view) {
        return std::equal(name.begin(), name.end(), view.begin(),
                          [&](QChar left, auto right) { return fold(left) == fold(QChar(right)); });
    });
}

}  // namespace torvix
