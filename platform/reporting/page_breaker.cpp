/*
 * Stacks strips downwards on the current page and begins a new one when the next strip does not
 * fit above the footer. put() advances top_, the height already used, which room() subtracts
 * together with the footer's height. A heading waits in heading_ until the next place(),
 * startFreshPage() or finish() puts it down. finish() moves the pages out, so it must be the last
 * call.
 */
#include "platform/reporting/page_breaker.h"

#include "platform/core/errors.h"

namespace torvix {
namespace {

constexpr double kTolerance = 0.001;
/// A part of a split strip is at least this high, so that its top margin is not left on its own.
constexpr double kLeastPart = 4;

[[noreturn]] void doesNotFit() {
    throw Error("El contenido del reporte no cabe en la página.");
}

}  // namespace

PageBreaker::PageBreaker(double pageHeight, std::function<Furniture(int)> furnish)
    : pageHeight_(pageHeight), furnish_(std::move(furnish)) {
    beginPage();
}

void PageBreaker::place(const Strip& strip, bool maySplit) {
    // A strip that may split needs only its least part here: below a waiting heading of 10, 14
    // must be free, even if the strip is 500 high.
    const double needed = (heading_ ? heading_->height : 0) + (maySplit ? kLeastPart : strip.height);
    if (needed > room() && !bodyIsEmpty_)
        beginPage();
    if (needed > room())
        doesNotFit();
    if (heading_)
        put(*heading_, 0, heading_->height);
    heading_.reset();

    double from = 0;
    while (strip.height - from > room()) {
        const double cut = strip.drawing.cutAtOrAbove(from + room());
        // Too small a part is left for the next page. On an empty body that would repeat for ever,
        // so it raises.
        if (cut - from >= kLeastPart) {
            put(strip, from, cut);
            from = cut;
        } else if (bodyIsEmpty_) {
            doesNotFit();
        }
        beginPage();
    }
    put(strip, from, strip.height);
}

void PageBreaker::placeWithNext(Strip heading) {
    placeWaitingHeading();
    heading_ = std::move(heading);
}

void PageBreaker::startFreshPage() {
    placeWaitingHeading();
    if (!bodyIsEmpty_)
        beginPage();
}

std::vector<Drawing> PageBreaker::finish() {
    placeWaitingHeading();
    endPage();
    return std::move(pages_);
}

void PageBreaker::beginPage() {
    if (!pages_.empty())
        endPage();
    pages_.emplace_back();
    Furniture furniture = furnish_(int(pages_.size()));
    footer_ = std::move(furniture.bottom);
    top_ = 0;
    for (const Strip& strip : furniture.top)
        put(strip, 0, strip.height);
    if (room() < 0)
        doesNotFit();
    // Must come after the loop, as put() has cleared the flag for the top furniture.
    bodyIsEmpty_ = true;
}

void PageBreaker::endPage() {
    pages_.back().addSlice(footer_.drawing, 0, footer_.height, pageHeight_ - footer_.height);
    pages_.back().squeeze();
}

void PageBreaker::placeWaitingHeading() {
    // An empty strip has no height, so only the heading takes up room.
    if (heading_)
        place({}, false);
}

void PageBreaker::put(const Strip& strip, double from, double to) {
    pages_.back().addSlice(strip.drawing, from, to, top_);
    top_ += to - from;
    bodyIsEmpty_ = false;
}

double PageBreaker::room() const {
    return pageHeight_ - footer_.height - top_ + kTolerance;
}

}  // namespace torvix
