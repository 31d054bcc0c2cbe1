/*
 * Checks three supports of the host: the application server that answers named queries and calls,
 * the settings read from a configuration file, and the sample data. The settings go into globals,
 * which outlast the test that loads them.
 */
#include "host/app/sample_database.h"
#include "host/app/settings.h"
#include "host/packages/installation.h"
#include "host/packages/upararep.h"
#include "platform/core/files.h"
#include "tests/support/pdf.h"
#include "tests/support/test_database.h"

namespace torvix {
namespace {

TEST(ApplicationServer, RefusesWhatItDoesNotKnow) {
    TestDatabase database;
    SDCOMConnection connection(nullptr, "Connection");
    EXPECT_THROW(connection.appServer(), ConnectionError);
    connection.ServerName = "QBelvoro.QBelvoroDmr";
    AppServer& server = connection.appServer();
    EXPECT_THAT(errorOf([&] { server.fetch("DtsPOther", "SELECT 1", {}); }), Mentions("'DtsPOther'"));

    // Two parameters but one value: a known method reports this through return code 1 and the
    // message, while an unknown one raises.
    Variant request = VariantArray{"DELETE FROM gn_progr WHERE cod_prog IN (:a, :b)", "x"}, output;
    QString message;
    EXPECT_THAT(errorOf([&] { server.call("Other", request, output, message); }), Mentions("'Other'"));
    EXPECT_EQ(server.call("EjecutarSQL", request, output, message), 1);
    EXPECT_THAT(message, Mentions("2 parámetros"));
}

TEST(Settings, ComeFromTheFileOverTheDefaultsButNeverThePassword) {
    const QTemporaryDir folder;
    replaceFile(folder.filePath("a.ini"),
                "[Database]\nServer=db\\one\nPassword=in the file\n[Suite]\nUserCode=ANA\nTextos=/t.ini");
    useConfigFile(folder.filePath("a.ini"));
    const ConnectionParams& database = gInstallation.database;
    // Server, user code and texts path come from the file; driver, database and user name are not
    // in it and show the defaults.
    EXPECT_THAT((QStringList{gStDriver, database.SERVER, database.DATABASE, database.USER_NAME, gStCodiUsua,
                             gInstallation.textosIni}),
                ElementsAre("MSSQL", "db\\one", "TORVIX", "TORVIX", "ANA", "/t.ini"));
    EXPECT_EQ(database.PASSWORD, qEnvironmentVariable("TORVIX_DB_PASSWORD"));
}

TEST(SampleData, GivesAListingOfTheCurrentMonth) {
    TestDatabase database;
    addSampleData(database.connection());
    const QString pdf = database.file("sample.pdf");
    // With no connection options the host must give the same listing. The totals agree with the
    // rates: 4 % of 675.185.000 is 27.007.400 and 8,5 % is 57.390.725.
    for (const QStringList& source : {database.hostOptions(), QStringList()}) {
        ASSERT_EQ(runHost(source + QStringList{"--pdf", pdf}).errors, "");
        EXPECT_THAT(pdfLines(pdf), Contains("Total Empleados: 194"));
        EXPECT_THAT(pdfLines(pdf), Contains(Mentions("TOTALES 675.185.000,00 27.007.400,00 57.390.725,00")));
        EXPECT_THAT(runProgram("pdfimages", {"-list", pdf}).output, Mentions("160   100"));  // the logo
    }
}

}  // namespace
}  // namespace torvix
