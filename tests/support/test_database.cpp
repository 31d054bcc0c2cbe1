/*
 * Creates a database for a test and points the installation at it: a SQLite file in a temporary
 * folder, or a new database on a configured PostgreSQL server. The settings must be in force
 * before the connection is made from them, and the schema follows through that connection. The
 * host options name the same database, so a separate host process can work on what the test
 * stored.
 */
#include "tests/support/test_database.h"

#include <QUuid>

#include "host/app/sample_database.h"
#include "host/app/settings.h"
#include "host/packages/installation.h"
#include "platform/core/files.h"

namespace torvix {

TestDatabase::TestDatabase(Engine engine) {
    const QString config = qEnvironmentVariable("TORVIX_TEST_CONFIG");
    if (engine == kSqlite || config.isEmpty()) {
        hostOptions_ = {"--database", file("payroll.sqlite")};
        replaceFile(hostOptions_[1], {});
        useSqliteFile(hostOptions_[1]);
    } else {
        // It goes when the private server does.
        const QString name = "test_" + QUuid::createUuid().toString(QUuid::Id128);
        useConfigFile(config);
        // This temporary connection still uses the server's given settings, as the new database
        // must exist before any settings name it.
        SDatabase(nullptr, "Admin", gInstallation.database).ExecSQL("CREATE DATABASE " + name);
        hostOptions_ = {"--config", file("torvix.ini")};
        // The line break is part of the match, so a value that merely begins with "postgres" is
        // kept.
        replaceFile(hostOptions_[1], readFile(config).replace("=postgres\n", '=' + name.toUtf8() + '\n'));
        useConfigFile(hostOptions_[1]);
    }
    connection_ = std::make_unique<SDatabase>(nullptr, "Test", gInstallation.database);
    createSchema(*connection_);
}

void TestDatabase::run(const QString& script) {
    runScript(*connection_, script);
}

void TestDatabase::addPayroll() {
    run(readFile(FIXTURES "/payroll.sql"));
}

QStringList TestDatabase::rows(const QString& sql) {
    QStringList lines;
    for (const Row& row : connection_->select(sql).rows) {
        QStringList values;
        for (const Variant& value : row)
            values << value.toText();
        lines << values.join('|');
    }
    return lines;
}

}  // namespace torvix
