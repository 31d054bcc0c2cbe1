/*
 * Tests the helpers around queries: session set-up on the library's own connection, refetching
 * with new parameters, editing of WHERE and ORDER BY clauses, and the search for datasets and grid
 * columns. Statements are either run on a real database, where changed rows reveal whether a fetch
 * took place, or caught by a recorder that keeps their text and values.
 */
#include "platform/ui/application.h"
#include "platform/ui/db_grid.h"
#include "tests/library/library_fixture.h"
#include "tests/support/recorder.h"

namespace torvix {
namespace {

using SqlHelpers = LibraryOnDatabase;

TEST(OwnConnection, IsSetUpForItsDialectWhenItOpens) {
    // The driver's name is matched whatever its case, but as a whole: "ORACLE" gets no set-up. The
    // set-up precedes the first statement and is not repeated for the second.
    const std::pair<const char*, QStringList> cases[] = {
        {"MsSql", {"SET NOCOUNT OFF", "SET DATEFORMAT dmy", "X", "X"}},
        {"ora", {"ALTER SESSION SET NLS_DATE_FORMAT = 'DD/MM/YYYY'", "X", "X"}},
        {"ORACLE", {"X", "X"}},
    };
    for (const auto& [driver, expected] : cases) {
        TDtmGnLibre library;
        Recorder recorder;
        recorder.attachTo(library.DBGnLibre, driver);
        // Refuses the set-up statements of both dialects, as each contains this word.
        recorder.refused = "SET";
        errorOf([&] { library.DBGnLibre.ExecSQL("X"); });  // a set-up that failed is done again
        // Lifts the refusal and forgets what was recorded, so that the list below starts with the
        // repeated set-up.
        recorder = {};
        library.DBGnLibre.ExecSQL("X");
        library.DBGnLibre.ExecSQL("X");
        EXPECT_EQ(recorder.statements, expected);
    }
}

struct Requery : LibraryOnDatabase {
    Requery() {
        // Company 4464 is what remains of 70000 in 16 bits: 70000 - 65536.
        database.run("INSERT INTO gn_cormt VALUES (1, 'A', 1), (1, 'B', 2), (4464, 'A', 3)");
        client.RemoteServer = &server;
    }

