/*
 * Fills gInstallation from a bare SQLite path or from an INI file, then sets the globals for
 * driver and user code. Protecting the files comes last, because the path of the texts file is
 * only known once gInstallation is filled.
 */
#include "host/app/settings.h"

#include "host/packages/installation.h"
#include "host/packages/upararep.h"
#include "platform/core/files.h"
#include "platform/core/number_text.h"
#include "platform/core/profile_file.h"

namespace torvix {
namespace {

constexpr const char* kSettingsRole = "un archivo de configuración en uso";

QString loginName() {
    constexpr int kLongestUserCode = 8;
    // The user "administrator" becomes "ADMINIST".
    return qEnvironmentVariable("USER", "TORVIX").toUpper().left(kLongestUserCode);
}

}  // namespace

void useSqliteFile(const QString& path) {
    // Assigning the whole record returns the fields not named here to their defaults, so nothing
    // stays from an earlier configuration.
    gInstallation = {.database = {.DriverID = "SQLite", .DATABASE = path}};
    gStDriver = gInstallation.database.DriverID;
    gStCodiUsua = loginName();
    protectFile(gInstallation.textosIni, kSettingsRole);
}

void useConfigFile(const QString& path) {
    const ProfileFile file(path);
    // Fallbacks come from a fresh record, not from gInstallation, which may already have been
    // changed.
    const Installation defaults;
    gInstallation = {.database = {.DriverID = file.value("Database", "Driver", defaults.database.DriverID),
                                  .SERVER = file.value("Database", "Server"),
                                  .PORT = parseInteger(file.value("Database", "Port", "0")),
                                  .DATABASE = file.value("Database", "Database", defaults.database.DATABASE),
                                  .USER_NAME = file.value("Database", "User", defaults.database.USER_NAME),
                                  .PASSWORD = qEnvironmentVariable("TORVIX_DB_PASSWORD"),
                                  .ODBCDriver = file.value("Database", "OdbcDriver")},
                     .textosIni = file.value("Suite", "Textos", defaults.textosIni)};
    gStDriver = gInstallation.database.DriverID;
    // A code from the file is used as written; only the login name is capitalised and shortened.
    gStCodiUsua = file.value("Suite", "UserCode", loginName());
    for (const QString& settings : {path, gInstallation.textosIni})
        protectFile(settings, kSettingsRole);
}

}  // namespace torvix
