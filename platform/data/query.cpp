/*
 * Runs a statement on a connection, expanding its driver conditionals at each run, so the
 * connection can be assigned after the SQL. Appended records queue in `pending_` once an update
 * table is named. Applying inserts them one at a time and keeps the refused ones queued, while
 * committing empties the queue whatever is left in it.
 */
#include "platform/data/query.h"

#include "platform/core/errors.h"
#include "platform/core/text.h"
#include "platform/data/sql_text.h"

namespace torvix {

TADQuery::TADQuery(QObject* owner, const QString& name, std::span<const FieldDef> persistentFields)
    : TDataSet(owner, name, persistentFields) {}

TADConnection& TADQuery::connection() const {
    if (!Connection)
        throw DatabaseError(u"%1: falta la conexión"_s.arg(objectName()));
    return *Connection;
}

void TADQuery::setSQL(const QStringList& lines) {
    close();
    sql_ = lines;
    Params.adoptStatement(joinLines(lines));
}

QString TADQuery::statement() const {
    return expandConditionals(joinLines(sql_), connection().driverName());
}

int TADQuery::ExecSQL() {
    return connection().ExecSQL(statement(), Params);
}

ResultSet TADQuery::fetch() {
    return connection().select(statement(), Params);
}

void TADQuery::afterAppend(const Row& row) {
    if (!updateTable_.isEmpty())
        pending_.push_back(row);
}

int TADQuery::applyUpdates() {
    QStringList columns;
    // Auto-increment fields are left out so that the database numbers the rows. Fields `a` and `b`
    // give `(a, b) VALUES (:a, :b)`.
    for (const TField& field : fields()) {
        if (field.kind() != FieldKind::AutoIncrement)
            columns << field.name();
    }
    const QString insert =
        u"INSERT INTO %1 (%2) VALUES (:%3)"_s.arg(updateTable_, columns.join(", "), columns.join(", :"));
    TParams values;
    values.adoptStatement(insert);

    TADConnection& database = connection();
    for (auto row = pending_.begin(); row != pending_.end();) {
        for (const QString& column : columns)
            values.byName(column).value = (*row)[field(column).index()];
        try {
            database.ExecSQL(insert, values);
            row = pending_.erase(row);
        } catch (const ConnectionError&) {
            // A lost connection ends the loop instead of counting as a refusal. Rows already
            // inserted have left `pending_`, so a later call does not send them again.
            throw;
        } catch (const DatabaseError&) {
            ++row;
        }
    }
    return changeCount();
}

void TADQuery::commitUpdates() {
    pending_.clear();
    removeAllRows();
}

}  // namespace torvix
