/*
 * Runs the host program against a small payroll and checks the figures, texts and pages read back
 * from its PDF, or its exit code and error text when it must refuse. The helpers of Listing build
 * on one another, from run through lines to expectAnasAmounts, and ListingOnSqlite adds runs on a
 * changed copy. A change made with database.run stays until the test ends, so the order of
 * statements inside a test counts.
 */
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <filesystem>

#include "host/app/sample_database.h"
#include "platform/core/files.h"
#include "tests/support/pdf.h"
#include "tests/support/test_database.h"

namespace torvix {
namespace {

/// The host program on the hand-calculated payroll, with the figures read back from its PDF.
struct Listing : testing::Test {
    explicit Listing(TestDatabase::Engine engine = TestDatabase::kConfigured) : database(engine) {
        database.addPayroll();
    }

    // Options are split at blanks, so a value that contains one has to go in more. Tests repeat
    // --hasta, --pdf or --database after the defaults and count on the later one winning: with
    // --hasta 31/8/17 the heading ends in 31/8/17, not 31/08/2017.
    ProgramResult run(const QString& options, const QStringList& more = {}) {
        return runHost(database.hostOptions() +
                       QStringList{"--pdf", pdf, "--desde", "01/08/2017", "--hasta", "31/08/2017"} +
                       options.split(' ', Qt::SkipEmptyParts) + more);
    }

    QStringList lines(const QString& options, const QStringList& more = {}) {
        const ProgramResult result = run(options, more);
        EXPECT_EQ(std::pair(result.exitCode, result.errors), std::pair(0, QString())) << options;
        return pdfLines(pdf);
    }

    void expectAnasAmounts(const QString& common, std::initializer_list<std::pair<QString, QString>> cases) {
        for (const auto& [options, amounts] : cases)
            EXPECT_THAT(lines(common + ' ' + options).filter("Ana"),
                        ElementsAre("80000000 Ana Muñoz A-1 " + amounts))
                << options;
    }

    TestDatabase database;
    const QString pdf = database.file("listing.pdf");
};

// Fixed to SQLite because these tests copy the database as a file and rely on rowid and on
// SQLite's loose column types.
struct ListingOnSqlite : Listing {
    ListingOnSqlite() : Listing(TestDatabase::kSqlite) {}

