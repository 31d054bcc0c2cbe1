#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

namespace torvix {

/// Raises IoError when the file cannot be read.
QByteArray readFile(const QString& path);

/// Writes the file whole or not at all: on failure it raises IoError and an earlier file is intact.
void replaceFile(const QString& path, const QByteArray& content);

/// Whether an existing file may be opened in that mode (for writing at least) and no process has it open.
bool canOpenExclusively(const QString& path, QIODevice::OpenMode mode);

}  // namespace torvix
