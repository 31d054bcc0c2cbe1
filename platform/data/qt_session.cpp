/*
 * Runs SQL with named parameters through Qt's drivers for SQLite, PostgreSQL and ODBC. `open`
 * registers a connection under a name of its own and tests it. `select` and `execute` share `run`,
 * which takes a prepared statement from the cache or creates one, binds the values with `toQt` and
 * reports errors through `fail`. `select` then converts each value back with `fromQt` or
 * `onSessionClock`. A failed statement empties the cache, and the destructor has to release the
 * queries before the connection.
 */
#include "platform/data/qt_session.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLibrary>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>
#include <QUrl>
#include <QUuid>
#include <unordered_map>

#include "platform/core/date_text.h"
#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "platform/core/responsiveness.h"
#include "platform/core/text.h"
#include "platform/data/sql_text.h"
#include "platform/data/sqlite_file.h"

namespace torvix {
namespace {

enum class Road { Sqlite, Postgres, Odbc };

// MSSQL, ORA and ODBC share one road, so code that must tell them apart looks at DriverID again.
Road roadOf(const QString& driver) {
    if (sameName(driver, "SQLite"))
        return Road::Sqlite;
    if (sameName(driver, "PG"))
        return Road::Postgres;
    if (sameName(driver, "MSSQL") || sameName(driver, "ORA") || sameName(driver, "ODBC"))
        return Road::Odbc;
    throw ConnectionError(u"Controlador de base de datos desconocido: '%1'"_s.arg(driver));
}

QVariant toQt(const TParam& param, Road road) {
    const Variant& value = param.value;
    if (const auto* text = value.getIf<QString>())
        return text->isNull() ? u""_s : *text;  // Qt would bind a null QString as NULL
    if (const auto* number = value.getIf<double>())
        return *number;
    if (const auto* date = value.getIf<TDateTime>()) {
        // A date parameter loses its time here: 45000.75 days becomes 45000.
        const TDateTime moment = param.type == ftDate ? TDateTime{std::trunc(date->days)} : *date;
        // Given a QDateTime, SQLite would get a text that sorts wrongly and PostgreSQL a time moved
        // to UTC. ODBC sends the parts as they are, and a text would depend on the server's language.
        if (road == Road::Odbc)
            return QDateTime(moment.date(), moment.time().addMSecs(-moment.time().msec()), Qt::UTC);
        return isoText(moment);
    }
    if (const auto* number = value.getIf<qint64>())
        return *number;
    if (const auto* bytes = value.getIf<QByteArray>())
        return *bytes;
    // A null is bound with a type, that of a string, so that the driver has something to declare
    // the parameter as.
    return value.hasValue() ? QVariant(value.toInt()) : QVariant(QMetaType::fromType<QString>());
}

Variant fromQt(const QVariant& value, bool isPadded) {
    if (value.isNull())
        return Null;
    switch (value.typeId()) {
    case QMetaType::QString: {
        QString text = value.toString();
        // Only trailing spaces go: "AB  " becomes "AB", and leading ones stay.
        while (isPadded && text.endsWith(u' '))
            text.chop(1);
        return text;
    }
    case QMetaType::Double:
    case QMetaType::Float: return value.toDouble();
    case QMetaType::Bool: return value.toBool();
    case QMetaType::QByteArray: return value.toByteArray();
    case QMetaType::QDate: return TDateTime::from(value.toDate());
    case QMetaType::QDateTime: return TDateTime::from(value.toDateTime().date(), value.toDateTime().time());
    // A time without a day is kept as ISO text.
    case QMetaType::QTime: return value.toTime().toString(Qt::ISODate);
    // Whole numbers of the remaining types are widened to 64 bits.
    default: return value.toLongLong();
    }
}

/// A `timestamptz` as the session's clock shows it, which is how the server takes the dates that it is
/// sent. Qt moves it to this machine's zone and forgets the offset, so libpq is asked for the server's text.
Variant onSessionClock(const QSqlQuery& query, int column) {
    // Looked up once for the whole process. The cast has to match libpq's own signature: result,
    // row, column.
    static const auto textOf =
        reinterpret_cast<const char* (*)(const void*, int, int)>(QLibrary::resolve("pq", 5, "PQgetvalue"));
    // Cuts the offset at the end, so "2024-03-01 10:00:00+02" keeps its clock time. The hyphens of
    // the date do not match, since a space follows before the text ends.
    static const QRegularExpression kOffset(R"([+-][\d:]+$)");
    // libpq answers a null with an empty text, so it has to be told apart beforehand.
    if (query.isNull(column))
        return Null;
    if (!textOf)
        throw DatabaseError("No se pudo leer una fecha con zona horaria: falta la biblioteca libpq.");
    // The handle is a QVariant around the driver's result pointer, so its data is the address of
    // that pointer. `query.at()` is a valid row in it because `create` leaves forward-only reading
    // off for PostgreSQL, and the result then holds all the rows.
    const QVariant rows = query.result()->handle();
    const QString text = textOf(*static_cast<const void* const*>(rows.constData()), query.at(), column);
    if (const auto moment = tryParseIso(QString(text).remove(kOffset)))
        return *moment;
    throw DatabaseError(u"La base de datos tiene una fecha no válida: '%1'"_s.arg(text));
}

/// If the database's name is a file's, with those in which SQLite keeps part of it.
void protectDatabaseFiles(const QString& name) {
    // A server's database name is normally no file, and then nothing is done.
    const QFileInfo file(name);
    if (!file.isFile())
        return;
    for (const char* ending : {"", "-wal", "-shm", "-journal"})
        protectFile(file.canonicalFilePath() + ending, "un archivo de la base de datos en uso");
}

class QtSession : public SqlSession {
public:
    // An unknown driver raises here, before a connection is registered.
    explicit QtSession(const ConnectionParams& params) : params_(params), road_(roadOf(params.DriverID)) {}

