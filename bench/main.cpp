// Times the whole unattended run against the bare loop. With a display it also times real windows.
// It prints figures and goals; it fails only when a run fails.

#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <map>

#include "bench/bare_loop.h"
#include "bench/window_probe.h"
#include "host/app/sample_database.h"
#include "host/app/settings.h"
#include "host/packages/installation.h"
#include "platform/core/files.h"
#include "platform/core/user_locale.h"
#include "platform/ui/application.h"

using namespace torvix;

namespace {

// Fills the tables from one temporary table of persons, so the script has to run on a single
// connection. The values follow from n alone, which makes the data the same at each run: for n = 1
// the id is 52007919 and the salary 1750000 + 37 * 15000 = 2305000. Account entities are 1 + n %
// 20, that is 1 to 20, the numbers inserted into nm_entid. The nm_autol rows carry the date and
// type that the bare loop selects.
constexpr const char* kContracts = R"(
INSERT INTO gn_empre VALUES (1, 'Gran Empleador S.A.', '900100200-1', 57, NULL);
INSERT INTO nm_parco VALUES (1, 701, 702, 703, 704);
INSERT INTO nm_param (cod_empr, emp_mefa, pat_mefa) VALUES (1, 4, 8.5);
CREATE TEMPORARY TABLE person AS
WITH RECURSIVE counter (n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM counter WHERE n < @count)
SELECT n, 52000000 + n * 7919 AS id, 'C-' || n AS contract, 1750000 + n * 37 % 500 * 15000 AS salary FROM counter;
INSERT INTO nm_entid SELECT 1, 'EPS', n, 0, 'Entidad de Salud ' || n, '800010001-1' FROM person WHERE n <= 20;
INSERT INTO bi_emple SELECT 1, id, 'Ana María', 'Gómez Muñoz' FROM person;
INSERT INTO nm_contr
SELECT 1, id, contract, 'A', NULL, 1, 10, 1, 1, salary, 'CG100', 1, 'N', 'TORVIX', '2017-01-05 10:30:00', 'A' FROM person;
INSERT INTO nm_cuent SELECT 1, id, contract, 'EPS', 1 + n % 20, '2015-01-01 00:00:00', NULL, NULL FROM person;
INSERT INTO nm_autol
SELECT 1, id, contract, '2017-08-31 00:00:00', 'N', 10, salary, salary * 0.04, salary * 0.085, 0, 0, 0,
       salary, salary * 0.04, salary * 0.12, 0, 0, 0, salary, salary * 0.00522, 0.522, 0 FROM person;
)";

// The schema comes before the script, whose inserts need the tables. @count becomes the bound of
// the recursive counter, so 10000 gives persons 1 to 10000.
void generate(const QString& file, int contracts) {
    useSqliteFile(file);
    replaceFile(file, {});
    TADConnection database(nullptr, "Bench", gInstallation.database);
    createSchema(database);
    runScript(database, QString(kContracts).replace("@count", QString::number(contracts)));
}

// Blocks until the host ends, with no time limit. The platform is set in a copy of the
// environment, so this process keeps its own. The host program must lie beside this one, and a
// failed start, a crash and a non-zero exit code all throw. The dates cover the month that the
// generated rows belong to.
void runHost(const QString& database, const QString& pdf, const QString& platform) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", platform);
    QProcess host;
    host.setProcessEnvironment(environment);
    host.start(QCoreApplication::applicationDirPath() + "/torvix-host",
               {"--database", database, "--locale", "es_CO", "--desde", "01/08/2017", "--hasta", "31/08/2017",
                "--fuente", "autoliquidacion", "--pdf", pdf});
    if (!host.waitForFinished(-1) || host.exitStatus() != QProcess::NormalExit || host.exitCode() != 0)
        throw Error("The host failed: " + host.readAllStandardError());
}

/// In seconds, of three runs.
double medianTime(const std::function<void()>& work) {
    // Sorting puts the median in the middle, so one slow run, such as a first one with cold file
    // caches, does not count: 3.0, 1.1 and 1.0 give 1.1. An exception from the work ends the
    // measurement.
    std::array<double, 3> seconds;
    for (double& taken : seconds) {
        QElapsedTimer clock;
        clock.start();
        work();
        taken = double(clock.nsecsElapsed()) / 1e9;
    }
    std::ranges::sort(seconds);
    return seconds[1];
}

// The system reports the largest resident size of any single child that has been waited for, not a
// sum, and the mark never falls. Linux gives it in KiB, hence the division. The bare loop runs in
// this process and so has no part in it.
double peakMebibytesOfHosts() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_maxrss) / 1024;
}

void report(const char* what, double figure, double limit) {
    std::printf("%-58s %8.2f  (at most %g%s)\n", what, figure, limit, figure <= limit ? "" : ": MISSED");
}

void measure(bool withWindows) {
    const QTemporaryDir folder;
    const QString pdf = folder.filePath("listing.pdf");
    const auto databaseOf = [&](int contracts) { return folder.filePath(QString::number(contracts)); };

    std::map<int, double> whole, bare;
    std::printf("contracts  whole run  bare loop  ratio  peak memory\n");
    // Ascending sizes matter: the memory mark never falls, so after a large run a smaller one
    // could not show its own peak.
    for (const int contracts : {1'000, 10'000, 100'000}) {
        generate(databaseOf(contracts), contracts);
        whole[contracts] = medianTime([&] { runHost(databaseOf(contracts), pdf, "offscreen"); });
        bare[contracts] = medianTime([&] { runBareLoop(databaseOf(contracts), pdf); });
        std::printf("%9d  %7.2f s  %7.2f s  %5.2f  %7.0f MiB\n", contracts, whole[contracts], bare[contracts],
                    whole[contracts] / bare[contracts], peakMebibytesOfHosts());
    }
    report("whole run / bare loop at 10,000", whole[10'000] / bare[10'000], 1.5);
    // Ten times the contracts should take ten times as long, so the ratio of the times is divided
    // by 10: 2 s and 22 s give 1.1.
    report("time per contract at 100,000 / at 10,000", whole[100'000] / whole[10'000] / 10, 1.2);
    report("peak memory at 100,000, MiB", peakMebibytesOfHosts(), 400);
    if (!withWindows)
        return;

    const double windowed = medianTime([&] { runHost(databaseOf(10'000), pdf, "xcb"); });
    report("with real windows / without, at 10,000", windowed / whole[10'000], 1.25);
    // The probe works in this process and its request names no database, so the file is chosen
    // here, whereas the host gets it as an argument.
    useSqliteFile(databaseOf(100'000));
    const WindowDelays delays =
        probeWindows({.pdfFile = pdf, .startDate = "01/08/2017", .endDate = "31/08/2017", .sourceItem = 3});
    report("longest freeze at 100,000, ms", double(delays.longestFreeze), 1000);
    report("scrolling the grid at 100,000, ms", double(delays.gridJump), 100);
    report("scrolling the preview at 100,000, ms", double(delays.previewJump), 100);
}

}  // namespace

int main(int argc, char** argv) {
    const bool withWindows = !qEnvironmentVariableIsEmpty("DISPLAY");
    // Has to precede the QApplication, whose constructor loads the platform plugin.
    qputenv("QT_QPA_PLATFORM", withWindows ? "xcb" : "offscreen");
    const QApplication application(argc, argv);
    Application.initialize("Torvix");
    setUserLocale(QLocale("es_CO"));
    try {
        measure(withWindows);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
