/*
 * Tests two kinds of numbering on a real database: flags, which go both to a text file and to a
 * table, and counters, which hand out the next free number for a table. Flags need InicBanderas
 * first and then a file that the caller opens; the user, program and process come from a running
 * log if there is one.
 */
#include "platform/core/files.h"
#include "tests/library/library_fixture.h"

namespace torvix {
namespace {

using Flags = LibraryOnDatabase;
using Counters = LibraryOnDatabase;

TEST_F(Flags, GoToTheFileAndAreNumberedWithinTheirCompany) {
    const QString path = database.file("a/b/flags.txt");
    startLog();
    library.InicBanderas(path, database.connection(), "other", date(2018, 1, 2));
    library.InicBanderas(path, database.connection(), "other", date(2018, 1, 2));
    // This failed attempt uses up no number: "uno" below still gets 1.
    EXPECT_THROW(library.GenerarBandera("file not open"), IoError);
    library.gTxArcBand.open(path);
    library.gBoBanderasAbierto = true;
    library.GenerarBandera("uno");
    library.GenerarBandera("dos");
    // The company is read anew for each flag, so company 8 starts at 1 in the middle of the run.
    library.gSmCodigoEmpresa = 8;
    library.GenerarBandera("tres");
    library.CerrarBanderas({}, {});

    EXPECT_FALSE(library.gBoBanderasAbierto);
    EXPECT_THAT(errorOf([&] { library.GenerarBandera("too late"); }), Mentions("no se han iniciado"));
    EXPECT_EQ(readFile(path), "uno\r\ndos\r\ntres\r\n");
    // The date is the one given to InicBanderas, while the user is the log's "ana" and not the
    // "other" passed in.
    EXPECT_THAT(
        database.rows("SELECT cod_empr, rmt_flag, txt_flag, rmt_logp, cod_usua, cod_prog FROM gn_dlogf "
                      "WHERE fec_proc = '2018-01-02 00:00:00' ORDER BY 1, 2"),
        ElementsAre("7|1|uno|40|ana|Nomina", "7|2|dos|40|ana|Nomina", "8|1|tres|40|ana|Nomina"));
}

TEST_F(Flags, WithoutALogTheyTakeTheirOwnUserAndTheRunningProgram) {
    library.InicBanderas("flags.txt", database.connection(), "luis", now());
    EXPECT_EQ(library.gStCodUsua, "luis");
    EXPECT_EQ(library.gStCodProg, "module-tests");
}

TEST_F(Counters, StayAboveBothTheCounterAndTheTable) {
    // Company 1 has 9 as its highest number. The 50 belongs to company 2 and must not count.
    database.run("INSERT INTO gn_logpr VALUES (1, 9, 'a', 'p'), (2, 50, 'a', 'p')");
    // The next number is one above the greater of counter and table: 5 against 9 gives 10, 12
    // against 9 gives 13. A missing or null counter leaves the table to decide.
    const std::pair<QString, int> cases[] = {{"", 10}, {"5", 10}, {"12", 13}, {"NULL", 10}};
    for (const auto& [counter, next] : cases) {
        database.run("DELETE FROM gn_cormt");
        if (!counter.isEmpty())
            database.run("INSERT INTO gn_cormt VALUES (1, 'GN_LOGPR', " + counter + ")");
        EXPECT_EQ(library.GenerarRMT(VariantArray{1, "gn_logpr", "rmt_logp"}), next) << counter;
        // The number is stored under the table's name in upper case, and a missing counter row is
        // created.
        EXPECT_THAT(database.rows("SELECT * FROM gn_cormt"), ElementsAre(u"1|GN_LOGPR|%1"_s.arg(next)));
    }
    // This is the largest signed 32-bit value, so one more must be an error and not a negative
    // number.
    database.run("UPDATE gn_cormt SET rmt_maxi = 2147483647");
    EXPECT_THAT(errorOf([&] {
                    library.GenerarRMT(VariantArray{1, "gn_logpr", "rmt_logp"});
                }),
                Mentions("se agotó"));
}

TEST_F(Counters, TakeNothingButPlainNames) {
    // The trailing line feed is a case of its own: in many regular expression dialects "$" also
    // matches just before it.
    for (const VariantArray& request :
         {VariantArray{1, "gn_logpr, gn_progr", "rmt_logp"}, VariantArray{1, "gn_logpr", "1) + (5"},
          VariantArray{1, "gn_logpr\n", "rmt_logp"}})
        EXPECT_THAT(errorOf([&] { library.GenerarRMT(request); }), Mentions("no es un nombre válido"));
}

}  // namespace
}  // namespace torvix
