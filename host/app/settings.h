#pragma once

#include <QString>

// Each of these fills in `gInstallation` and the globals that are the host's to set, and keeps
// the settings files from being replaced.

namespace torvix {

void useSqliteFile(const QString& path);

/// The password is not in the file: it comes from the environment variable TORVIX_DB_PASSWORD.
void useConfigFile(const QString& path);

}  // namespace torvix
