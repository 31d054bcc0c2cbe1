/*
 * Sets up datasets from their designs, and gives them the application server through a connection
 * that starts it on demand.
 */
#include "host/packages/data_access.h"

#include "host/packages/installation.h"
#include "host/server/application_server.h"
#include "platform/core/errors.h"
#include "platform/core/text.h"
#include "platform/data/sql_text.h"

namespace torvix {

SClientDataSet::SClientDataSet(QObject* owner, const ClientDataSetDesign& design)
    : TClientDataSet(owner, design.name, design.fields) {
    ProviderName = design.provider;
    Params = TParams(design.params);
    setFilter(design.filter);
    // A design without SQL gets no command text here; its user sets one before opening.
    if (const QString sql = design.sql; !sql.isEmpty())
        setSQL(sql.split('\n'));
}

void SClientDataSet::setSQL(const QStringList& lines) {
    sql_ = lines;
    setCommandText(joinLines(lines));
}

SDCOMConnection::SDCOMConnection(QObject* owner, const QString& name) : TCustomRemoteServer(owner) {
    setObjectName(name);
}

AppServer& SDCOMConnection::appServer() {
    // `ServerName` is checked only until a server exists; a later change of name has no effect. A
    // failed check leaves none behind, so the next call tries again. `gInstallation` must be
    // filled in before the first call.
    if (!server_) {
        if (!sameName(ServerName, ApplicationServer::kProgId))
            throw ConnectionError(u"No existe el servidor de aplicaciones '%1'"_s.arg(ServerName));
        server_ = std::make_unique<ApplicationServer>(gInstallation.database);
    }
    return *server_;
}

}  // namespace torvix
