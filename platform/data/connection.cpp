/*
 * Runs each statement through `withSession`, which opens a session if there is none and drops it
 * on a ConnectionError, so that the next statement connects anew. The error still reaches the
 * caller, and the failed statement is not repeated.
 */
#include "platform/data/connection.h"

#include <QScopeGuard>

#include "platform/core/errors.h"
#include "platform/data/qt_session.h"

namespace torvix {

TADConnection::TADConnection(QObject* owner, const QString& name, ConnectionParams params)
    : QObject(owner), Params(std::move(params)), openSession(openQtSession) {
    setObjectName(name);
}

template <class Work>
auto TADConnection::withSession(Work work) {
    if (!session_) {
        // Stored before `AfterConnect` runs, so that statements it issues here find this session
        // instead of connecting again; if it raises, the guard drops the session.
        session_ = openSession(Params);
        auto halfSetUp = qScopeGuard([this] { session_.reset(); });
        if (AfterConnect)
            AfterConnect();
        halfSetUp.dismiss();
    }
    // Shared, because a window that repaints during a long read may find the connection lost.
    const std::shared_ptr<SqlSession> session = session_;
    try {
        return work(*session);
    } catch (const ConnectionError&) {
        // Only the member lets go; the local pointer keeps the object until this call is left.
        session_.reset();
        throw;
    }
}

ResultSet TADConnection::select(const QString& sql, const TParams& params) {
    return withSession([&](SqlSession& session) { return session.select(sql, params); });
}

int TADConnection::ExecSQL(const QString& sql, const TParams& params) {
    return withSession([&](SqlSession& session) { return session.execute(sql, params); });
}

}  // namespace torvix
