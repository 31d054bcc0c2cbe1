#pragma once

#include <QString>
#include <optional>

namespace torvix {

bool isDebuggerAttached();

/// Whether the application has a top-level window of that class or name, and of that title if given.
bool windowExists(const QString& className, const std::optional<QString>& title = std::nullopt);

}  // namespace torvix
