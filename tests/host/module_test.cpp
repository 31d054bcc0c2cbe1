/*
 * Checks the report module from outside, as a shared library: its exported symbols, the identity
 * it tells before any load, and its life inside a TaskWindow. Host fills the payroll and answers
 * dialogs by name through user, so presses on the form's buttons run the path from data to preview
 * without a person.
 */
#include <QAbstractButton>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QTableView>

#include "host/app/task_window.h"
#include "report/entry/entry_points.h"
#include "tests/support/pdf.h"
#include "tests/support/test_database.h"

namespace torvix {
namespace {

QString modulePath() {
    return QCoreApplication::applicationDirPath() + "/CBelvoro.vbzq";
}

void press(const QWidget& window, const char* button) {
    window.findChild<QAbstractButton*>(button)->click();
}

TEST(Module, ExportsItsTwelveEntryPointsAndIsNotLinkedIntoTheHost) {
    // nm sorts by name, so the whole list compares as one string, and one export more or fewer
    // fails.
    EXPECT_EQ(
        runProgram("nm", {"--dynamic", "--defined-only", "--format=just-symbols", modulePath()})
            .output.simplified(),
        "CambiarAltura CambiarTamano CambiarTamanoW QOpLoadDll QOpLoadDllW QOpUnLoadDll getServerGuidNet "
        "getServerGuidNetW getServerNameNet getServerNameNetW getServerPublicT getServerPublicTW");
    // readelf -d names the libraries that the program needs at start; the module must not be among
    // them.
    const QString needs =
        runProgram("readelf", {"-d", QCoreApplication::applicationDirPath() + "/torvix-host"}).output;
    EXPECT_THAT(needs, testing::AllOf(Mentions("libhost_packages"), Not(Mentions("CBelvoro"))));
}

TEST(Module, TellsItsServersIdentityInBothFormsBeforeAnyLoad) {
    const std::pair<QByteArray, const char*> cases[] = {
        {"getServerGuidNet", R"(^\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\}$)"},
        {"getServerNameNet", R"(^QBelvoroBD\.QBelvoro$)"},
        {"getServerPublicT", "^[0-9a-f]{16}$"},
    };
    QLibrary module(modulePath());
    BSTR owned = nullptr;
    for (const auto& [name, form] : cases) {
        const char16_t* constant = nullptr;
        // All three getters are called through the type of the first, so they must share its
        // signature. The same string variable passes from call to call and is freed once, after
        // the loop.
        reinterpret_cast<decltype(&getServerGuidNet)>(module.resolve(name))(&owned);
        reinterpret_cast<decltype(&getServerGuidNetW)>(module.resolve(name + 'W'))(&constant);
        EXPECT_TRUE(copyWideString(owned).contains(QRegularExpression(form))) << copyWideString(owned);
        EXPECT_EQ(copyWideString(owned), QString::fromUtf16(constant));
    }
    freeWideString(owned);
}

struct Host : testing::Test {
    Host() {
        database.addPayroll();
        // FrmMenu is modal, so without this answer a run would wait in it.
        user.on["FrmMenu"] = [](QDialog& options) { press(options, "BitBtnAceptar"); };
    }

    TestDatabase database;
    User user;
};

TEST_F(Host, LoadsShowsResizesAndUnloadsTheModuleAgainAndAgain) {
    int previews = 0;
    user.on["Preview"] = [&](QDialog&) { ++previews; };
    for (int load = 1; load <= 5; ++load) {
        {
            TaskWindow window;
            window.show();
            // Another height each time, 501 to 505, so the form has to follow a real change.
            window.resize(800, 500 + load);
            QCoreApplication::processEvents();
            const QWidget* form = window.findChild<QWidget*>("FrmBelvoro");
            ASSERT_TRUE(form && form->isVisible());
            EXPECT_EQ(form->size(), window.size());
            press(window, "BtnDatos");
            EXPECT_EQ(window.findChild<QTableView*>("DBGFrm")->model()->rowCount(), 2);
            press(window, "BitBtnPrelimin");
        }
        // The window is destroyed by now, and the data module must be gone with it.
        EXPECT_EQ(Application.findComponent("DtmBelvoro"), nullptr);
        // Resizing and unloading must also be harmless with nothing loaded.
        ReportModule unloaded;
        unloaded.resize({1, 1});
        unloaded.unload();
    }
    EXPECT_EQ(previews, 5);
    EXPECT_THAT(user.messages, IsEmpty());
}

TEST_F(Host, ClosingWaitsForTheRun) {
    TaskWindow window;
    window.show();
    bool previewed = false;
    // The close comes in mid-run; the window must still be visible at the preview and go once the
    // waiting events are handled.
    user.on["FrmProgress"] = [&](QDialog&) { window.close(); };
    user.on["Preview"] = [&](QDialog&) { previewed = window.isVisible(); };
    press(window, "BtnDatos");
    press(window, "BitBtnPrelimin");
    EXPECT_TRUE(previewed);
    QCoreApplication::processEvents();
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace torvix
