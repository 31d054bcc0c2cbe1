#pragma once

#include <QAbstractScrollArea>

#include "platform/reporting/prepared_report.h"

namespace torvix {

/// The pages one below the other. Only those in view are painted.
class PageView : public QAbstractScrollArea {
public:
    PageView(const PreparedReport& report, QWidget* parent);

    /// Runs when scrolling may have brought another page into view.
    std::function<void()> onScroll;

    /// From 0.
    int currentPage() const;
    void goToPage(int index);
    /// 1 is true size.
    void setZoom(double zoom);
    /// To be called after the report's paper changed.
    void relayOut();

    /// Marks and shows the next occurrence, going round after the last; false when there is none.
    bool findNext(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    struct Match {
        QString text;
        int page = 0;
        int ordinal = -1;  // among those of the page
    };

    double pixelsPerMillimetre() const;
    QSize pageSize() const;
    int pageStride() const;
    QRect pageRect(int index) const;
    QRectF matchRect() const;
    void updateScrollBars();

    const PreparedReport& report_;
    double zoom_ = 1;
    Match match_;
};

}  // namespace torvix
