/*
 * Builds a database from SQL resources: a common script joined to one for the dialect, run in a
 * single transaction.
 */
#include "host/app/sample_database.h"

#include "platform/core/files.h"
#include "platform/core/text.h"

namespace torvix {
namespace {

QString script(const QString& name) {
    return readFile(":/db/" + name + ".sql");
}

QString dialectOf(const TADConnection& database) {
    // Every driver other than SQLite gets the PostgreSQL scripts.
    return sameName(database.driverName(), "SQLite") ? "sqlite" : "postgresql";
}

}  // namespace

void runScript(TADConnection& database, const QString& script) {
    database.ExecSQL("BEGIN");
    for (const QString& statement : script.split(";\n")) {
        if (!trim(statement).isEmpty())
            database.ExecSQL(statement);
    }
    database.ExecSQL("COMMIT");
}

void createSchema(TADConnection& database) {
    // The texts are joined without a separator, so the first must itself end in ";" and a line
    // break.
    runScript(database, script("schema") + script("schema_" + dialectOf(database)));
}

void addSampleData(TADConnection& database) {
    runScript(database, script("sample_" + dialectOf(database)) + script("sample"));
}

}  // namespace torvix
