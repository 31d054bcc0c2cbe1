#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

namespace torvix {

/// Raises IoError when the file cannot be read.
QByteArray readFile(const QString& path);

/// Writes the file whole or not at all: on failure it raises IoError and an earlier file is intact.
/// It follows links, and refuses what `requireReplaceable` does.
void replaceFile(const QString& path, const QByteArray& content);

/// From now on this process will not replace that file under any name. `role` says what it is.
void protectFile(const QString& path, const QString& role);

/// Raises IoError if the path leads to a protected file, or to something that is not a regular file.
void requireReplaceable(const QString& path);

/// Whether an existing file may be opened in that mode (for writing at least) and no process has it open.
bool canOpenExclusively(const QString& path, QIODevice::OpenMode mode);

}  // namespace torvix
