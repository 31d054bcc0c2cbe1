/*
 * Reads an INI file once, in the constructor, into a map keyed by section and key in lower case.
 * Look-ups lower their arguments the same way and do not go back to the file.
 */
#include "platform/core/profile_file.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include "platform/core/files.h"

namespace torvix {
namespace {

QString decoded(const QByteArray& bytes) {
    // A byte order mark picks the encoding, else UTF-8 is tried; bytes that do not decode are read
    // as Latin-1.
    QStringDecoder decoder(QStringConverter::encodingForData(bytes).value_or(QStringConverter::Utf8));
    const QString text = decoder.decode(bytes);
    return decoder.hasError() ? QString::fromLatin1(bytes) : text;
}

QString unquoted(const QString& value) {
    // The quotes must enclose the whole value with none of their kind inside, so "a" "b" keeps all
    // four.
    static const QRegularExpression kWhollyQuoted(R"(^("[^"]*"|'[^']*')$)");
    return kWhollyQuoted.match(value).hasMatch() ? value.sliced(1).chopped(1) : value;
}

}  // namespace

ProfileFile::ProfileFile(const QString& path) {
    QString section;
    for (const QString& rawLine : decoded(readFile(path)).split('\n')) {
        const QString line = rawLine.trimmed();
        if (line.startsWith('[')) {
            section = line.sliced(1).section(']', 0, 0).trimmed().toLower();
        } else if (!line.startsWith(';') && line.contains('=')) {
            const std::pair name(section, line.section('=', 0, 0).trimmed().toLower());
            // The first of duplicate keys wins, even when its value is empty.
            if (!values_.contains(name))
                values_[name] = unquoted(line.section('=', 1).trimmed());
        }
    }
}

QString ProfileFile::value(const QString& section, const QString& key, const QString& fallback) const {
    const QString found = values_.value({section.toLower(), key.toLower()});
    return found.isEmpty() ? fallback : found;
}

}  // namespace torvix
