/*
 * Writes lines straight to a file, unbuffered, so that a failed write shows up in the `writeLine`
 * that caused it. `open` must come first, since writing and closing raise without it.
 */
#include "platform/core/text_file.h"

#include "platform/core/errors.h"
#include "platform/core/text.h"

namespace torvix {

void TextFile::open(const QString& path) {
    file_.close();
    file_.setFileName(path);
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        fail();
}

void TextFile::writeLine(const QString& text) {
    requireOpen();
    const QByteArray line = text.toUtf8() + "\r\n";
    // A short write counts as a failure too.
    if (file_.write(line) != line.size())
        fail();
}

void TextFile::close() {
    requireOpen();
    // Cleared so that an error left by an earlier write is not taken for a failure to close.
    file_.unsetError();
    file_.close();
    if (file_.error() != QFile::NoError)
        fail();
}

void TextFile::requireOpen() const {
    if (!file_.isOpen())
        throw IoError("Error de E/S: el archivo no está abierto");
}

void TextFile::fail() const {
    throw IoError(u"Error de E/S en %1: %2"_s.arg(file_.fileName(), file_.errorString()));
}

}  // namespace torvix
