#pragma once

#include "host/app/report_module.h"

namespace torvix {

/// The host's window. It loads the module, is filled by the report form, and unloads when it goes.
class TaskWindow : public QWidget {
public:
    TaskWindow();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    ReportModule module_;
};

}  // namespace torvix
