#pragma once

#include <QGroupBox>

namespace torvix {

/// A group box with its caption on the frame. The style's own puts it above, which takes more height
/// than the stored designs leave.
class TGroupBox : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace torvix
