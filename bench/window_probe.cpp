/*
 * Runs a listing in this process and takes its timings from the dialogs that appear on the way.
 * The first kind of progress window triggers the jump in the grid and starts a 10 ms heartbeat,
 * whose longest gap is the freeze; the second triggers the jump in the preview.
 */
#include "bench/window_probe.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTimer>

#include "host/app/dialog_watcher.h"
#include "host/app/unattended_run.h"

namespace torvix {
namespace {

// Setting the scroll bar merely schedules a repaint; grab() paints at once, so the drawing falls
// within the time. Gives -1 when no scroll area has the name.
qint64 timeJumpIn(const char* name) {
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* view = qobject_cast<QAbstractScrollArea*>(widget); view && view->objectName() == name) {
            QElapsedTimer clock;
            clock.start();
            view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum() / 2);
            view->viewport()->grab();
            return clock.elapsed();
        }
    }
    return -1;
}

}  // namespace

WindowDelays probeWindows(const ListingRequest& request) {
    WindowDelays delays;
    QElapsedTimer sinceLastBeat;
    QTimer heartbeat;
    QObject::connect(&heartbeat, &QTimer::timeout,
                     [&] { delays.longestFreeze = std::max(delays.longestFreeze, sinceLastBeat.restart()); });

    // By the walk the list is loaded, and by the last progress window, the export's, the preview is up.
    const DialogWatcher watcher([&](QDialog& dialog) {
        if (dialog.objectName() == "FrmProgress") {
            delays.gridJump = timeJumpIn("DBGFrm");
            // Started after the grid jump, so that the jump does not count as a freeze.
            sinceLastBeat.start();
            heartbeat.start(10);
        } else if (dialog.objectName() == "ReportProgress") {
            delays.previewJump = timeJumpIn("Pages");
        }
    });
    if (!runUnattended(request))
        throw Error("The listing failed");
    return delays;
}

}  // namespace torvix
