/*
 * Fills a dataset from a remote provider, from an XML packet or with no rows at all, and writes it
 * out as a packet. `createDataSet` and `setXMLData` pass through `load` and need no server;
 * `fetch` does, and sends it the provider's name, the statement and the parameters.
 */
#include "platform/data/client_dataset.h"

#include "platform/core/errors.h"
#include "platform/core/text.h"
#include "platform/data/data_packet.h"

namespace torvix {

TClientDataSet::TClientDataSet(QObject* owner, const QString& name,
                               std::span<const FieldDef> persistentFields)
    : TDataSet(owner, name, persistentFields) {}

void TClientDataSet::setCommandText(const QString& sql) {
    commandText_ = sql;
    Params.adoptStatement(sql);
}

void TClientDataSet::createDataSet() {
    load({columns(), {}});
}

QString TClientDataSet::XMLData() {
    return writeDataPacket(columns(), orderedRows());
}

void TClientDataSet::setXMLData(const QString& packet) {
    // The packet is read to its end before `load` is entered, so a faulty one raises first.
    load(readDataPacket(packet));
}

TCustomRemoteServer& TClientDataSet::remoteServer() const {
    // A QPointer also turns null when the server object is destroyed.
    if (!RemoteServer)
        throw DatabaseError(u"%1: falta el servidor remoto"_s.arg(objectName()));
    return *RemoteServer;
}

ResultSet TClientDataSet::fetch() {
    return remoteServer().appServer().fetch(ProviderName, commandText_, Params);
}

QList<Column> TClientDataSet::columns() const {
    QList<Column> result;
    // The order matters: a packet pairs columns with the rows' values by position.
    for (const TField& field : fields())
        result << field.column();
    return result;
}

}  // namespace torvix
