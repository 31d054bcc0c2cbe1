#pragma once

#include "host/app/command_line.h"

namespace torvix {

/// In milliseconds.
struct WindowDelays {
    qint64 longestFreeze = 0;  ///< from the report button to the end of the export
    qint64 gridJump = 0;       ///< to the middle of the list, repainted
    qint64 previewJump = 0;    ///< likewise through the pages
};

/// Runs the listing in this process's windows and times how long they keep a user waiting.
WindowDelays probeWindows(const ListingRequest& request);

}  // namespace torvix
