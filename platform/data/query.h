#pragma once

#include <QPointer>
#include <list>

#include "platform/data/connection.h"
#include "platform/data/dataset.h"

namespace torvix {

using TADParam = TParam;
using TADParams = TParams;

/// A statement run straight on a connection. It may hold `{IF driver}...{fi}` blocks.
class TADQuery : public TDataSet {
public:
    TADQuery(QObject* owner, const QString& name, std::span<const FieldDef> persistentFields = {});

    QPointer<TADConnection> Connection;
    TADParams Params;

    /// Raises when there is none.
    TADConnection& connection() const;

    const QStringList& SQL() const { return sql_; }
    /// Closes the query and makes `Params` those of the new statement.
    void setSQL(const QStringList& lines);

    /// Runs a statement that returns no rows, and gives the count of rows affected.
    int ExecSQL();

    /// Turns cached updates on: appended records wait until `applyUpdates` inserts them into `table`.
    void cacheUpdatesFor(const QString& table) { updateTable_ = table; }
    int changeCount() const { return int(pending_.size()); }
    /// Returns how many records the database refused. Only those remain pending.
    int applyUpdates();
    /// Forgets the records, pending or not.
    void commitUpdates();

protected:
    ResultSet fetch() override;
    void afterAppend(const Row& row) override;

private:
    QString statement() const;

    QStringList sql_;
    QString updateTable_;
    std::list<Row> pending_;
};

}  // namespace torvix
