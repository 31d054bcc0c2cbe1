#pragma once

#include "platform/reporting/report_template.h"

namespace torvix {

/// The stored template of `RptErrores`.
TfrxReportPage errorReportTemplate();

}  // namespace torvix
