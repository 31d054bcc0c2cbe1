/*
 * Runs other programs to their end and turns what they print into values a test can compare. The
 * PDF reader uses the same runner as the host program, and the flat list of lines is built from
 * the pages. The runner raises when a program does not end normally, but hands a nonzero exit code
 * back for the caller to judge.
 */
#include "tests/support/pdf.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QProcess>

namespace torvix {

ProgramResult runProgram(const QString& program, const QStringList& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The test process sets QT_QPA_PLATFORM for itself; a child must not inherit it or find the
    // desktop's display.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    environment.insert("LC_ALL", "C.UTF-8");
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // Covers a program that cannot start, one that crashes and one still running after 100
    // seconds.
    if (!process.waitForFinished(100'000) || process.exitStatus() != QProcess::NormalExit)
        throw Error(program + ": " + process.errorString() + '\n' + process.readAllStandardError());
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

ProgramResult runHost(const QStringList& arguments) {
    return runProgram(QCoreApplication::applicationDirPath() + "/torvix-host", arguments);
}

QList<QStringList> pdfPages(const QString& path) {
    const ProgramResult result = runProgram("pdftotext", {"-layout", path, "-"});
    if (result.exitCode != 0 || !result.errors.isEmpty())
        throw Error(result.errors);
    QList<QStringList> pages;
    // pdftotext ends each page with a form feed, so the last part of the split is empty and must
    // be skipped.
    for (const QString& page : result.output.split('\f', Qt::SkipEmptyParts)) {
        QStringList& lines = pages.emplace_back();
        for (const QString& line : page.split('\n'))
            lines << line.simplified();
        lines.removeAll("");
    }
    return pages;
}

QStringList pdfLines(const QString& path) {
    QStringList lines;
    for (const QStringList& page : pdfPages(path))
        lines << page;
    return lines;
}

void exportFrom(QDialog& preview, User& user, const QString& path, const char* action) {
    // Has to be in place before the trigger below; it keeps its own copy of the path because it
    // stays in `user.on` after this call.
    user.on["QFileDialog"] = [path](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("fileNameEdit")->setText(path);
        dialog.accept();
    };
    preview.findChild<QAction*>(action)->trigger();
}

}  // namespace torvix
