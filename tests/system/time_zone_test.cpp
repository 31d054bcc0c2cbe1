#include "tests/support/helpers.h"
#include "tests/support/test_database.h"

namespace torvix {
namespace {

// Needs PostgreSQL. Whatever this machine's zone, at least two of these are another.
TEST(TimeZone, ADateIsReadBackAsItWasSent) {
    TestDatabase database;
    SDatabase& connection = database.connection();
    database.run("CREATE TABLE t (zoned timestamptz, plain timestamp, day date, unknown timestamptz)");
    for (const QString zone : {"UTC", "America/Bogota", "Asia/Kolkata"}) {
        database.run("SET TIME ZONE '" + zone + "'");
        // The zero date is from before standard time, when an offset had seconds.
        for (const TDateTime moment : {date(2017, 6, 2), date(2017, 8, 31, 23, 59), date(1899, 12, 30)}) {
            const QString insert = "INSERT INTO t VALUES (:moment, :moment, :moment, NULL)";
            TParams params;
            params.adoptStatement(insert);
            params.byName("moment").setAsDateTime(moment);
            database.run("DELETE FROM t");
            connection.ExecSQL(insert, params);
            connection.ExecSQL("INSERT INTO t (zoned) VALUES ('2000-01-01 00:00:00')");
            EXPECT_THAT(
                connection.select("SELECT * FROM t WHERE zoned = :moment OR day IS NULL ORDER BY day", params)
                    .rows,
                ElementsAre(Row{moment, moment, TDateTime::from(moment.date()), Null},
                            Row{date(2000, 1, 1), Null, Null, Null}))
                << zone;
        }
    }
}

}  // namespace
}  // namespace torvix