    static constexpr ParamDef kParams[] = {{"COMPANY", ftSmallint}, {"EXCEPT"}};
    SClientDataSet client{
        nullptr,
        {"QryCuent", "DtsPTemporal",
         "SELECT rmt_maxi FROM gn_cormt WHERE cod_empr = :COMPANY AND nom_tabl <> :EXCEPT ORDER BY 1",
         kParams}};
};

TEST_F(Requery, FetchesOnlyWhenItMustAndEndsOnTheFirstRow) {
    // A fetch is due when a value differs from the last one used, when it is forced, or when a
    // value is null or no values are given. 1.0 equals 1, text is compared with case, and leaving
    // out just the last value counts as no change. A null keeps the former parameter, since the
    // query still finds company 1.
    const struct {
        VariantArray values;
        bool force, fetches;
    } cases[] = {
        {{1, "x"}, false, true},    {{1.0, "x"}, false, false},    {{1}, false, false},
        {{1, "X"}, false, true},    {{1, "X"}, true, true},        {{}, false, true},
        {{Null, "X"}, false, true}, {{1, Variant()}, false, true},
    };
    int generation = 100;
    for (const auto& c : cases) {
        // Row B gets a new number before each call. The client sees it afterwards only if it has
        // really fetched again.
        database.run(u"UPDATE gn_cormt SET rmt_maxi = %1 WHERE nom_tabl = 'B'"_s.arg(++generation));
        library.ReConsultar(client, c.values, c.force);
        // Row A stays at 1 and sorts first, so this proves that the cursor was put on the first
        // row.
        EXPECT_EQ(client.field("rmt_maxi").asInteger(), 1);
        client.last();
        EXPECT_EQ(client.field("rmt_maxi").asInteger() == generation, c.fetches) << Variant(c.values);
    }
    library.ReConsultar(client, {70000});  // its low 16 bits
    EXPECT_EQ(client.field("rmt_maxi").asInteger(), 3);
}

TEST_F(Requery, RefusesMissingSurplusAndUnsuitableValues) {
    // The second parameter has never had a value, so a null can't fall back on an earlier one. The
    // message counts from 1.
    EXPECT_EQ(errorOf([&] {
                  library.ReConsultar(client, {1, Null});
              }),
              "No se ha asignado el parámetro 2 de la consulta QryCuent");
    EXPECT_THROW(library.ReConsultar(client, {"abc", "x"}), VariantError);
    EXPECT_THROW(library.ReConsultar(client, {1, "x", 3}), IndexError);
    // None of the refused calls may have opened the dataset.
    EXPECT_FALSE(client.isActive());
}

TEST_F(Requery, AnUntypedParameterOfAQueryTakesTheKindOfItsValue) {
    Recorder recorder;
    SDatabase connection(nullptr, "Recorded");
    recorder.attachTo(connection, "ORA");
    SQuery query(nullptr, "Query");
    query.Connection = &connection;
    query.setSQL({":a :b :c :d :e :f :g"});
    query.Params.byName("g").direction = ParamDirection::Unknown;  // and so may stay null
    // Six values for seven parameters: the last one gets none. 1 << 40 doesn't fit 32 bits, so its
    // type stays unknown although the value itself is sent whole.
    library.ReConsultar(query, {qint16(1), quint64(2), 1.5, date(2017, 8, 1), "x", qint64(1) << 40});

    std::vector<TFieldType> types;
    for (const TParam& param : query.Params)
        types.push_back(param.type);
    EXPECT_THAT(types,
                ElementsAre(ftSmallint, ftInteger, ftFloat, ftDateTime, ftString, ftUnknown, ftUnknown));
    EXPECT_EQ(recorder.values.at(0), (VariantArray{1, 2, 1.5, date(2017, 8, 1), "x", qint64(1) << 40, Null}));
}

TEST_F(Library, CutsOutTheWhereClauseAndSplitsWords) {
    // The clause runs from the word "where" up to "order by", or up to "group by" if there is no
    // ordering. Both must be whole words, so "NOWHERE_X" and "reorder by_x" don't count. An "order
    // by" ahead of the "where" gives an empty result. The 40000 blanks push the position past what
    // 16 signed bits hold.
    const std::pair<QString, QString> cases[] = {
        {"select a from t where a = 1", "where a = 1"},
        {"SELECT X FROM T WHERE A = 1 GROUP BY X ORDER BY X", "WHERE A = 1 GROUP BY X "},
        {"select NOWHERE_X from t Where reorder by_x group by 1", "Where reorder by_x "},
        {"select (select 1 order by 1) from t where a", ""},
        {"select a from t", ""},
        {QString(40000, ' ') + "where a\n", "where a\n"},
    };
    SClientDataSet client(nullptr, {"Client"});
    for (const auto& [sql, clause] : cases) {
        client.setCommandText(sql);
        EXPECT_EQ(library.SentenciaWhere(client), clause);
    }
    // Only blanks separate words. Tabs and line ends stay inside a word, but a piece made of
    // nothing else is dropped.
    EXPECT_THAT(library.SepararPalabras("  uno   dos\ttres \t\r\n cuatro\n"),
                ElementsAre("uno", "dos\ttres", "cuatro\n"));
}

TEST_F(SqlHelpers, ReplacesOrRemovesTheOrdering) {
    database.run("INSERT INTO gn_cormt VALUES (1, 'A', 1), (1, 'B', 2), (2, 'C', 3)");
    SQuery query(nullptr, "Query");
    query.Connection = &database.connection();
    // The ordering is split over two lines, so it can't be found by looking at single lines.
    query.setSQL({"SELECT nom_tabl FROM gn_cormt", "WHERE cod_empr = :company order by", "rmt_maxi"});
    query.Params.byName("company").setAsInteger(1);
    // The parameter's value must survive the change of the SQL text, or no row of company 1 would
    // be found.
    library.VerOrden(query, "rmt_maxi DESC");
    EXPECT_EQ(query.field("nom_tabl").asString(), "B");
    // A blank ordering removes the clause altogether.
    library.VerOrden(query, " \t");
    EXPECT_EQ(query.SQL().join(' ').simplified(), "SELECT nom_tabl FROM gn_cormt WHERE cod_empr = :company");
    EXPECT_THROW(library.VerOrden(query, "no_such_column"), DatabaseError);
    EXPECT_FALSE(query.isActive());
}

TEST_F(Library, FindsDatasetsAndGridColumns) {
    // Its names differ from those of the owner below in case alone, and "Other" is a connection
    // here but a dataset there.
    struct Shared : TDataModule {
        Shared() : TDataModule("DTM_1") {}
        TClientDataSet list{this, "QRYLIST"};
        SDatabase other{this, "Other"};
    };
    TDataModule owner("Dtm_1");
    TClientDataSet list(&owner, "QryList"), other(&owner, "Other"), lone(&owner, "Lone"),
        orphan(nullptr, "QryList");
    // The module with the counterpart hasn't been created yet.
    EXPECT_EQ(library.BuscarDataset(list), nullptr);
    QPointer<Shared> shared;
    Application.CreateForm(shared);
    // The match goes by the owner's name and then the dataset's own, both regardless of case. A
    // dataset without an owner therefore finds nothing.
    EXPECT_EQ(library.BuscarDataset(list), &shared->list);
    EXPECT_EQ(library.BuscarDataset(lone), nullptr);
    EXPECT_EQ(library.BuscarDataset(orphan), nullptr);
    // A dataset of the library itself is its own match.
    EXPECT_EQ(library.BuscarDataset(library.QryPais), &library.QryPais);
    EXPECT_THROW(library.BuscarDataset(other), CastError);
    // Removes the module from the application, so that later searches can't come upon it.
    delete shared;

    TDBGrid grid;
    const GridColumn columns[] = {{"a"}, {"b"}, {"b"}};
    grid.setColumns(columns);
    // Columns count from 0, and of two with the same name the first one wins. Unlike dataset
    // names, column names are compared with case.
    EXPECT_EQ(library.NumeroColumna(grid, "b"), 1);
    EXPECT_THROW(library.NumeroColumna(grid, "B"), IndexError);
}

}  // namespace
}  // namespace torvix
