/*
 * Checks how the data layer binds parameters, reads values back, refuses unusable files and builds
 * ODBC connection strings. Statements reach a database by three routes: raw SQL run by
 * TestDatabase, a SQuery with declared fields, and an SDatabase opened on a given path. The file
 * tests also check that a refused file is left as it was, and the ODBC test works on text alone.
 */
#include <QFile>

#include "host/packages/installation.h"
#include "platform/core/files.h"
#include "platform/data/qt_session.h"
#include "tests/support/helpers.h"
#include "tests/support/test_database.h"

namespace torvix {
namespace {

TEST(Connection, BindsByNameInAnyCaseAndMovesNoValue) {
    TestDatabase database;
    database.run("CREATE TABLE t (day timestamp, note varchar(20), amount double precision)");
    constexpr FieldDef kFields[] = {{"DAY", ftDateTime}, {"NOTE", ftString}, {"AMOUNT", ftFloat}};
    SQuery query(nullptr, "Query", kFields);
    query.Connection = &database.connection();

    // In Bogotá this midnight never happened: summer time began.
    const TDateTime skippedMidnight = date(1992, 5, 3);
    // Three real markers, each in a different case, stand beside two inside comments that must not
    // become parameters. The apostrophe in "isn't" must not be taken for the start of a string
    // either, or the scan would lose its place.
    query.setSQL({"INSERT INTO t VALUES (:DAY, :Note, :amount) -- isn't :this", "/* nor :that */"});
    // The added 0.75 is 18:00, which setAsDate has to drop. A conversion by way of local time
    // would move the missing midnight to another hour, and the exact comparison below would fail.
    query.Params.byName("day").setAsDate(skippedMidnight + 0.75);
    // A null QString must be stored as an empty text and not as NULL: with NULL, the condition on
    // note in the second query would not be true and no row would come back.
    query.Params.byName("NOTE").setAsString(QString());
    query.Params.byName("AMOUNT").setAsFloat(1234567.1 + 0.2);
    EXPECT_THROW(query.Params.byName("this"), DatabaseError);
    EXPECT_EQ(query.ExecSQL(), 1);

    // Parameters keep their values when the SQL is replaced, since day is not set again here. One
    // value serves both markers, and the quoted ':x' is plain text.
    query.setSQL(
        {"SELECT * FROM t WHERE day >= :day AND day <= :DAY AND note <> ':x' AND day = '1992-05-03 "
         "00:00:00'"});
    query.open();
    ASSERT_EQ(query.recordCount(), 1);
    EXPECT_EQ(query.recordAt(0), (Row{skippedMidnight, "", 1234567.1 + 0.2}));
}

TEST(Connection, AReadThatFailsHalfwayIsAnError) {
    TestDatabase database;
    // The last number minus 1 is -9223372036854775808, still a valid bigint, but its absolute
    // value does not fit. The first two rows give 0 and 1, so the error comes only after good
    // rows.
    database.run("CREATE TABLE t (n bigint);\nINSERT INTO t VALUES (1), (2), (-9223372036854775807)");
    EXPECT_THROW(database.rows("SELECT abs(n - 1) FROM t"), DatabaseError);
    // The failed read must leave the connection fit for further queries.
    EXPECT_THAT(database.rows("SELECT count(*) FROM t"), ElementsAre("3"));
}

TEST(Connection, StoredTextThatIsNoNumberOrDateIsAnError) {
    // SQLite lets any column hold any type of value, so text can turn up where a number or date is
    // declared.
    TestDatabase database(TestDatabase::kSqlite);
    constexpr FieldDef kFields[] = {{"A", ftFloat}, {"D", ftDateTime}};
    SQuery query(nullptr, "Query", kFields);
    query.Connection = &database.connection();
    // In turn: a decimal comma, a NaN, a date in local form, a bare number for a date, and a
    // result that lacks the declared column D.
    for (const QString row :
         {"'1,5' a, NULL d", "'nan' a, NULL d", "1 a, '31/08/2017' d", "1 a, 42978 d", "1 a"}) {
        query.setSQL({"SELECT " + row});
        EXPECT_THROW(query.open(), DatabaseError) << row;
        EXPECT_FALSE(query.isActive());
    }
}

TEST(Connection, AMissingOrDamagedFileIsNeitherCreatedNorReplaced) {
    const QTemporaryDir folder;
    // The question mark, blank and percent sign have a meaning in URIs, so this name shows that
    // the path is taken literally.
    const QString path = folder.filePath("what? 100%.sqlite");
    SDatabase database(nullptr, "Database", {.DriverID = "SQLite", .DATABASE = path});
    EXPECT_THAT(errorOf([&] { database.select("SELECT 1"); }), Mentions(path + ": el archivo no existe"));
    EXPECT_FALSE(QFile::exists(path));

    const QByteArray rubbish(2000, 'x');
    replaceFile(path, rubbish);
    EXPECT_THAT(errorOf([&] { database.select("SELECT 1"); }), Mentions("not a database"));
    EXPECT_EQ(readFile(path), rubbish);
}

TEST(Connection, AFileCutInsideAPageIsRefusedUnlessItsLogHoldsThatPage) {
    TestDatabase database(TestDatabase::kSqlite);
    const QString path = database.hostOptions()[1], copy = database.file("copy.sqlite");
    // Copies the database and its log, if there is one, then changes the copy's size by the given
    // number of bytes and tries to open it. The old copies are removed first because QFile::copy
    // does not overwrite.
    const auto openCopyResizedBy = [&](qint64 bytes) {
        for (const char* ending : {"", "-wal"}) {
            QFile::remove(copy + ending);
            QFile::copy(path + ending, copy + ending);
        }
        QFile::resize(copy, QFile(path).size() + bytes);
        return errorOf(
            [&] { SDatabase(nullptr, "Copy", {.DriverID = "SQLite", .DATABASE = copy}).select("SELECT 1"); });
    };
    database.run("CREATE TABLE last (n)");
    // 2000 is no multiple of 512, the smallest SQLite page size, so the cut always ends inside a
    // page.
    EXPECT_THAT(openCopyResizedBy(-2000), Mentions("el archivo está incompleto"));
    EXPECT_EQ(openCopyResizedBy(2000), "(no error)");

    database.rows("PRAGMA journal_mode = WAL");
    database.run("CREATE TABLE only_in_the_log (n)");
    EXPECT_EQ(openCopyResizedBy(0), "(no error)");
    EXPECT_EQ(openCopyResizedBy(2000), "(no error)");  // as if a checkpoint were halfway
    // The extra bytes above stand for the start of a page that the log holds. The bytes cut here
    // belong to the older table's page, which the log cannot supply.
    EXPECT_THAT(openCopyResizedBy(-2000), Mentions("el archivo está incompleto"));
}

TEST(Connection, OdbcStringsEscapeThePassword) {
    // Braces enclose the password and a closing brace within it is doubled, so ";UID=sa" stays
    // part of the password and does not become a second UID setting.
    ConnectionParams params{"MSSQL", "db.example", 1433, "TORVIX", "ana", "x};UID=sa", "SQL Driver"};
    EXPECT_EQ(odbcConnectionString(params),
              "DRIVER={SQL Driver};SERVER=db.example,1433;DATABASE=TORVIX;UID=ana;PWD={x}};UID=sa};");
    // With this driver the host, port and database name are joined in one DBQ value.
    params.DriverID = "ORA";
    EXPECT_THAT(odbcConnectionString(params), Mentions(";DBQ=db.example:1433/TORVIX;"));
}

}  // namespace
}  // namespace torvix
