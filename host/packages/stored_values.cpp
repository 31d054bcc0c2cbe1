#include "host/packages/stored_values.h"

#include "host/packages/installation.h"
#include "platform/core/errors.h"
#include "platform/core/text.h"

namespace torvix {
namespace {

struct StoredForm {
    const char* isBroken;  // SQL on the column %1; never true of a null
    const char* expected;
};

// Adding no days makes SQLite carry an impossible date, such as 30 February, over into another.
constexpr StoredForm kDate = {"%1 IS NOT datetime(%1, '+0 days')",
                              "una fecha con la forma AAAA-MM-DD HH:MM:SS"};
// Texts and blobs sort after all numbers. The plus keeps a text column from making texts of the limits.
constexpr StoredForm kNumber = {"+%1 NOT BETWEEN -1e308 AND 1e308",
                                "un número guardado como número y no como texto, por ejemplo 1234.50"};
// Only a column that would not match a text parameter: one of numeric type converts the parameter.
constexpr StoredForm kText = {"%1 <> %1 || ''", "un texto guardado como texto y no como número"};

/// The company's code is also sought among the texts, where an import may have left it as '1', '001' or
/// '1.0'.
constexpr const char* kFirstBrokenValue =
    "SELECT CASE %1 END AS finding FROM %2 "
    "WHERE (cod_empr = :company OR (cod_empr >= '' AND CAST(cod_empr AS numeric) = :company)) "
    "AND finding IS NOT NULL LIMIT 1";

}  // namespace

void requireComparableValues(TCustomRemoteServer& server, qint32 company, const ComparedColumns& columns,
                             const std::optional<ComparedPeriod>& period) {
    if (!sameName(gInstallation.database.DriverID, "SQLite"))
        return;

    // One pass over the rows tests every column, and answers with the end of the message.
    QString tests;
    const auto addTests = [&](const QStringList& names, const StoredForm& form) {
        for (const QString& name : names) {
            tests += u"WHEN %1 THEN '%2 el valor ' || substr(quote(%2), 1, 60) || '. Se espera %3.' "_s.arg(
                QString(form.isBroken).arg(name), name, form.expected);
        }
    };
    addTests(columns.dates, kDate);
    if (period)
        tests += u"WHEN %1 NOT BETWEEN :first AND :last THEN NULL "_s.arg(period->column);
    addTests(columns.numbers, kNumber);
    addTests(columns.texts, kText);

    SClientDataSet check(nullptr, {"QryStoredValues", "DtsPTemporal"});
    check.RemoteServer = &server;
    check.setCommandText(QString(kFirstBrokenValue).arg(tests, columns.table));
    check.Params.byName("company").setAsInteger(company);
    if (period) {
        check.Params.byName("first").setAsDate(period->first);
        check.Params.byName("last").setAsDate(period->last);
    }
    check.open();
    if (!check.isEmpty()) {
        throw DatabaseError(
            u"La tabla %1 tiene en la columna %2"_s.arg(columns.table, check.field("finding").asString()));
    }
}

}  // namespace torvix
