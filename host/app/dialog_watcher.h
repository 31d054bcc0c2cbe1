#pragma once

#include <QDialog>
#include <functional>

namespace torvix {

/// Stands in for the user: while it exists, `answer` is called for each dialog that opens, from within
/// that dialog's event loop. `answer` must not raise.
class DialogWatcher : public QObject {
public:
    explicit DialogWatcher(std::function<void(QDialog&)> answer);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(QDialog&)> answer_;
};

}  // namespace torvix
