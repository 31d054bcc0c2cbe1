#pragma once

#include "platform/data/params.h"

namespace torvix {

struct ConnectionParams {
    /// "SQLite" or "PG" for their own drivers; "MSSQL", "ORA" or "ODBC" for one reached through ODBC.
    QString DriverID;
    QString SERVER;
    int PORT = 0;      ///< 0 for the driver's own
    QString DATABASE;  ///< for SQLite, the file
    QString USER_NAME;
    QString PASSWORD;
    QString ODBCDriver;  ///< as registered with the driver manager
};

/// An open connection to a database. Statements name their parameters as `:name`.
/// A refused statement raises DatabaseError, a lost connection ConnectionError.
class SqlSession {
public:
    virtual ~SqlSession() = default;

    virtual ResultSet select(const QString& sql, const TParams& params) = 0;
    /// Returns the count of rows affected.
    virtual int execute(const QString& sql, const TParams& params) = 0;
};

}  // namespace torvix
