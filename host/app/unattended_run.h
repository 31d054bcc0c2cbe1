#pragma once

#include "host/app/command_line.h"

namespace torvix {

/// Works the report form as a user would, and exports the listing from the preview. Message boxes go
/// to standard error. It returns false, or raises, with the requested file untouched, unless the
/// listing is complete.
bool runUnattended(const ListingRequest& request);

}  // namespace torvix
