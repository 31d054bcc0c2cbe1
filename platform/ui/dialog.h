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

}  // namespace torvix
