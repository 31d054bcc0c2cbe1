/*
 * Filters the application's events for dialogs being shown and answers each from a zero timer,
 * once control returns to an event loop. The dialog may be gone by then, hence QPointer and the
 * visibility test.
 */
#include "host/app/dialog_watcher.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

namespace torvix {

DialogWatcher::DialogWatcher(std::function<void(QDialog&)> answer) : answer_(std::move(answer)) {
    QCoreApplication::instance()->installEventFilter(this);
}

bool DialogWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && !event->spontaneous()) {
        if (const QPointer dialog = qobject_cast<QDialog*>(watched)) {
            QTimer::singleShot(0, this, [this, dialog] {
                if (dialog && dialog->isVisible())
                    answer_(*dialog);
            });
        }
    }
    return false;
}

}  // namespace torvix
