#pragma once

#include "platform/reporting/report_template.h"

namespace torvix {

/// The stored template of the social-security listing. Its events reach the data module only through
/// the report's functions and variables.
TfrxReportPage listingTemplate();

}  // namespace torvix
