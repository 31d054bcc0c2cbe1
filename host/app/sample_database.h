#pragma once

#include "platform/data/connection.h"

// The scripts of db/, which are built into the host. They serve SQLite and PostgreSQL.

namespace torvix {

/// Runs statements that each end in ";" and a line break, in one transaction.
void runScript(TADConnection& database, const QString& script);

void createSchema(TADConnection& database);
/// Invented companies and contracts, with amounts in the current month.
void addSampleData(TADConnection& database);

}  // namespace torvix
