#pragma once

#include <QString>

namespace torvix {

/// A UTF-16 text preceded by its length in bytes and followed by a zero. Null is the empty text.
/// It may be allocated on one side of the module's boundary and freed on the other.
using BSTR = char16_t*;

BSTR allocateWideString(QStringView text);
void freeWideString(BSTR text);
QString copyWideString(const char16_t* text);

}  // namespace torvix
