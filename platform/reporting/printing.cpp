#include "platform/reporting/printing.h"

#include <QInputDialog>
#include <QLibrary>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/core/errors.h"
#include "platform/reporting/progress_window.h"
#include "platform/ui/application.h"
#include "platform/ui/dialog.h"

namespace torvix {
namespace {

QString chosenPrinter;

/// The user's choice, else the system's default, else the first there is.
QPrinterInfo defaultPrinter() {
    const QStringList names = QPrinterInfo::availablePrinterNames();
    for (const QString& name : {chosenPrinter, QPrinterInfo::defaultPrinterName(), names.value(0)}) {
        if (const QPrinterInfo printer = QPrinterInfo::printerInfo(name);
            names.contains(name) && !printer.isNull())
            return printer;
    }
    throw Error("No hay ninguna impresora instalada.");
}

void fitTo(QPrinter& printer, const PreparedReport& report) {
    printer.setDocName(report.title());
    printer.setFullPage(true);
    printer.setPageSize(report.sheet().pageSize());
    printer.setPageOrientation(report.sheet().orientation());
}

/// Qt hands the job to the CUPS library and ignores the answer, so the library is asked for it.
void checkJobWasTaken() {
    constexpr int kFirstErrorStatus = 0x400;
    const auto status = reinterpret_cast<int (*)()>(QLibrary::resolve("cups", 2, "cupsLastError"));
    const auto reason =
        reinterpret_cast<const char* (*)()>(QLibrary::resolve("cups", 2, "cupsLastErrorString"));
    if (status && reason && status() >= kFirstErrorStatus)
        throw Error(QString("La impresora no aceptó el reporte: ") + reason());
}

/// Qt leaves the dialog's reverse order to the application. It is passed on to the print server, which
/// must pick the page range first.
void passOnPageOrder(QPrinter& printer) {
    const auto cupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);
    if (printer.pageOrder() == QPrinter::LastPageFirst) {
        const QStringList options = printer.printEngine()->property(cupsOptions).toStringList();
        printer.printEngine()->setProperty(cupsOptions, options + QStringList{"outputorder", "reverse"});
    }
}

void print(const PreparedReport& report, QPrinter& printer) {
    passOnPageOrder(printer);
    paintAllPages(report, printer, "Imprimiendo el reporte ...");
    checkJobWasTaken();
}

}  // namespace

void paintAllPages(const PreparedReport& report, QPagedPaintDevice& device, const QString& activity) {
    ProgressWindow progress(activity, report.pageCount());
    QPainter painter;
    bool succeeded = painter.begin(&device);
    for (int page = 0; succeeded && page < report.pageCount(); ++page) {
        succeeded = page == 0 || device.newPage();
        report.paintPage(painter, page, device.logicalDpiX() / 25.4);
        progress.step();
    }
    if (!succeeded || !painter.end())
        throw Error("No se pudieron escribir las páginas del reporte.");
}

void printOnDefaultPrinter(const PreparedReport& report) {
    QPrinter printer(defaultPrinter(), QPrinter::HighResolution);
    fitTo(printer, report);
    print(report, printer);
}

void printWithDialog(const PreparedReport& report, QWidget* parent) {
    QPrinter printer(defaultPrinter(), QPrinter::HighResolution);
    fitTo(printer, report);
    QPrintDialog dialog(&printer, parent);
    // Every page is sent; the print server picks the range that the dialog asks for.
    dialog.setOptions(QPrintDialog::PrintCollateCopies);
    if (showModal(dialog) != QDialog::Accepted)
        return;
    fitTo(printer, report);  // on other paper than the preview's, columns would fall off the edge
    print(report, printer);
}

void setUpPage(PreparedReport& report, QWidget* parent) {
    QPrinter paper;
    paper.setOutputFormat(QPrinter::PdfFormat);
    paper.setPageLayout(report.sheet());
    QPageSetupDialog dialog(&paper, parent);
    if (showModal(dialog) == QDialog::Accepted)
        report.setSheet(paper.pageLayout());
}

void TPrinterSetupDialog::execute() const {
    const QString current = defaultPrinter().printerName();
    QInputDialog dialog(Application.frontWindow());
    dialog.setWindowTitle("Configurar impresión");
    dialog.setLabelText("Impresora:");
    dialog.setComboBoxItems(QPrinterInfo::availablePrinterNames());
    dialog.setTextValue(current);
    if (showModal(dialog) == QDialog::Accepted)
        chosenPrinter = dialog.textValue();
}

}  // namespace torvix
