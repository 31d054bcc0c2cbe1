#include "platform/ui/dialog.h"

#include <QScreen>

namespace torvix {

FixedDialog::FixedDialog(const QString& name, const QString& caption, QSize clientSize)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(name);
    setWindowTitle(caption);
    setFixedSize(clientSize);
}

void FixedDialog::showEvent(QShowEvent* event) {
    move(screen()->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}

}  // namespace torvix
