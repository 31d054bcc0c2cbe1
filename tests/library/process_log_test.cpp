/*
 * Tests the process log in its three forms: written at once to a table, cached and sent in
 * batches, and kept as a client list or title file. ProcessLog works on a real database and reads
 * back the stored text. LogDialect attaches a recorder to the connection and compares the SQL and
 * the values sent for each driver. In both, a log has to be started before entries are written,
 * since the start sets the company, process, user, program and thread that identify its row.
 */
#include "platform/core/files.h"
#include "tests/library/library_fixture.h"
#include "tests/support/recorder.h"

namespace torvix {
namespace {

struct ProcessLog : LibraryOnDatabase {
    void startCachedLog() {
        library.InicLogCache("NOMINA", 7, 40, database.connection(), "ana", date(2017, 8, 31), "", 2);
    }
    QStringList texts() { return database.rows("SELECT txt_erro FROM gn_dloge ORDER BY rmt_erro"); }
};

TEST_F(ProcessLog, AppendsEveryMessageToOneRow) {
    startLog("muñoz");
    startLog("other");  // the first user code stays
    EXPECT_FALSE(library.gBoIndErro);
    // The code is rounded to a whole number, 12.6 to 13, and "007" becomes 7, while "A-1" stays as
    // text. Driver tags after the first and the "dbo." prefix are removed from the message.
    library.GrabarLog(12.6, "[AnyDAC][Phys][odbc][SQL Server Native Client 11.0][FIREDAC]dbo.GN_X ");
    library.GrabarLog("007", "it's");
    library.GrabarLog("A-1", "");
    library.GrabarLogQ2(" plain");
    EXPECT_TRUE(library.gBoIndErro);
    EXPECT_THAT(texts(), ElementsAre("<b>13</b>  [AnyDAC]GN_X \r\n<b>7</b>  it's\r\n<b>A-1</b>  \r\n plain"));
    EXPECT_THAT(
        database.rows("SELECT act_usua, act_esta, cod_empr, rmt_logp, cod_usua, cod_prog, rmt_erro, rmt_thrd "
                      "FROM gn_dloge WHERE fec_proc = '2017-08-31 00:00:00'"),
        ElementsAre("muñoz|A|7|40|muñoz|Nomina|1|2"));
}

TEST_F(ProcessLog, CutsOnlyACodedEntryThatStartsARow) {
    // Longer than the 1024 characters to which a coded entry is cut.
    const QString message(1500, 'x');
    startLog();
    // This entry starts the row and is cut with its markup: 10 characters of code and blanks leave
    // room for 1014 of the message. The second entry is appended to the row and stays whole.
    library.GrabarLog(1, message);
    library.GrabarLog(2, message);
    // An unknown program gives an empty program code and therefore a different row, which an entry
    // without a code starts uncut.
    library.InicLog("unknown", 7, 40, database.connection(), "ana", now(), "", 2);
    EXPECT_EQ(library.gStCodProg, "");
    library.GrabarLogQ2(message);
    EXPECT_THAT(texts(),
                ElementsAre(("<b>1</b>  " + message).left(1024) + "\r\n<b>2</b>  " + message, message));
}

TEST_F(ProcessLog, PrefixesADatabaseError) {
    startLog();
    database.run("DROP TABLE gn_dloge");
    EXPECT_TRUE(errorOf([&] { library.GrabarLogQ2("x"); }).startsWith("Error GrabarLog: "));
}

TEST_F(ProcessLog, SendsCachedRowsInBatchesOfFifty) {
    startCachedLog();
    for (int i = 1; i <= 120; ++i) {
        library.GrabarLog(i, "m");
        // Integer division gives the rows sent so far: 0 at entry 49, 50 at entry 50 and 100 at
        // entry 120. The last 20 wait for AplicarLogCache.
        ASSERT_EQ(texts().size(), i / 50 * 50);
    }
    library.InicLog();  // pending rows outlive a new start
    library.AplicarLogCache();
    // A second call with nothing pending must add no rows.
    library.AplicarLogCache();
    EXPECT_EQ(texts().size(), 120);
    EXPECT_EQ(texts().back(), "<b>120</b>  m");
}

TEST_F(ProcessLog, RefusedCachedRowsStayPendingAndAcceptedOnesAreWrittenOnce) {
    // The index covers just this one text, so the repeated message is refused while others pass.
    database.run("CREATE UNIQUE INDEX no_repeats ON gn_dloge (txt_erro) WHERE txt_erro = 'twice'");
    startCachedLog();
    for (const char* message : {"twice", "twice", "once"})
        library.GrabarLogQ2(message);
    // The first call writes "twice" and "once" and keeps the refused row. The second tries that
    // row again and must not repeat the accepted ones.
    library.AplicarLogCache();
    library.AplicarLogCache();
    EXPECT_THAT(texts(), ElementsAre("twice", "once"));
    database.run("DROP INDEX no_repeats");
    // With the index gone the pending row is accepted, and it comes last because it is numbered on
    // arrival.
    library.AplicarLogCache();
    EXPECT_THAT(texts(), ElementsAre("twice", "once", "twice"));
}

TEST_F(ProcessLog, KeepsTheClientListAndTheTitleFile) {
    // The client list doesn't exist until InicLog creates it.
    EXPECT_THROW(library.GrabarLogQ2Cli("before any start"), DatabaseError);
    library.InicLog();
    library.GrabarLogCli(5, " dbo.a ");
    // Unlike GrabarLogQ2, the client list trims the text and cuts it to 1024 characters even
    // without a code.
    library.GrabarLogQ2Cli(' ' + QString(1500, 'x'));
    EXPECT_THAT(errorList(), ElementsAre("<b>5</b>  a", QString(1024, 'x')));
    library.InicLog();
    EXPECT_THAT(errorList(), IsEmpty());

    EXPECT_THROW(library.GrabarTitulo("not open"), IoError);
    library.gTxArcErro.open(database.file("log.txt"));
    library.GrabarTitulo("Título %s");
    // The file is read while still open, so each title must be flushed as it is written. The "%s"
    // has to come through untouched.
    EXPECT_EQ(readFile(database.file("log.txt")), "Título %s \r\n");
    // On Linux this device can be opened but fails each write for lack of space.
    library.gTxArcErro.open("/dev/full");
    EXPECT_THROW(library.GrabarTitulo("no room"), IoError);

    TDateTime end;
    library.CerrarLog({}, end);
    // 0.001 of a day is about 86 seconds.
    EXPECT_NEAR(end.days, now().days, 0.001);
}

struct LogDialect : Library {
    // Starts a log on the recorder and checks the look-up of the program, where an empty name is
    // replaced by that of the running program. The recorder is then emptied, so that a test finds
    // its own statements from index 0.
    void start(const QString& driver, bool cached = false) {
        recorder.attachTo(connection, driver);
        // The recorded answers need the columns of the cached dataset, or there would be no fields
        // to fill for a cached row.
        for (const TField& field : library.QryInsGnDlogeCache.fields())
            recorder.answer.columns << field.column();
        if (cached)
            library.InicLogCache("", 7, 40, connection, "ana ", date(2017, 8, 31), "", 2);
        else
            library.InicLog("", 7, 40, connection, "ana ", date(2017, 8, 31), "", 2);
        EXPECT_THAT(recorder.values, ElementsAre(ElementsAre("module-tests")));  // the running program
        EXPECT_EQ(recorder.statements[0].contains("UPPER (CAST(:PSTCODPROG AS NVARCHAR(MAX)))"),
                  driver == "mssql");
        recorder.statements.clear();
        recorder.values.clear();
    }

