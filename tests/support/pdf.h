#pragma once

#include <QStringList>

#include "tests/support/helpers.h"

namespace torvix {

struct ProgramResult {
    int exitCode;
    QString output, errors;
};

ProgramResult runProgram(const QString& program, const QStringList& arguments);
/// The host program, with no display and in Colombian Spanish unless `arguments` say otherwise.
ProgramResult runHost(const QStringList& arguments);

/// The lines of each page as another program reads them, with runs of blanks made one.
QList<QStringList> pdfPages(const QString& path);
QStringList pdfLines(const QString& path);

/// Exports from the preview as a user would, through the button or menu item of that name.
void exportFrom(QDialog& preview, User& user, const QString& path, const char* action = "QuickExport");

}  // namespace torvix
