/*
 * Checks what a listing does when the database server stops in the middle of it, and what the host
 * program does with a wrong password. Both outage tests stop the server from a callback during the
 * run and then share one check: an empty listing with a message, a restart, and a complete
 * listing. `stopped` lets the callback act just once, or the second run would lose its server too.
 */
#include <QScopeGuard>

#include "host/packages/installation.h"
#include "tests/report/loaded_module.h"

namespace torvix {
namespace {

/// Needs TORVIX_TEST_SERVER: a program that takes "start" and "stop".
struct Outage : LoadedModule {
    static void server(const QString& command) {
        const ProgramResult result = runProgram(qEnvironmentVariable("TORVIX_TEST_SERVER"), {command});
        ASSERT_EQ(result.exitCode, 0) << result.errors;
    }

    void expectAMessageAndThenAGoodRun() {
        EXPECT_THAT(listing(), IsEmpty());
        EXPECT_THAT(user.messages, Contains(Mentions("Se perdió la conexión con la base de datos")));
        EXPECT_THAT(user.messages, Not(Contains(Mentions(gInstallation.database.PASSWORD))));

        server("start");
        // Drops the messages of the failed run, so the last expectation judges the good run alone.
        user.messages.clear();
        EXPECT_THAT(listing(), Contains(Mentions("TOTALES 3.000.000,50 119.000,00")));
        EXPECT_THAT(user.messages, IsEmpty());
    }

    bool stopped = false;
};

TEST_F(Outage, DuringTheWalk) {
    user.on["FrmProgress"] = [this](QDialog&) {
        if (!std::exchange(stopped, true))
            server("stop");
    };
    expectAMessageAndThenAGoodRun();
}

TEST_F(Outage, BetweenTwoContractsOfTheListing) {
    DtmBelvoro->frxBelvoro.OnUserFunction = [this](const QString& name, const Variant& parameters) {
        // The regular function runs first, so this contract's detail is done and the outage falls
        // on what comes after it.
        const Variant result = DtmBelvoro->frxBelvoroUserFunction(name, parameters);
        if (name == "ImprimirDetalle" && !std::exchange(stopped, true))
            server("stop");
        return result;
    };
    expectAMessageAndThenAGoodRun();
}

TEST_F(Outage, AWrongPasswordIsToldWithoutBeingShown) {
    // The old password is captured here, before the next line replaces it, and is put back however
    // the test ends, since later tests share this environment.
    const auto restore =
        qScopeGuard([right = qgetenv("TORVIX_DB_PASSWORD")] { qputenv("TORVIX_DB_PASSWORD", right); });
    // The host is a child process and gets this value through the environment that runProgram
    // passes on.
    qputenv("TORVIX_DB_PASSWORD", "not;the}one");
    const ProgramResult result = runHost(database.hostOptions() + QStringList{"--pdf", pdf});
    EXPECT_EQ(result.exitCode, 1);
    // Looks for the part before the brace only, so a message that cuts the password off there
    // fails as well.
    EXPECT_THAT(result.errors,
                testing::AllOf(Mentions("password authentication failed"), Not(Mentions("not;the"))));
    EXPECT_FALSE(QFile::exists(pdf));
}

}  // namespace
}  // namespace torvix
