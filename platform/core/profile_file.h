#pragma once

#include <QMap>
#include <QString>

namespace torvix {

/// An INI file as the suite writes them. QSettings will not do: it minds letter case, cuts values at
/// commas and semicolons, and takes backslashes and inner quotes for its own.
class ProfileFile {
public:
    /// Raises IoError when the file cannot be read.
    explicit ProfileFile(const QString& path);

    /// Section and key ignore case. A missing or empty value gives `fallback`.
    QString value(const QString& section, const QString& key, const QString& fallback = {}) const;

private:
    QMap<std::pair<QString, QString>, QString> values_;
};

}  // namespace torvix
