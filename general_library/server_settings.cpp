/*
 * Answers from the installation's texts file, consulted through setting(). An unreadable file
 * reaches both callers as an empty text: the date pattern has no default, so that raises an error,
 * while the version falls back on one.
 */
#include "general_library/dtm_gn_libre.h"
#include "host/packages/installation.h"
#include "platform/core/date_text.h"
#include "platform/core/errors.h"
#include "platform/core/profile_file.h"

namespace torvix {
namespace {

/// Read anew each time; empty when the file cannot be read.
QString setting(const QString& section, const QString& key) {
    try {
        return ProfileFile(gInstallation.textosIni).value(section, key);
    } catch (const IoError&) {
        return {};
    }
}

}  // namespace

QString TDtmGnLibre::FechaServidor(TDateTime pDTFecha) const {
    const QString pattern = setting("FormatoFechaServidor", "Formato");
    if (pattern.isEmpty())
        throw Error("No se ha configurado un formato para fecha de servidor");
    return formatDateTime(pattern, pDTFecha);
}

qint16 TDtmGnLibre::VersionMSSQL() const {
    constexpr qint16 kDefaultVersion = 65;
    bool valid = false;
    const qint16 version = setting("VERSION", "MSSQL").toShort(&valid);
    // Text that is no number, or one beyond 32767, also gives 65.
    return valid ? version : kDefaultVersion;
}

}  // namespace torvix
