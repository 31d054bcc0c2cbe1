#include "platform/data/sqlite_file.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace torvix {
namespace {

/// The write-ahead log is a header and then frames, each a header and a page. A frame's header starts with
/// the page's number, and repeats the log's salt unless it is left over from an earlier use of the file.
bool logHoldsPage(const QString& path, qint64 pageSize, qint64 page) {
    constexpr int kLogHeader = 32, kLogSaltAt = 16, kFrameHeader = 24, kFrameSaltAt = 8, kSaltSize = 8;
    QFile log(path + "-wal");
    if (!log.open(QIODevice::ReadOnly))
        return false;
    const QByteArray salt = log.read(kLogHeader).mid(kLogSaltAt, kSaltSize);
    for (qint64 at = kLogHeader; log.seek(at); at += kFrameHeader + pageSize) {
        const QByteArray frame = log.read(kFrameHeader);
        if (frame.size() < kFrameHeader || frame.mid(kFrameSaltAt, kSaltSize) != salt)
            break;
        if (qFromBigEndian<quint32>(frame.constData()) == page)
            return true;
    }
    return false;
}

}  // namespace

bool endsInsideAPage(const QString& path, qint64 pageSize, qint64 pageCount) {
    const qint64 size = QFileInfo(path).size();  // not opened: closing it would drop this process's locks
    const qint64 firstIncomplete = size / pageSize + 1;
    // A page that is being copied from the log, or whose copying was interrupted, is still whole there.
    return size % pageSize != 0 && firstIncomplete <= pageCount &&
           !logHoldsPage(path, pageSize, firstIncomplete);
}

}  // namespace torvix
