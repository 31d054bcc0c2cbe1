/*
 * Embeds the module's form in the host's window, passes size changes on to the module, and puts
 * off closing while a long job is under way.
 */
#include "host/app/task_window.h"

#include <QCloseEvent>

#include "platform/core/responsiveness.h"
#include "platform/ui/handlers.h"

namespace torvix {

TaskWindow::TaskWindow() {
    QWidget& form = module_.load(*this);
    form.setParent(this);
    setWindowTitle(form.windowTitle());
    resize(form.size());
}

void TaskWindow::resizeEvent(QResizeEvent*) {
    guarded([this] { module_.resize(size()); });
}

void TaskWindow::closeEvent(QCloseEvent* event) {
    if (!LongJob::isUnderWay())
        return;
    event->ignore();
    // The window may be destroyed before the job ends.
    LongJob::whenOver([window = QPointer(this)] {
        if (window)
            window->close();
    });
}

}  // namespace torvix