    ~QtSession() override {
        // Cached queries and `database_` both refer to the connection, and Qt wants none of them
        // left when it is removed.
        statements_.clear();
        database_ = {};
        QSqlDatabase::removeDatabase(name_);
    }

    void open() {
        road_ == Road::Sqlite ? describeFile() : describeServer();
        if (!database_.open())
            throw ConnectionError(cannotOpen(describe(database_.lastError())));
        // An ODBC driver may work on a file too, so its database name is tried as well.
        if (road_ == Road::Sqlite || sameName(params_.DriverID, "ODBC"))
            protectDatabaseFiles(params_.DATABASE);
        if (road_ == Road::Sqlite)
            requireWholeFile();
    }

    ResultSet select(const QString& sql, const TParams& params) override {
        // The shared pointer keeps the statement alive if the cache is emptied while its rows are
        // being read, as `fail` does.
        const std::shared_ptr<Statement> statement = run(sql, params);
        QSqlQuery& query = statement->query;
        // A statement that comes from the cache has its columns already.
        if (statement->columns.isEmpty())
            readColumns(*statement);

        ResultSet result{statement->columns, {}};
        while (query.next()) {
            Row& row = result.rows.emplace_back();
            row.reserve(statement->columns.size());
            for (const Column& column : std::as_const(statement->columns)) {
                // The row grows by one value a column, so its size is the index of the next.
                const int index = int(row.size());
                row.push_back(statement->zonedColumns.contains(index)
                                  ? onSessionClock(query, index)
                                  : fromQt(query.value(index), column.type == ftFixedChar));
            }
            // Rows 4096, 8192 and so on give the application a turn during a long read.
            if (result.rows.size() % 4096 == 0)
                keepResponsive();
        }
        if (query.lastError().isValid())  // `next` answers false to a failed read too
            fail(query);
        // Ends the read, with the locks it may hold, but leaves the statement prepared for the
        // next call.
        query.finish();
        return result;
    }

    int execute(const QString& sql, const TParams& params) override {
        const std::shared_ptr<Statement> statement = run(sql, params);
        // Asked before `finish`, after which the query is inactive and would answer -1.
        const int affected = statement->query.numRowsAffected();
        statement->query.finish();
        return affected;
    }

private:
    // `zonedColumns` holds positions in `columns`. Both are empty until the first `select` fills
    // them.
    struct Statement {
        QSqlQuery query;
        PositionalSql sql;
        QList<Column> columns;
        QList<int> zonedColumns;
    };

    void describeFile() {
        const QFileInfo file(params_.DATABASE);
        if (!file.isFile())
            throw ConnectionError(cannotOpen("el archivo no existe"));
        database_ = QSqlDatabase::addDatabase("QSQLITE", name_);
        // Without this option SQLite would take the "file:" text below as a plain file name.
        database_.setConnectOptions("QSQLITE_OPEN_URI");
        // Encoding keeps a question mark or a percent sign in the path from being read as part of
        // the URI: "/data/a?b.db" becomes "file:/data/a%3Fb.db?mode=rw". That mode opens for
        // writing but does not create a missing file.
        database_.setDatabaseName("file:" + QUrl::toPercentEncoding(file.canonicalFilePath(), "/") +
                                  "?mode=rw");
    }

