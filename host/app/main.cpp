#include <QApplication>
#include <QTemporaryDir>
#include <iostream>

#include "host/app/command_line.h"
#include "host/app/sample_database.h"
#include "host/app/settings.h"
#include "host/app/task_window.h"
#include "host/app/unattended_run.h"
#include "host/packages/installation.h"
#include "platform/core/files.h"
#include "platform/core/user_locale.h"
#include "platform/ui/handlers.h"

using namespace torvix;

namespace {

enum ExitCode { kSuccess = 0, kFailure = 1, kBadUsage = 2 };

bool hasDisplay() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

/// An unattended run shows its windows only if a Qt platform was asked for and there is a display.
void choosePlatform(const CommandLine& command) {
    const bool platformAskedFor = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    if (!command.listing && !command.wantsHelp) {
        if (!hasDisplay() && !platformAskedFor)
            throw UsageError("No hay pantalla. Use --pdf para generar el listado sin ventanas.");
    } else if (!hasDisplay() || !platformAskedFor) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

/// Standard error is for the module's messages, not for Qt's remarks on running without a desktop.
void reportQtMessage(QtMsgType, const QMessageLogContext&, const QString& text) {
    if (!text.startsWith("This plugin does not support") && !text.contains("XDG_RUNTIME_DIR"))
        std::cerr << text.toStdString() << '\n';
}

/// The sample database is made anew in `sampleFolder` each time, so it is always of the current month.
void applySettings(const CommandLine& command, std::optional<QTemporaryDir>& sampleFolder) {
    setUserLocale(command.locale.value_or(QLocale::system()));
    if (!command.configFile.isEmpty())
        return useConfigFile(command.configFile);
    if (!command.databaseFile.isEmpty())
        return useSqliteFile(command.databaseFile);

    useSqliteFile(sampleFolder.emplace().filePath("ejemplo.sqlite"));
    replaceFile(gInstallation.database.DATABASE, {});
    TADConnection sample(nullptr, "Sample", gInstallation.database);
    createSchema(sample);
    addSampleData(sample);
}

ExitCode run(const CommandLine& command) {
    if (command.wantsHelp) {
        std::cout << helpText().toStdString();
        return kSuccess;
    }
    std::optional<QTemporaryDir> sampleFolder;
    if (command.listing) {
        applySettings(command, sampleFolder);
        return runUnattended(*command.listing) ? kSuccess : kFailure;
    }
    const bool succeeded = guarded([&] {
        applySettings(command, sampleFolder);
        TaskWindow window;
        window.show();
        QApplication::exec();
    });
    return succeeded ? kSuccess : kFailure;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const CommandLine command = parseCommandLine(QStringList(argv, argv + argc));
        choosePlatform(command);
        qInstallMessageHandler(reportQtMessage);
        int ownArguments = 1;  // none of the options is Qt's
        const QApplication application(ownArguments, argv);
        QApplication::setApplicationVersion(TORVIX_VERSION);
        Application.initialize("Torvix");
        return run(command);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return dynamic_cast<const UsageError*>(&error) ? kBadUsage : kFailure;
    }
}
