#pragma once

#include <QProgressBar>

#include "platform/core/responsiveness.h"
#include "platform/ui/dialog.h"

namespace torvix {

/// Shows how far a job has got for as long as it exists. It is modal and cannot be closed, so the
/// other windows repaint but take no input.
class ProgressWindow : private FixedDialog {
public:
    ProgressWindow(const QString& activity, int steps);

    void step();

private:
    void reject() override {}

    LongJob job_;
    QProgressBar* bar_;
    int done_ = 0;
};

}  // namespace torvix
