#pragma once

#include "platform/reporting/drawing.h"

namespace torvix {

/// Draws `text` the way `memo` asks, in `box`, and returns the box's height afterwards.
double layOutText(Drawing& drawing, TypefaceSet& typefaces, const TfrxMemoView& memo, const QRectF& box,
                  QStringView text);

}  // namespace torvix
