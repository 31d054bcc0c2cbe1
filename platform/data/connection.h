#pragma once

#include <QObject>
#include <functional>
#include <memory>

#include "platform/data/sql_session.h"

namespace torvix {

/// A database connection. It connects when the first statement runs, and again after it was lost.
class TADConnection : public QObject {
public:
    TADConnection(QObject* owner, const QString& name, ConnectionParams params = {});

    ConnectionParams Params;
    /// Runs right after each connecting. If it raises, the connection is closed again.
    std::function<void()> AfterConnect;

    const QString& driverName() const { return Params.DriverID; }

    ResultSet select(const QString& sql, const TParams& params = {});
    /// Returns the count of rows affected.
    int ExecSQL(const QString& sql, const TParams& params = {});

    /// How sessions are made; through Qt's drivers unless replaced.
    std::function<std::unique_ptr<SqlSession>(const ConnectionParams&)> openSession;

private:
    template <class Work>
    auto withSession(Work work);

    std::shared_ptr<SqlSession> session_;
};

}  // namespace torvix
