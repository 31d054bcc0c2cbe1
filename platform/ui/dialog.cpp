/*
 * Provides fixed-size dialogs and a modal call that records, in one flag for the whole process,
 * that a dialog is being waited for.
 */
#include "platform/ui/dialog.h"

#include <QScopedValueRollback>
#include <QScreen>

namespace torvix {
namespace {

bool waitingForDialog = false;

}  // namespace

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

int showModal(QDialog& dialog) {
    // Restores the former value rather than false, so a nested dialog that closes leaves the flag
    // set for the outer one.
    const QScopedValueRollback waiting(waitingForDialog, true);
    return dialog.exec();
}

bool isWaitingForDialog() {
    return waitingForDialog;
}

}  // namespace torvix
