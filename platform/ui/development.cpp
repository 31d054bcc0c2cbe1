/*
 * Answers two questions about the running process: whether a tracer is attached to it, and whether
 * a given window exists.
 */
#include "platform/ui/development.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QWidget>

namespace torvix {

bool isDebuggerAttached() {
    // Linux reports a TracerPid of 0 when nothing traces the process. If the file can't be opened,
    // the answer is false.
    QFile status("/proc/self/status");
    return status.open(QIODevice::ReadOnly) &&
           QString(status.readAll()).contains(QRegularExpression(R"(TracerPid:\s*[1-9])"));
}

bool windowExists(const QString& className, const std::optional<QString>& title) {
    return std::ranges::any_of(QApplication::topLevelWidgets(), [&](const QWidget* window) {
        return (window->metaObject()->className() == className || window->objectName() == className) &&
               (!title || window->windowTitle() == *title);
    });
}

}  // namespace torvix
