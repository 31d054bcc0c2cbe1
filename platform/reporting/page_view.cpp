/*
 * Lays the report's pages out in one column and turns scroll positions into pages and back. The
 * layout is not stored: pageRect() works it out from the zoom, the paper and the scroll bars, and
 * painting and match marking both start from it. After a change of zoom or paper, the scroll bars'
 * ranges must be set again, which relayOut() does along with a repaint. The report is held by
 * reference and must outlive the view.
 */
#include "platform/reporting/page_view.h"

#include <QPainter>
#include <QScrollBar>

namespace torvix {
namespace {

constexpr int kGap = 12;

}  // namespace

PageView::PageView(const PreparedReport& report, QWidget* parent)
    : QAbstractScrollArea(parent), report_(report) {
    horizontalScrollBar()->setSingleStep(40);
    verticalScrollBar()->setSingleStep(40);
    updateScrollBars();
}

double PageView::pixelsPerMillimetre() const {
    return zoom_ * logicalDpiX() / 25.4;
}

QSize PageView::pageSize() const {
    return (report_.sheetSize() * pixelsPerMillimetre()).toSize();
}

int PageView::pageStride() const {
    return pageSize().height() + kGap;
}

QRect PageView::pageRect(int index) const {
    const int left = std::max((viewport()->width() - pageSize().width()) / 2, kGap);
    const QPoint scrolled(horizontalScrollBar()->value(), verticalScrollBar()->value());
    return {QPoint(left, kGap + index * pageStride()) - scrolled, pageSize()};
}

int PageView::currentPage() const {
    // The current page is the one at a line halfway down the view, or half a stride down if that
    // is less. With a stride of 1000 and a view 600 high, the line is at 300, so the second page
    // becomes current at a scroll value of 700.
    const int readingLine = std::min(viewport()->height(), pageStride()) / 2;
    return std::min((verticalScrollBar()->value() + readingLine) / pageStride(), report_.pageCount() - 1);
}

void PageView::goToPage(int index) {
    // Callers may ask for one page too far: -1 becomes 0, and the page count becomes the last
    // page.
    verticalScrollBar()->setValue(std::clamp(index, 0, report_.pageCount() - 1) * pageStride());
}

void PageView::setZoom(double zoom) {
    // Measured in strides before zoom_ changes, since pageStride() depends on it. A view that was
    // 1.5 pages down is still 1.5 pages down afterwards.
    const double pagesScrolled = double(verticalScrollBar()->value()) / pageStride();
    zoom_ = zoom;
    relayOut();
    verticalScrollBar()->setValue(qRound(pagesScrolled * pageStride()));
}

void PageView::relayOut() {
    updateScrollBars();
    viewport()->update();
}

void PageView::updateScrollBars() {
    const QSize view = viewport()->size();
    horizontalScrollBar()->setPageStep(view.width());
    horizontalScrollBar()->setMaximum(std::max(pageSize().width() + 2 * kGap - view.width(), 0));
    // Even a last page that is smaller than the view can be brought to its top.
    const int belowLastTop = std::max(pageStride() + kGap - view.height(), 0);
    verticalScrollBar()->setPageStep(view.height());
    // With 3 pages, a stride of 1000 and a view 600 high, this is 2000 + 412, which shows the gap
    // below the last page at the view's lower edge.
    verticalScrollBar()->setMaximum((report_.pageCount() - 1) * pageStride() + belowLastTop);
}

bool PageView::findNext(const QString& text) {
    // The same text goes on from the last match. Another text starts at the current page with
    // ordinal -1, which the next line raises to 0.
    Match next = text == match_.text ? match_ : Match{text, currentPage()};
    ++next.ordinal;
    match_ = {};
    viewport()->update();
    // One try more than there are pages, because the starting page may have matches before the
    // starting ordinal. They are reached last, so a sole match is found again.
    for (int tried = 0; tried <= report_.pageCount(); ++tried) {
        if (next.ordinal < std::ssize(report_.find(next.page, text))) {
            match_ = next;
            goToPage(match_.page);
            // goToPage() has brought the page to its top. Only a match that is still not wholly in
            // view is scrolled to the centre.
            if (const QRect place = matchRect().toRect(); !viewport()->rect().contains(place)) {
                const QPoint offCentre = place.center() - viewport()->rect().center();
                horizontalScrollBar()->setValue(horizontalScrollBar()->value() + offCentre.x());
                verticalScrollBar()->setValue(verticalScrollBar()->value() + offCentre.y());
            }
            return true;
        }
        next = {text, (next.page + 1) % report_.pageCount(), 0};
    }
    return false;
}

QRectF PageView::matchRect() const {
    const QRectF place = report_.find(match_.page, match_.text).at(match_.ordinal);
    const double scale = pixelsPerMillimetre();
    return {pageRect(match_.page).topLeft() + place.topLeft() * scale, place.size() * scale};
}

void PageView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), QColor(128, 128, 128));
    for (int page = verticalScrollBar()->value() / pageStride();
         page < report_.pageCount() && pageRect(page).top() < viewport()->height(); ++page) {
        painter.fillRect(pageRect(page), Qt::white);
        painter.translate(pageRect(page).topLeft());
        report_.paintPage(painter, page, pixelsPerMillimetre());
        painter.resetTransform();
    }
    if (match_.ordinal >= 0)
        painter.fillRect(matchRect(), QColor(0, 120, 255, 80));
}

void PageView::resizeEvent(QResizeEvent*) {
    updateScrollBars();
}

void PageView::scrollContentsBy(int, int) {
    viewport()->update();
    if (onScroll)
        onScroll();
}

}  // namespace torvix
