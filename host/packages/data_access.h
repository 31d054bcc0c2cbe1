#pragma once

#include "platform/data/client_dataset.h"
#include "platform/data/query.h"

// The suite's flavour of the data-access classes. `Company`, `SAuditFields`, `DebugMode`, `SLogSQL`,
// `STransac` and `SIsolationLevel` belong to the stored designs; this host acts on none of them.

namespace torvix {

struct ClientDataSetDesign {
    const char* name;
    const char* provider = "";
    const char* sql = "";
    std::span<const ParamDef> params;
    std::span<const FieldDef> fields;
    const char* filter = "";
};

class SClientDataSet : public TClientDataSet {
public:
    SClientDataSet(QObject* owner, const ClientDataSetDesign& design);

    int Company = 0;
    bool SAuditFields = false;

    const QStringList& SQL() const { return sql_; }
    /// Makes these lines the command text.
    void setSQL(const QStringList& lines);

private:
    QStringList sql_;
};

class SQuery : public TADQuery {
public:
    using TADQuery::TADQuery;

    int Company = 0;
    bool DebugMode = false;
    bool SLogSQL = false;
};

class SDatabase : public TADConnection {
public:
    using TADConnection::TADConnection;

    bool STransac = false;
    int SIsolationLevel = 0;
};

class SProvider;

/// Reaches the application server named `ServerName`, starting it at first use.
class SDCOMConnection : public TCustomRemoteServer {
public:
    SDCOMConnection(QObject* owner, const QString& name);

    QString ServerGUID;
    QString ServerName;

    AppServer& appServer() override;

private:
    std::unique_ptr<AppServer> server_;
};

}  // namespace torvix
