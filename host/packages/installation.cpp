#include "host/packages/installation.h"

namespace torvix {

Installation gInstallation;

}  // namespace torvix
