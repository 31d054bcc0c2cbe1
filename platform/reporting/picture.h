#pragma once

#include <QImage>

namespace torvix {

/// The picture that a file's bytes hold, or a null image if they are unreadable or cut short.
/// Every pixel comes from the file or is white, so none can carry this process's memory into a report.
QImage decodePicture(const QByteArray& file);

}  // namespace torvix
