#pragma once

#include <QString>

namespace torvix {

/// Whether an SQLite file ends inside a page that it needs. SQLite notices whole pages missing, but takes
/// the rest of a cut one for zeros. Call it during a read of the database, which keeps writers from
/// changing the answer; `path` must hold no link.
bool endsInsideAPage(const QString& path, qint64 pageSize, qint64 pageCount);

}  // namespace torvix
