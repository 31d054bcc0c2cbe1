/*
 * Turns exceptions from handlers into message boxes, so that none reaches Qt's event loop.
 */
#include "platform/ui/handlers.h"

#include "platform/ui/application.h"

namespace torvix {

bool guarded(const std::function<void()>& action) {
    QString message;
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        // The text is copied because the exception is gone by the time the box is shown, after the
        // handler has ended.
        message = error.what();
    } catch (...) {
        message = "Error desconocido";
    }
    showError(message);
    return false;
}

void onClick(QAbstractButton* button, std::function<void()> handler) {
    QObject::connect(button, &QAbstractButton::clicked, button, [handler] { guarded(handler); });
}

void onClick(QAction* item, std::function<void()> handler) {
    QObject::connect(item, &QAction::triggered, item, [handler] { guarded(handler); });
}

}  // namespace torvix
