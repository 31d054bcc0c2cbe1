#pragma once

#include "platform/reporting/prepared_report.h"

class QPagedPaintDevice;

// Whatever needs a printer raises when there is none, or when the job is not taken.

namespace torvix {

/// Paints every page at true size on a device whose origin is the paper's corner, showing progress.
void paintAllPages(const PreparedReport& report, QPagedPaintDevice& device, const QString& activity);

void printOnDefaultPrinter(const PreparedReport& report);
/// Lets the user choose printer, pages and copies first.
void printWithDialog(const PreparedReport& report, QWidget* parent);
/// Lets the user choose the paper and margins on which the pages are shown, printed and exported.
void setUpPage(PreparedReport& report, QWidget* parent);

/// Lets the user choose which printer is the default until the application ends.
class TPrinterSetupDialog {
public:
    void execute() const;
};

}  // namespace torvix
