#pragma once

#include <QPointer>

#include "platform/data/dataset.h"
#include "platform/data/remote_server.h"

namespace torvix {

/// A dataset that gets its rows from a provider of an application server, or that lives in memory alone.
class TClientDataSet : public TDataSet {
public:
    TClientDataSet(QObject* owner, const QString& name, std::span<const FieldDef> persistentFields = {});

    QPointer<TCustomRemoteServer> RemoteServer;
    QString ProviderName;
    TParams Params;

    /// Raises when there is none.
    TCustomRemoteServer& remoteServer() const;

    const QString& commandText() const { return commandText_; }
    /// Takes effect at the next opening, and makes `Params` those of the statement.
    void setCommandText(const QString& sql);

    /// Opens the dataset with its persistent fields and no rows.
    void createDataSet();
    void emptyDataSet() { removeAllRows(); }

    /// The fields and rows as an XML data packet.
    QString XMLData();
    /// Opens the dataset on a packet's rows. A packet that cannot be read raises and changes nothing.
    void setXMLData(const QString& packet);

protected:
    ResultSet fetch() override;

private:
    QList<Column> columns() const;

    QString commandText_;
};

}  // namespace torvix
