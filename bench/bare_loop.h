#pragma once

#include <QString>

namespace torvix {

/// Only the unavoidable work of a listing: for each contract three prepared lookups, and eleven cells
/// drawn into a PDF. It is the yardstick for the real thing.
void runBareLoop(const QString& databaseFile, const QString& pdfFile);

}  // namespace torvix
