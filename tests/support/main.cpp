#include <gtest/gtest.h>

#include <QApplication>

#include "platform/core/user_locale.h"
#include "platform/ui/application.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // No test may reach a printer of the machine it runs on.
    qputenv("CUPS_SERVER", qEnvironmentVariable("TORVIX_TEST_CUPS", "/nonexistent").toUtf8());
    const QApplication application(argc, argv);
    torvix::Application.initialize("Torvix");
    torvix::setUserLocale(QLocale("es_CO"));
    return RUN_ALL_TESTS();
}
