#include "platform/core/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QSaveFile>
#include <QScopeGuard>
#include <cerrno>
#include <csignal>

#include "platform/core/errors.h"
#include "platform/core/text.h"

namespace torvix {
namespace {

bool isFreeOfAdvisoryLocks(int descriptor) {
    struct flock whole = {.l_type = F_WRLCK, .l_whence = SEEK_SET};
    if (fcntl(descriptor, F_OFD_GETLK, &whole) == 0 && whole.l_type != F_UNLCK)
        return false;
    return flock(descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

}  // namespace

QByteArray readFile(const QString& path) {
    QFile file(path);
    const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (file.error() != QFile::NoError)
        throw IoError(u"No se pudo leer el archivo %1: %2"_s.arg(path, file.errorString()));
    return content;
}

void replaceFile(const QString& path, const QByteArray& content) {
    QSaveFile file(path);
    // Flushed before the commit, which would otherwise overlook a failure to write the last bytes.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.flush() ||
        !file.commit())
        throw IoError(u"No se pudo escribir el archivo %1: %2"_s.arg(path, file.errorString()));
}

bool canOpenExclusively(const QString& path, QIODevice::OpenMode mode) {
    const int descriptor =
        open(QFile::encodeName(path).constData(),
             (mode.testFlag(QIODevice::ReadOnly) ? O_RDWR : O_WRONLY) | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const auto closer = qScopeGuard([&] { close(descriptor); });  // also gives up lease and lock

    // Root can open anything, but a read-only file is meant to stay as it is.
    struct stat status = {};
    if (fstat(descriptor, &status) != 0 || (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return false;

    // The kernel grants a write lease only while nobody else has the file open. Should somebody open
    // it in that instant, the default notice (SIGIO) would end this process; SIGURG is ignored.
    fcntl(descriptor, F_SETSIG, SIGURG);
    if (fcntl(descriptor, F_SETLEASE, F_WRLCK) == 0)
        return true;
    // Leases are refused on other people's files and on some file systems.
    return errno != EAGAIN && isFreeOfAdvisoryLocks(descriptor);
}

}  // namespace torvix