    // Blanks at the end and case are ignored when a log's row is looked up.
    static constexpr const char* kOfThisLog =
        " WHERE COD_EMPR = :PSM_COD_EMPR AND RMT_LOGP = :PIN_RMT_LOGP AND "
        "UPPER(RTRIM(COD_USUA)) = "
        "UPPER(:PST_COD_USUA) AND UPPER(RTRIM(COD_PROG)) = UPPER(:PST_COD_PROG) AND RMT_THRD = :PIN_RMT_THRD";
    Recorder recorder;
    SDatabase connection{nullptr, "Recorded"};
};

TEST_F(LogDialect, SqlServerCountsRowsOnlyWhileTheLogWrites) {
    start("mssql");
    library.GrabarLogQ2("m");
    // An UPDATE is tried first, and the INSERT follows when it changed no row. SQL Server reports
    // that number only while NOCOUNT is off, hence the pair of SET statements around them.
    EXPECT_THAT(
        recorder.statements,
        ElementsAre("SET NOCOUNT OFF",
                    u"UPDATE GN_DLOGE SET TXT_ERRO = CAST(TXT_ERRO AS NVARCHAR(MAX)) + CHAR(13) + CHAR(10) + "
                    "CAST(:PST_TXT_ERRO AS NVARCHAR(MAX))"_s +
                        kOfThisLog,
                    testing::AllOf(Mentions("INSERT INTO GN_DLOGE"), Not(Mentions("RMT_ERRO"))),
                    "SET NOCOUNT ON"));
    // Index 0 belongs to the first SET. The user is sent trimmed and in upper case to match the
    // WHERE clause.
    EXPECT_THAT(recorder.values[1], ElementsAre("m", 7, 40, "ANA", "", 2));

    recorder.refused = "UPDATE";
    EXPECT_EQ(errorOf([&] { library.GrabarLog(1, "m"); }), "Error GrabarLog: refused");
    // NOCOUNT must be switched back on even when the write fails.
    EXPECT_EQ(recorder.statements.back(), "SET NOCOUNT ON");
}

TEST_F(LogDialect, OracleIsSentAnEntryNumber) {
    start("ORA");
    library.GrabarLogQ2("m");
    EXPECT_THAT(
        recorder.statements,
        ElementsAre(
            u"UPDATE GN_DLOGE SET TXT_ERRO = TXT_ERRO || CHR(13)||CHR(10) || :PST_TXT_ERRO"_s + kOfThisLog,
            Mentions("TXT_ERRO , RMT_ERRO ) VALUES")));
    // The inserted row keeps the user as given, with its blank, and ends with 0 as the entry
    // number.
    EXPECT_THAT(recorder.values[1],
                ElementsAre("ana ", testing::_, "A", 7, 40, "ana ", "", date(2017, 8, 31), 2, "m", 0));
}

TEST_F(LogDialect, CachedRowsCarryAnEntryNumberOnlyForExactlyOra) {
    // The spelling of the driver matters here: "ora" gets no entry number.
    for (const QString driver : {"ORA", "ora"}) {
        // A fresh recorder keeps the columns and statements of the first round out of the second.
        recorder = {};
        start(driver, true);
        library.GrabarLogQ2("m");
        library.AplicarLogCache();
        EXPECT_THAT(recorder.statements.back(), Mentions("INSERT INTO GN_DLOGE"));
        EXPECT_EQ(recorder.statements.back().contains(":RMT_ERRO"), driver == "ORA");
    }
}

}  // namespace
}  // namespace torvix