    /// SQLite opens any file and only notices at the first read that it is no database.
    void requireWholeFile() const {
        QSqlQuery probe(database_);  // the read lasts for as long as it stands on its row
        if (!probe.exec("SELECT page_size, page_count, (SELECT COUNT(*) FROM sqlite_master) "
                        "FROM pragma_page_size, pragma_page_count") ||
            !probe.next())
            throw ConnectionError(cannotOpen(describe(probe.lastError())));
        // Done while `probe` still stands on its row, so the file is looked at under the same read
        // as the two figures.
        if (endsInsideAPage(QFileInfo(params_.DATABASE).canonicalFilePath(), probe.value(0).toLongLong(),
                            probe.value(1).toLongLong()))
            throw ConnectionError(cannotOpen("el archivo está incompleto"));
    }

    void describeServer() {
        database_ = QSqlDatabase::addDatabase(road_ == Road::Odbc ? "QODBC" : "QPSQL", name_);
        if (road_ == Road::Odbc) {
            // Server, port and login all travel in this string, so the setters further down are
            // for PostgreSQL alone.
            database_.setDatabaseName(odbcConnectionString(params_));
            database_.setConnectOptions("SQL_ATTR_LOGIN_TIMEOUT=15;SQL_ATTR_ODBC_VERSION=SQL_OV_ODBC3");
            return;
        }
        database_.setConnectOptions("connect_timeout=15");
        database_.setHostName(params_.SERVER);
        // Qt takes -1 as the driver's default port.
        database_.setPort(params_.PORT > 0 ? params_.PORT : -1);
        database_.setDatabaseName(params_.DATABASE);
        database_.setUserName(params_.USER_NAME);
        database_.setPassword(params_.PASSWORD);
    }

    std::shared_ptr<Statement> run(const QString& sql, const TParams& params) {
        // The key is the exact text of the statement, so even a different space makes another
        // entry.
        const auto known = statements_.find(sql);
        const std::shared_ptr<Statement> statement = known != statements_.end() ? known->second : create(sql);
        QSqlQuery& query = statement->query;
        int position = 0;
        // There is one name for each placeholder, in order. With A, B, A the value of A is bound
        // twice, and a name that `params` lacks raises.
        for (const QString& name : std::as_const(statement->sql.names))
            query.bindValue(position++, toQt(params.byName(name), road_));
        // A statement without names was never prepared, so its text is sent now.
        if (!(position > 0 ? query.exec() : query.exec(statement->sql.text)))
            fail(query);
        return statement;
    }

    /// A statement with parameters stays prepared, since a listing runs the same few for every contract.
    /// One without is sent directly: a prepared SET or CREATE is refused, or lasts only for that call.
    std::shared_ptr<Statement> create(const QString& sql) {
        constexpr size_t kMostStatements = 64;
        auto statement = std::make_shared<Statement>(Statement{QSqlQuery(database_), toPositional(sql)});
        // Reading forward only, PostgreSQL's driver drops the remaining rows when another statement runs.
        statement->query.setForwardOnly(road_ != Road::Postgres);
        // Such a statement is not cached either; each call builds a new one.
        if (statement->sql.names.isEmpty())
            return statement;
        if (!statement->query.prepare(statement->sql.text))
            fail(statement->query);
        // Adding a 65th statement first drops the 64 held. One still being read lives on through
        // its caller's pointer.
        if (statements_.size() >= kMostStatements)
            statements_.clear();
        return statements_[sql] = statement;
    }

    void readColumns(Statement& statement) const {
        constexpr int kPostgresTimestampWithZone = 1184;
        const QSqlRecord record = statement.query.record();
        for (int i = 0; i < record.count(); ++i) {
            const QSqlField field = record.field(i);
            // Only padding is noted here, for `select` to remove; other columns stay ftUnknown.
            statement.columns << Column{field.name(), isPadded(field) ? ftFixedChar : ftUnknown};
            if (road_ == Road::Postgres && field.typeID() == kPostgresTimestampWithZone)
                statement.zonedColumns << i;
        }
    }

    /// A CHAR column's padding is dropped, or its value would match no VARCHAR column when sent back.
    /// Oracle is the other way round: there a parameter matches a CHAR column only with its padding.
    bool isPadded(const QSqlField& field) const {
        // These are the drivers' own type numbers, so each is compared only on its own road.
        constexpr int kPostgresChar = 1042, kOdbcChar = 1, kOdbcWideChar = -8;
        if (road_ == Road::Odbc && !sameName(params_.DriverID, "ORA"))
            return field.typeID() == kOdbcChar || field.typeID() == kOdbcWideChar;
        return road_ == Road::Postgres && field.typeID() == kPostgresChar;
    }

