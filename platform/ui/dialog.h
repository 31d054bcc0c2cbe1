#pragma once

#include <QDialog>

namespace torvix {

/// A dialog of fixed size with a title and no border icons, centred on the screen.
class FixedDialog : public QDialog {
public:
    FixedDialog(const QString& name, const QString& caption, QSize clientSize);

protected:
    void showEvent(QShowEvent* event) override;
};

/// Shows the dialog, waits for it, and returns its result. Events go on meanwhile, so whatever would free
/// the dialog's caller must first ask `isWaitingForDialog`.
int showModal(QDialog& dialog);
bool isWaitingForDialog();

}  // namespace torvix
