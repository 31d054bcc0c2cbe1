#pragma once

#include "platform/reporting/drawing.h"

namespace torvix {

/// Where a band's objects get their content at the moment the band prints.
class BandContent {
public:
    virtual QString textOf(const TfrxMemoView& memo) = 0;
    virtual QImage imageOf(const TfrxPictureView& picture) = 0;
    virtual bool isOddRow() const = 0;

protected:
    ~BandContent() = default;
};

/// Draws the band at the given width, growing and shifting its memos. Memos that shift must come
/// after those that push them.
Strip layOutBand(const TfrxBand& band, double width, BandContent& content, TypefaceSet& typefaces);

}  // namespace torvix