    /// Runs on a copy of the payroll that `script` has changed.
    ProgramResult runAfter(const QString& script, const QString& options) {
        const QString changed = database.file("changed.sqlite");
        // QFile::copy refuses to overwrite, and some tests call this several times, so the
        // previous copy has to go; each script therefore starts from the fixture's own database.
        QFile::remove(changed);
        QFile::copy(database.hostOptions()[1], changed);
        SDatabase copy(nullptr, "Copy", {.DriverID = "SQLite", .DATABASE = changed});
        runScript(copy, script);
        return run(options, {"--database", changed});
    }
};

// clang-format off
TEST_F(Listing, Health) {
    // The fourth amount is the second plus the third: 39.000 + 86.002 = 125.002. With
    // --aportes-patrono the third is 8,5 % of the base, 1.200.000 x 0,085 = 102.000, which makes
    // the fourth 141.000.
    expectAnasAmounts("--concepto salud", {
        {"",                                  "1.000.000,50 39.000,00 86.002,00 125.002,00 86.002,00"},
        {"--base-fuente",                     "1.200.000,00 39.000,00 86.002,00 125.002,00 86.002,00"},
        {"--base-fuente --aportes-patrono",   "1.200.000,00 39.000,00 102.000,00 141.000,00 102.000,00"},
        {"--fuente acumulados --base-fuente", "1.300.000,00 41.000,00 84.002,00 125.002,00 84.002,00"},
        {"--fuente historico",                "1.000.000,50 130.000,00 0,00 130.000,00 0,00"},
    });
    // This source prints three more amounts. For planilla D the fifth is the second, third and
    // fourth together: 8.000 + 17.000 + 100 = 25.100. With a negative base the third is 0 instead
    // of negative, so -8.000 + 0 + 350 = -7.650.
    expectAnasAmounts("--concepto salud --fuente autoliquidacion", {
        {"",                               "1.000.000,50 40.000,00 85.002,00 1.000,00 125.302,00 500,13 200,00 84.301,00"},
        {"--planilla D",                   "200.000,00 8.000,00 17.000,00 100,00 25.100,00 0,00 0,00 17.000,00"},
        {"--planilla D --bases-negativas", "-200.000,00 -8.000,00 0,00 350,00 -7.650,00 0,00 0,00 0,00"},
    });
}

// Without --aportes-patrono the fourth amount is left out of the fifth, 38.000 + 223.000 =
// 261.000, and adding 5.000 and 3.000 gives 269.000. With it the third becomes 12 % of 1.100.000,
// 132.000, and the fourth is added: 38.000 + 132.000 + 100.000 = 270.000.
TEST_F(Listing, Pension) {
    expectAnasAmounts("--concepto pension", {
        {"",                                 "900.000,00 38.000,00 223.000,00 100.000,00 261.000,00 5.000,00 3.000,00 269.000,00"},
        {"--base-fuente --aportes-patrono",  "1.100.000,00 38.000,00 132.000,00 100.000,00 270.000,00 5.000,00 3.000,00 278.000,00"},
        {"--fuente acumulados",              "900.000,00 37.000,00 232.000,00 100.000,00 269.000,00 0,00 0,00 269.000,00"},
        {"--fuente historico --base-fuente", "1.600.000,00 -1.000,00 270.000,00 100.000,00 269.000,00 0,00 0,00 269.000,00"},
    });
    // Here the fourth amount is part of the fifth, 40.000 + 120.000 + 100.000 = 260.000, and the
    // last one loses its cents: 260.000 + 5.000,25 + 4.000 prints as 269.000,00.
    expectAnasAmounts("--concepto pension --fuente autoliquidacion", {
        {"",                               "900.000,00 40.000,00 120.000,00 100.000,00 260.000,00 5.000,25 4.000,00 269.000,00"},
        {"--planilla D",                   "210.000,00 8.400,00 25.200,00 0,00 33.600,00 0,00 0,00 33.600,00"},
        {"--planilla D --bases-negativas", "-190.000,00 -7.600,00 0,00 0,00 -7.600,00 0,00 0,00 -7.600,00"},
    });
}

// No --fuente is given, yet --planilla is accepted: this concept reads nm_autol by itself, and
// AFailureLeavesTheOutputUntouched expects another source to be refused. 4.176 is 0,522 % of
// 800.000.
TEST_F(Listing, OccupationalRisk) {
    expectAnasAmounts("--concepto riesgos", {
        {"",                               "800.000,00 0,00 4.176,00 4.176,00"},
        {"--planilla D",                   "220.000,00 0,00 0,00 0,00"},
        {"--planilla D --bases-negativas", "-180.000,00 0,00 0,00 0,00"},
    });
}

// One identification holds two contracts with different rates: 10.000 is 10 % of 100.000 and
// 150.000 is 50 % of 300.000. A rate or entity looked up by employee alone would give both lines
// the same one.
TEST_F(Listing, EachContractOfAnotherCompanyHasItsOwnEntityAmountsAndRate) {
    EXPECT_THAT(lines("--empresa 332 --base-fuente --aportes-patrono").filter(QRegularExpression("^ENTIDAD|^80000000")),
                ElementsAre("ENTIDAD Código 1 Otra NIT 1",
                            "80000000 Otra Persona A-1 100.000,00 4.000,00 10.000,00 14.000,00 10.000,00",
                            "ENTIDAD Código 2 Otra Más NIT 2",
                            "80000000 Otra Persona A-2 300.000,00 12.000,00 150.000,00 162.000,00 150.000,00"));
}

// The three bases differ, 30.000, 40.000 and 50.000, so a row counted under the wrong planilla
// changes the line: A and C together would show 70.000.
TEST_F(Listing, EachPlanillaTakesOnlyItsOwnRows) {
    const std::pair<QString, QString> cases[] = {
        {"A", "30.000,00 1.200,00 2.550,00 900,00 4.650,00 0,00 0,00 2.550,00"},
        {"C", "40.000,00 1.600,00 3.400,00 0,00 5.000,00 0,00 0,00 3.400,00"},
        {"D", "50.000,00 2.000,00 4.250,00 0,00 6.250,00 0,00 0,00 4.250,00"},
    };
    for (const auto& [planilla, amounts] : cases)
        EXPECT_THAT(lines("--empresa 332 --fuente autoliquidacion --planilla " + planilla).filter("80000000"),
                    ElementsAre("80000000 Otra Persona A-1 " + amounts));
}
// clang-format on

TEST_F(Listing, BothLayoutsGiveTheSameTotals) {
    const QRegularExpression body("^ENTIDAD|Empleados|,\\d\\d$|Identificación");
    // Each total is the sum of the two entities, for example 39.000 + 80.000 = 119.000 and 86.002
    // + 170.000 = 256.002.
    const QString first = "1.000.000,50 39.000,00 86.002,00 0,00 125.002,00 0,00 0,00 86.002,00";
    const QString second = "2.000.000,00 80.000,00 170.000,00 0,00 250.000,00 0,00 0,00 170.000,00";
    const QString totals = "TOTALES 3.000.000,50 119.000,00 256.002,00 0,00 375.002,00 0,00 0,00 256.002,00";
    EXPECT_THAT(
        lines("--sin-salto").filter(body),
        ElementsAre(Mentions("Identificación Nombre Empleado Contrato"), "ENTIDAD Código 1 Salud Uno NIT 801",
                    Mentions("Ana"), "Totales Entidad: " + first, "Total Empleados: 1",
                    "ENTIDAD Código 2 Salud Dos NIT 802", Mentions("1020304050 Beto B-1"),
                    "Totales Entidad: " + second, "Total Empleados: 1", totals, "Total Empleados: 2"));
    EXPECT_THAT(lines("--resumido").filter(body),
                ElementsAre("ENTIDAD Código 1 Salud Uno NIT 801", first, "ENTIDAD Código 2 Salud Dos NIT 802",
                            second, totals));
    EXPECT_EQ(pdfPages(pdf).size(), 1);

    // Run for its PDF alone: without --sin-salto the second entity begins a page of its own, and
    // the column headings are repeated there.
    lines("");
    const QList<QStringList> pages = pdfPages(pdf);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_THAT(pages[1].filter(body).first(2),
                ElementsAre(Mentions("Identificación"), Mentions("Salud Dos")));
}

// The remark must print as typed, with neither [DATE] replaced nor the tags taken as formatting.
TEST_F(Listing, HeadsEachConceptWithItsOwnTexts) {
    const std::pair<QString, QStringList> cases[] = {
        {"salud",
         {"Reporte de Salud. Rango de Fechas : 01/08/2017 - 31/8/17", "UPC", "8,5 %", "Empresa Uno",
          "NIT: 900-1", "[DATE] <b>x</b>", "Torvix: QBelvoro Usuario: "}},
        {"pension", {"Reporte de Pension. Rango", "Afil + Patr", "12 %", "Código 1 Fondo Uno NIT 811"}},
        {"riesgos", {"Reporte de Riesgos Profesionales Rango", "Código 21 Riesgo Uno NIT 821"}},
    };
    for (const auto& [name, texts] : cases) {
        const QString page =
            lines("--hasta 31/8/17 --concepto " + name, {"--observaciones", "[DATE] <b>x</b>"}).join('\n');
        for (const QString& text : texts)
            EXPECT_THAT(page, Mentions(text));
        EXPECT_THAT(page, Not(Mentions(QRegularExpression("xxx|%%%"))));
    }
    // Reads the PDF of the last concept; 792 x 612 points is Letter paper on its side, 11 by 8.5
    // inches.
    EXPECT_THAT(runProgram("pdfinfo", {pdf}).output.simplified(),
                testing::AllOf(Mentions("792 x 612 pts"),
                               Mentions("Subject: FastReport PDF export Author: FastReport")));
}

// The locale governs input as well as output: 08/30/2017 can only be read month first. The small
// negative car_patr must print as 0.00 without a minus sign.
TEST_F(Listing, HugeAmountsPrintWholeAndFollowTheLocale) {
    database.run("UPDATE nm_autol SET ing_arps = 123456789012345.5, car_patr = -0.4 WHERE nro_cont = 'B-1'");
    EXPECT_THAT(lines("--locale en_US --desde 08/02/2017 --hasta 08/30/2017 --concepto riesgos"),
                Contains("TOTALES 123,456,789,012,345.50 0.00 0.00 0.00 0.00 0.00 0.00 0.00"));
}

// Company 332 has rows for planilla C, but the default company has none in the range. That still
// counts as success, since lines expects exit code 0.
TEST_F(Listing, WithoutRowsItIsOnePageOfZeroTotals) {
    EXPECT_THAT(lines("--fuente autoliquidacion --planilla C")
                    .filter(QRegularExpression("ENTIDAD|TOTALES|Empleados|Página")),
                ElementsAre(Mentions("Página: 1"), "TOTALES" + u" 0,00"_s.repeated(8), "Total Empleados: 0"));
}

// Unknown or ill-matched options end with code 2; a bad date range, output path or stored value
// ends with 1. The PDF path already holds text, so overwriting it before the failure would show.
TEST_F(Listing, AFailureLeavesTheOutputUntouched) {
    const struct {
        const char *sql, *options;
        int exitCode;
        const char* message;
    } cases[] = {
        {"", "--hasta 01/09/2017", 1, "Rango de Fechas Es Inconsistente!!"},
        {"", "--pdf /nonexistent/out.pdf", 1, "/nonexistent/out.pdf"},
        {"", "--empresa 99", 2, "99"},
        {"", "--concepto otro", 2, "--concepto"},
        {"", "--locale xx_YY", 2, "--locale"},
        {"", "--otra", 2, "otra"},
        {"", "--planilla D", 2, "--planilla"},
        {"", "--bases-negativas", 2, "--bases-negativas"},
        {"", "--concepto riesgos --fuente historico", 2, "--fuente"},
        {"", "--fuente autoliquidacion --base-fuente", 2, "--base-fuente"},
        {"", "--fuente acumulados --base-fuente --aportes-patrono", 2, "--aportes-patrono"},
        {"UPDATE nm_autol SET ing_pens = 1e15", "--concepto pension", 1, "demasiado grande"},
        {"DROP TABLE nm_hacum", "--fuente historico", 1, "nm_hacum"},
        {"UPDATE nm_cuent SET fec_inic = '2018-01-01', ant_enti = '1,5' WHERE cod_enti = 2", "", 1, "'1,5'"},
        {"DELETE FROM gn_empre", "", 1, "ninguna empresa"},
    };
    replaceFile(pdf, "earlier");
    for (const auto& c : cases) {
        // No statement is undone between cases, so the one that empties gn_empre has to come last.
        database.run(c.sql);
        const ProgramResult result = run(c.options);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.options;
        EXPECT_THAT(result.errors, Mentions(c.message));
        EXPECT_EQ(readFile(pdf), "earlier") << c.options;
    }
}

// Each case spoils a single row. The dates include a day that does not exist, 30 February, and
// 1502755200, which is 15 August 2017 in Unix seconds: a plausible instant is still refused when
// its form differs.
TEST_F(ListingOnSqlite, OneDateOrAmountInAnotherFormEndsTheRun) {
    const struct {
        QString table, column, value, options;
    } cases[] = {
        {"nm_autol", "fec_proc", "'2017-08-01'", "--concepto riesgos"},
        {"nm_autol", "fec_proc", "'01/08/2017'", "--fuente autoliquidacion"},
        {"nm_autol", "fec_proc", "'2017-02-30 00:00:00'", ""},
        {"nm_preno", "fec_acum", "'2017-08-31T00:00:00'", ""},
        {"nm_acumu", "fec_acum", "'2017-08-31 00:00:00.000'", "--fuente acumulados"},
        {"nm_hacum", "fec_acum", "1502755200", "--fuente historico"},
        {"nm_autol", "ing_salu", "'1.234,50'", ""},
        {"nm_autol", "afp_ssub", "X'31'", "--concepto pension"},
        {"nm_preno", "val_acum", "'$ 5'", ""},
        {"nm_preno", "cod_empl", "'80.000.000'", ""},
        {"nm_hacum", "val_tota", "'1,5'", "--fuente historico --base-fuente"},
    };
    replaceFile(pdf, "earlier");
    for (const auto& [table, column, value, options] : cases) {
        const ProgramResult result =
            runAfter(u"UPDATE %1 SET %2 = %3 WHERE rowid = 1"_s.arg(table, column, value), options);
        EXPECT_EQ(result.exitCode, 1) << value;
        EXPECT_THAT(result.errors,
                    testing::AllOf(Mentions(table), Mentions(column), Mentions(value),
                                   Mentions(column.startsWith("fec") ? "AAAA-MM-DD HH:MM:SS" : "1234.50")));
        EXPECT_EQ(readFile(pdf), "earlier") << value;
    }
}

// SQLite converts '1234.50' to a number in a column declared numeric, but leaves it as text in one
// declared text or without a type. The run must refuse both.
TEST_F(ListingOnSqlite, ATableImportedAsTextIsRefusedNotListedAsZero) {
    for (const QString type : {"text", ""}) {
        const QString script =
            u"DROP TABLE nm_preno;\n"
            "CREATE TABLE nm_preno (cod_empr %1, cod_empl %1, nro_cont, cod_conc, fec_acum, val_acum %1, "
            "val_tota);\n"
            "INSERT INTO nm_preno VALUES ('1', '80000000', 'A-1', 701, '2017-08-15 00:00:00', '1234.50', 0)"_s;
        EXPECT_THAT(runAfter(script.arg(type), "").errors, Mentions("no como texto")) << type;
    }
}

// SQLite does not find the text '1' equal to the number 1 when neither side has a type that
// converts it, so such a key would drop its rows from a join without any error.
TEST_F(ListingOnSqlite, AKeyThatWouldMatchNothingEndsTheRun) {
    const struct {
        QString table, column, value, type;
    } cases[] = {
        {"nm_contr", "cod_empr", "'1'"},  {"nm_contr", "cod_empr", "'001'", "text"},
        {"nm_contr", "nro_cont", "1001"}, {"nm_cuent", "cod_empl", "'1020304050'"},
        {"nm_passo", "cod_gpro", "'1'"},  {"nm_entid", "cod_enti", "'1'"},
        {"nm_entid", "cod_sucu", "'0'"},  {"bi_emple", "cod_empl", "'80000000'", "text"},
        {"nm_param", "cod_empr", "'1'"},  {"nm_preno", "nro_cont", "1001"},
    };
    for (const auto& [table, column, value, type] : cases) {
        // Rebuilds the table with the column declared as text or without a type, so that SQLite
        // does not convert the odd value to a number. Row 1 takes that value and the others are
        // copied.
        const QString script =
            u"CREATE TABLE loose AS SELECT * FROM %1;\n"
            "DROP TABLE %1;\n"
            "ALTER TABLE loose RENAME COLUMN %2 TO typed;\n"
            "ALTER TABLE loose ADD COLUMN %2 %4;\n"
            "UPDATE loose SET %2 = CASE rowid WHEN 1 THEN %3 ELSE typed END;\n"
            "ALTER TABLE loose RENAME TO %1"_s;
        const ProgramResult result =
            runAfter(script.arg(table, column, value, type), "--base-fuente --aportes-patrono");
        EXPECT_EQ(result.exitCode, 1) << table;
        EXPECT_THAT(result.errors,
                    Mentions(u"%1 tiene en la columna %2 el valor %3."_s.arg(table, column, value)));
    }
}

TEST_F(ListingOnSqlite, AnAmountAsPlainTextOrInfiniteIsRefusedAmongSoundKeys) {
    // Adding the column again without a type stops SQLite from turning '1234.50' into a number.
    database.run("ALTER TABLE nm_preno DROP COLUMN val_acum;\nALTER TABLE nm_preno ADD COLUMN val_acum");
    // -9e999 is beyond the range of a double, so SQLite stores minus infinity.
    const std::pair<QString, QString> cases[] = {{"'1234.50'", "'1234.50'"}, {"-9e999", "-Inf"}};
    for (const auto& [stored, shown] : cases) {
        EXPECT_THAT(runAfter("UPDATE nm_preno SET val_acum = " + stored + " WHERE rowid = 1", "").errors,
                    Mentions("val_acum el valor " + shown));
    }
}

// Bad values sit where this listing does not look: company 332, 31 July, a day before the range,
// and nm_hacum, which belongs to another source. Appending rowid keeps the spoilt codes distinct.
TEST_F(ListingOnSqlite, ValuesThatCannotReachTheFiguresDoNotBlockIt) {
    database.run(
        "UPDATE nm_autol SET fec_proc = '15/08/2017', ing_salu = '1,5' WHERE cod_empr = 332;\n"
        "UPDATE nm_autol SET ing_salu = '1,5' WHERE fec_proc = '2017-07-31 00:00:00';\n"
        "UPDATE nm_cuent SET fec_inic = '2015-01-01';\n"
        "UPDATE nm_contr SET cod_empl = 'x' || rowid WHERE cod_empr = 332;\n"
        "INSERT INTO bi_emple VALUES ('332 ?', 'x', NULL, NULL);\n"
        "UPDATE nm_passo SET cod_gpro = 'x' || rowid;\n"
        "UPDATE nm_hacum SET fec_acum = '15/08/2017'");
    expectAnasAmounts("", {{"", "1.000.000,50 39.000,00 86.002,00 125.002,00 86.002,00"}});
    // From here the default source would fail on nm_preno, so the last listing is taken from
    // nm_autol.
    database.run("UPDATE nm_preno SET val_acum = '1,5';\nUPDATE nm_acumu SET val_acum = '1,5'");
    EXPECT_THAT(lines("--fuente autoliquidacion"), Contains(Mentions("TOTALES 3.000.000,50 120.000,00")));
}

// A truncated BMP must not end the run, as lines still expects success; pdfimages shows the width
// and height only of an image that was really embedded.
TEST_F(ListingOnSqlite, ALogoThatIsCutShortLeavesItsPlaceEmpty) {
    QImage logo(160, 100, QImage::Format_Grayscale8);
    logo.fill(Qt::gray);
    QBuffer file;
    logo.save(&file, "BMP");
    for (const qint64 length : {file.size(), file.size() / 2}) {
        database.run("UPDATE gn_empre SET bmp_repo = X'" + file.data().first(length).toHex() + "'");
        lines("");
        EXPECT_EQ(runProgram("pdfimages", {"-list", pdf}).output.contains("160   100"),
                  length == file.size());
    }
}

// Only gn_empre is left of the gn tables, and contract numbers are padded as a fixed-width column
// would hold them. The final comparison covers both the listing and the attempt to use the
// database as output.
TEST_F(ListingOnSqlite, SomeoneElsesDatabaseWorksAsItIsAndIsNotWrittenTo) {
    for (const QString& table : database.rows("SELECT name FROM sqlite_master WHERE type = 'table' AND name "
                                              "LIKE 'gn%' AND name <> 'gn_empre'"))
        database.run("DROP TABLE " + table);
    for (const QString table : {"nm_contr", "nm_cuent", "nm_autol", "nm_preno"})
        database.run("UPDATE " + table + " SET nro_cont = nro_cont || '         '");
    const QByteArray before = readFile(database.hostOptions()[1]);
    expectAnasAmounts("", {{"", "1.000.000,50 39.000,00 86.002,00 125.002,00 86.002,00"}});
    EXPECT_EQ(run("", {"--pdf", database.hostOptions()[1]}).exitCode, 2);
    EXPECT_EQ(readFile(database.hostOptions()[1]), before);
}

// A hard link is a second name for the same file, so comparing paths would not reveal that the
// output is in use.
TEST_F(ListingOnSqlite, NeverReplacesTheDatabaseOrTheSettingsThatAConfigFileNames) {
    const QString payroll = database.hostOptions()[1], config = database.file("v.ini"),
                  textos = database.file("Textos.ini"), alias = database.file("alias.pdf");
    replaceFile(textos, "[Servidor]\n");
    replaceFile(
        config,
        u"[Database]\nDriver=SQLite\nDatabase=%1\n[Suite]\nTextos=%2\n"_s.arg(payroll, textos).toUtf8());
    for (const QString& file : {payroll, config, textos}) {
        const QByteArray before = readFile(file);
        std::filesystem::create_hard_link(file.toStdString(), alias.toStdString());
        const ProgramResult result = runHost({"--config", config, "--pdf", alias});
        EXPECT_EQ(result.exitCode, 1) << file;
        EXPECT_THAT(result.errors, Mentions("en uso"));
        EXPECT_NE(runHost({"--config", config, "--pdf", file}).exitCode, 0);
        EXPECT_EQ(readFile(file), before);
        QFile::remove(alias);
    }
}

}  // namespace
}  // namespace torvix