    [[noreturn]] void fail(const QSqlQuery& query) {
        // Read first, since the cache is emptied next and `isAlive` runs a query of its own.
        const QString reason = describe(query.lastError());
        statements_.clear();
        // A trivial query tells a lost connection from a statement that was merely refused, and
        // callers get a different exception for each.
        if (!isAlive())
            throw ConnectionError("Se perdió la conexión con la base de datos: " + reason);
        throw DatabaseError("Error de la base de datos: " + reason);
    }

    bool isAlive() const {
        // Oracle traditionally requires a FROM clause, for which it provides DUAL.
        return QSqlQuery(database_).exec(sameName(params_.DriverID, "ORA") ? "SELECT 1 FROM DUAL"
                                                                           : "SELECT 1");
    }

    /// Drivers may quote their connection string, so the password is blotted out.
    QString describe(const QSqlError& error) const {
        // The server's own message is preferred; the driver's serves when there is none.
        QString text = error.databaseText().trimmed().isEmpty() ? error.driverText() : error.databaseText();
        // An empty password is skipped, because replacing an empty text would put asterisks
        // between all the characters. The form with doubled braces, as `odbcValue` writes it, goes
        // first: for "ab}", replacing the plain form first would leave a brace of "ab}}" behind.
        if (!params_.PASSWORD.isEmpty())
            text.replace(QString(params_.PASSWORD).replace("}", "}}"), "***")
                .replace(params_.PASSWORD, "***");
        return text.trimmed();
    }

    QString cannotOpen(const QString& reason) const {
        return u"No se pudo abrir la base de datos %1: %2"_s.arg(params_.DATABASE, reason);
    }

    const ConnectionParams params_;
    const Road road_;
    // Qt keeps connections in one registry for the process, where a repeated name would replace
    // another session's connection.
    const QString name_ = QUuid::createUuid().toString();
    QSqlDatabase database_;
    std::unordered_map<QString, std::shared_ptr<Statement>> statements_;
};

QString odbcValue(QString value) {
    // Other characters, such as a semicolon or a space, put the value in braces, where a closing
    // brace is doubled: "a;b}c" becomes "{a;b}}c}".
    const bool plain =
        std::ranges::all_of(value, [](QChar c) { return c.isLetterOrNumber() || u"._-/:,\\"_s.contains(c); });
    return plain ? value : '{' + value.replace("}", "}}") + '}';
}

}  // namespace

std::unique_ptr<SqlSession> openQtSession(const ConnectionParams& params) {
    auto session = std::make_unique<QtSession>(params);
    // If this raises, the session is destroyed on the way out and its connection removed.
    session->open();
    return session;
}

QString odbcConnectionString(const ConnectionParams& params) {
    if (params.ODBCDriver.isEmpty())
        throw ConnectionError("No se ha configurado el controlador ODBC (ODBCDriver)");
    const QString port = params.PORT > 0 ? QString::number(params.PORT) : QString();
    // With server "db1" and port 1500 this gives "db1:1500" for ':' and "db1,1500" for ',';
    // without a port, just "db1".
    const auto serverWithPort = [&](char separator) {
        return port.isEmpty() ? params.SERVER : params.SERVER + separator + port;
    };

    QString text;
    // Empty values leave their key out altogether, so the driver falls back on its own default.
    const auto add = [&](const QString& key, const QString& value) {
        if (!value.isEmpty())
            text += key + u'=' + odbcValue(value) + u';';
    };
    add("DRIVER", params.ODBCDriver);
    if (sameName(params.DriverID, "ORA")) {
        // Oracle takes server, port and database as one value, such as "db1:1500/sales".
        add("DBQ", serverWithPort(':') + '/' + params.DATABASE);
    } else {
        // SQL Server expects the port after a comma in SERVER. PORT is then passed as empty, which
        // `add` leaves out.
        const bool portFollowsServer = sameName(params.DriverID, "MSSQL");
        add("SERVER", portFollowsServer ? serverWithPort(',') : params.SERVER);
        add("PORT", portFollowsServer ? QString() : port);
        add("DATABASE", params.DATABASE);
    }
    add("UID", params.USER_NAME);
    add("PWD", params.PASSWORD);
    return text;
}

}  // namespace torvix
