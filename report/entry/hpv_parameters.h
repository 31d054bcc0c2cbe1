#pragma once

#include <QString>

namespace torvix {

/// Cuts the host's parameter text at blanks into a new `gSlParams`; a quoted element may hold blanks.
/// Elements that begin with "AND", in any case, are left out, and `text` becomes the first of them.
void CargarParametrosHpv(QString& text);

}  // namespace torvix
