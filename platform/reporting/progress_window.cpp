/*
 * Appears on construction and moves its bar on by one with each step(), letting the application
 * stay responsive meanwhile.
 */
#include "platform/reporting/progress_window.h"

#include <QLabel>

#include "platform/ui/application.h"
#include "platform/ui/design.h"

namespace torvix {

ProgressWindow::ProgressWindow(const QString& activity, int steps)
    : FixedDialog("ReportProgress", Application.title(), {320, 66}),
      bar_(place<QProgressBar>(this, "Bar", {12, 34, 296, 18})) {
    place<QLabel>(this, "Activity", {12, 12, 296, 16}, activity);
    // With a maximum of 0, Qt would show a busy indicator instead of progress.
    bar_->setMaximum(std::max(steps, 1));
    setModal(true);
    show();
}

void ProgressWindow::step() {
    ++done_;
    keepResponsive([this] { bar_->setValue(done_); });
}

}  // namespace torvix
