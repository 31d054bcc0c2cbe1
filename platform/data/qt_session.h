#pragma once

#include <memory>

#include "platform/data/sql_session.h"

namespace torvix {

/// Connects through Qt's SQL drivers, or raises ConnectionError. It never creates a database.
std::unique_ptr<SqlSession> openQtSession(const ConnectionParams& params);

/// Holds the password: never show or log it.
QString odbcConnectionString(const ConnectionParams& params);

}  // namespace torvix
