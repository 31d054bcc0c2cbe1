#pragma once

#include <QDialog>

#include "platform/reporting/exports.h"
#include "platform/reporting/page_view.h"

class QToolBar;

namespace torvix {

/// Shows prepared pages, and prints and exports them.
class PreviewWindow : public QDialog {
public:
    /// Quick export uses the first of `formats`, of which there must be one at least.
    PreviewWindow(PreparedReport& report, const std::vector<const ExportFormat*>& formats);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QAction* addButton(const char* name, const QString& caption, const QKeySequence& keys,
                       std::function<void()> handler);
    void addOutputButtons(const std::vector<const ExportFormat*>& formats);
    void addZoom();
    void addNavigator();
    void addFinder();
    void exportAs(const ExportFormat& format);

    PreparedReport& report_;
    QToolBar* toolBar_;
    PageView* view_;
};

}  // namespace torvix
