#include "platform/core/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QScopeGuard>
#include <QUuid>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <map>

#include "platform/core/errors.h"
#include "platform/core/text.h"

namespace torvix {
namespace {

namespace fs = std::filesystem;

/// Each with its role.
std::map<fs::path, QString> protectedFiles;

fs::path nativePath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

IoError cannotWrite(const QString& path, const QString& reason) {
    return IoError(u"No se pudo escribir el archivo %1: %2"_s.arg(path, reason));
}

/// Raises for a system call that failed.
void check(bool succeeded) {
    if (!succeeded)
        throw std::system_error(errno, std::generic_category());
}

/// A disk may tell of a failure as late as the sync or the close, both of which QSaveFile ignores.
void writeAndClose(int descriptor, QByteArrayView content) {
    auto closer = qScopeGuard([&] { close(descriptor); });
    while (!content.isEmpty()) {
        const ssize_t written = write(descriptor, content.data(), content.size());
        check(written >= 0 || errno == EINTR);
        content = content.sliced(std::max<ssize_t>(written, 0));
    }
    check(fdatasync(descriptor) == 0);
    closer.dismiss();
    check(close(descriptor) == 0);
}

/// Writes a draft beside the file, which takes the file's place only once it is whole on the disk.
void replaceWithDraft(fs::path file, const QByteArray& content) {
    const fs::file_status earlier = fs::status(file);  // raises for links that go round
    if (fs::exists(earlier))
        check(access(file.c_str(), W_OK) == 0);
    while (fs::is_symlink(file))
        file = file.parent_path() / fs::read_symlink(file);

    const fs::path draft = file.parent_path() / nativePath('.' + QUuid::createUuid().toString(QUuid::Id128));
    const mode_t mode = fs::exists(earlier) ? mode_t(earlier.permissions() & fs::perms::all) : 0666;
    const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    check(descriptor >= 0);
    auto discard = qScopeGuard([&] { unlink(draft.c_str()); });
    if (fs::exists(earlier))
        fchmod(descriptor, mode);  // undoes the umask, where the file system has permissions
    writeAndClose(descriptor, content);
    fs::rename(draft, file);
    discard.dismiss();
}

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
    requireReplaceable(path);
    try {
        replaceWithDraft(nativePath(path), content);
    } catch (const std::system_error& error) {
        throw cannotWrite(path, qt_error_string(error.code().value()));
    }
}

void protectFile(const QString& path, const QString& role) {
    std::error_code noPath;
    protectedFiles[fs::absolute(nativePath(path), noPath)] = role;
}

void requireReplaceable(const QString& path) {
    std::error_code notThere;
    const fs::path file = nativePath(path);
    if (fs::exists(file, notThere) && !fs::is_regular_file(file, notThere))
        throw cannotWrite(path, "no es un archivo normal");
    for (const auto& [kept, role] : protectedFiles) {
        if (fs::equivalent(file, kept, notThere))
            throw cannotWrite(path, "es " + role);
    }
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
