#pragma once

#include <optional>

#include "platform/reporting/drawing.h"

namespace torvix {

/// Stacks strips onto pages. It knows nothing of data or painting.
class PageBreaker {
public:
    /// What every page carries above and below its body.
    struct Furniture {
        std::vector<Strip> top;
        Strip bottom;
    };

    /// `furnish` is called once for each page, with its number, as the page begins.
    PageBreaker(double pageHeight, std::function<Furniture(int)> furnish);

    void place(const Strip& strip, bool maySplit);
    /// Places a heading together with the next strip, so that it is never the last thing on a page.
    void placeWithNext(Strip heading);
    /// Goes on at the top of a page, which may be this one if its body is empty.
    void startFreshPage();

    std::vector<Drawing> finish();

private:
    void beginPage();
    void endPage();
    void placeWaitingHeading();
    void put(const Strip& strip, double from, double to);
    double room() const;

    double pageHeight_;
    std::function<Furniture(int)> furnish_;
    std::vector<Drawing> pages_;
    Strip footer_;
    std::optional<Strip> heading_;
    double top_ = 0;
    bool bodyIsEmpty_ = true;
};

}  // namespace torvix
