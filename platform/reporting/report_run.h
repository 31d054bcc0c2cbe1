#pragma once

#include "platform/reporting/report.h"

namespace torvix {

/// Walks the bands of `page` over the report's datasets, running their events, and returns the pages.
PreparedReport runReport(TfrxReport& report, TfrxReportPage& page);

}  // namespace torvix
