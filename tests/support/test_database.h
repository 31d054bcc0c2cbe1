#pragma once

#include <QTemporaryDir>

#include "host/packages/data_access.h"

namespace torvix {

/// A new database with the project's schema, made the installation's. It is SQLite, unless
/// TORVIX_TEST_CONFIG names the settings of a PostgreSQL server on which to create one.
class TestDatabase {
public:
    enum Engine { kConfigured, kSqlite };

    explicit TestDatabase(Engine engine = kConfigured);

    SDatabase& connection() { return *connection_; }
    void run(const QString& script);
    /// The hand-calculated payroll of payroll.sql.
    void addPayroll();
    /// Each row's values joined by "|".
    QStringList rows(const QString& sql);

    /// A file in a folder that goes with the database.
    QString file(const QString& name) const { return folder_.filePath(name); }
    /// With which the host program reaches this database.
    const QStringList& hostOptions() const { return hostOptions_; }

private:
    QTemporaryDir folder_;
    QStringList hostOptions_;
    std::unique_ptr<SDatabase> connection_;
};

}  // namespace torvix
