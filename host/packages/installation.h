#pragma once

#include "platform/data/sql_session.h"

namespace torvix {

/// What differs from one site to the next. The host fills it in before it loads a module.
struct Installation {
    /// Of the application server and of the library's own connection. Server and password have no default.
    ConnectionParams database{.DriverID = "MSSQL", .DATABASE = "TORVIX", .USER_NAME = "TORVIX"};
#ifdef Q_OS_WIN
    QString textosIni = R"(C:\Torvix\Version\Textos.ini)";
#else
    QString textosIni = "/etc/torvix/Textos.ini";
#endif
};

extern Installation gInstallation;

}  // namespace torvix
