/*
 * Turns the conditions a user typed into lines of SQL with bound parameters. `restrictStatement`
 * rewrites the dataset's statement, finding each column's qualified name in the statement's own
 * text and each value through `boundValue`. `boundValue` also serves alone, to test a typed value
 * before it is used. `requireComparableFields` works on the same conditions and looks at the
 * stored data, so it belongs before the dataset is opened.
 */
#include "host/packages/conditions.h"

#include <QRegularExpression>

#include "host/packages/installation.h"
#include "host/packages/stored_values.h"
#include "platform/core/date_text.h"
#include "platform/core/errors.h"
#include "platform/core/number_text.h"
#include "platform/core/text.h"
#include "platform/data/sql_text.h"

namespace torvix {
namespace {

// `restrictStatement` uses the enumerator's number as an index here, so a row out of place would
// apply another operator without any error. "distinto de" names nulls expressly, because in SQL a
// comparison with null is not true and those rows would be lost.
constexpr struct {
    const char* caption;
    const char* sql;  // @column and @value are filled in
} kComparisons[] = {
    {"igual a", "@column = @value"},
    {"distinto de", "(@column <> @value or @column is null)"},
    {"menor que", "@column < @value"},
    {"menor o igual a", "@column <= @value"},
    {"mayor que", "@column > @value"},
    {"mayor o igual a", "@column >= @value"},
    {"contiene", "UPPER(@column) like UPPER(@value) escape '!'"},
    {"sin valor", "@column is null"},
    {"con valor", "@column is not null"},
};

/// Ends each added line, so that it can be told from the statement's own.
constexpr QStringView kMark = u" /* qbe */";

/// With its table's alias if the select list has one, since joined tables share column names.
QString columnOf(const TField& field, const QString& statement) {
    // For the field NOM_EMPR, a statement with "e.nom_empr" gives "e.nom_empr", spelled as it
    // stands there. The first occurrence counts.
    const QRegularExpression qualified(R"(\b\w+\.)" + QRegularExpression::escape(field.name()) + R"(\b)",
                                       QRegularExpression::CaseInsensitiveOption);
    const auto match = qualified.match(statement);
    return match.hasMatch() ? match.captured() : field.name();
}

/// Of a column "a.name" in a statement that reads "from ... table a", or else the statement's first table.
QString tableOf(const QString& column, const QString& statement) {
    // For "e.cod_empr" the prefix is "e", and "from gn_empre e" then yields "gn_empre". The result
    // is empty if nothing matches.
    const QString pattern = column.contains('.')
                                ? R"(\bfrom\b[\s\S]*?(\w+)\s+)" + column.section('.', 0, 0) + R"(\b)"
                                : uR"(\bfrom\s+(\w+))"_s;
    return QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption)
        .match(statement)
        .captured(1);
}

/// The user may type a text of any length.
QString placeholderOf(const TField& field, const QString& parameter) {
    return field.isText() ? expandConditionals(longTextParameter(parameter), gInstallation.database.DriverID)
                          : ':' + parameter;
}

}  // namespace

QStringList comparisonCaptions() {
    QStringList captions;
    for (const auto& comparison : kComparisons)
        captions << comparison.caption;
    return captions;
}

bool takesValue(Comparison comparison) {
    return comparison != Comparison::IsEmpty && comparison != Comparison::IsNotEmpty;
}

Variant boundValue(const Condition& condition, const TField& field) {
    try {
        if (!takesValue(condition.comparison))
            return Null;
        if (condition.comparison == Comparison::Contains) {
            if (!field.isText())
                throw Error("\"contiene\" solo se aplica a textos");
            // The typed text is sought literally: "50%" becomes "%50!%%", where only the outer
            // signs are wildcards. The "!" is escaped too, as it is the escape character of the
            // LIKE.
            return '%' + QString(condition.value).replace(QRegularExpression("([!%_])"), "!\\1") + '%';
        }
        if (field.isText())
            return condition.value;
        if (field.isDate())
            return parseDateTime(condition.value);
        if (field.column().type == ftFloat)
            return double(parseNumber(condition.value));
        // Whatever is not text, date or float is taken as an integer.
        return parseInteger(condition.value);
    } catch (Error& error) {
        // The label tells the user which of several conditions is wrong.
        error.prefixMessage(field.label().trimmed() + ": ");
        throw;
    }
}

void requireComparableFields(SClientDataSet& dataSet, qint32 company, const QList<Condition>& conditions) {
    const QString statement = dataSet.SQL().join('\n');
    for (const Condition& condition : conditions) {
        const TField& field = dataSet.field(condition.fieldName);
        // Text fields are not checked. Each other condition makes a query of its own, even when
        // two name the same field.
        if (field.isText())
            continue;
        ComparedColumns compared{tableOf(columnOf(field, statement), statement)};
        (field.isDate() ? compared.dates : compared.numbers) << field.name();
        requireComparableValues(dataSet.remoteServer(), company, compared);
    }
}

void restrictStatement(SClientDataSet& dataSet, qint32 company, const QList<Condition>& conditions) {
    QStringList lines = dataSet.SQL();
    // Drops what an earlier call added, so that calls replace one another instead of piling up.
    lines.removeIf([](const QString& line) { return line.endsWith(kMark); });
    const QString statement = lines.join('\n');
    // The pattern has to match a whole line. The new lines go before the ORDER BY, or at the end
    // if there is none.
    qsizetype at =
        lines.indexOf(QRegularExpression(R"(\s*order by.*)", QRegularExpression::CaseInsensitiveOption));
    if (at < 0)
        at = lines.size();

    std::vector<std::pair<QString, Variant>> values;
    // The company is handled like any other condition, so the dataset must have a field
    // `cod_empr`.
    const Condition ofCompany{"cod_empr", Comparison::Equal, QString::number(company)};
    for (const Condition& condition : QList{ofCompany} + conditions) {
        const TField& field = dataSet.field(condition.fieldName);
        // Numbered by the values collected so far, so conditions without a value leave no gap:
        // company, "sin valor" and "mayor que" use QBE_0, none and QBE_1.
        const QString parameter = u"QBE_%1"_s.arg(values.size());
        QString sql = kComparisons[int(condition.comparison)].sql;
        sql.replace("@column", columnOf(field, statement)).replace("@value", placeholderOf(field, parameter));
        lines.insert(at++, "and     " + sql.append(kMark));
        if (takesValue(condition.comparison))
            values.emplace_back(parameter, boundValue(condition, field));
    }

    // Reached only when every value has been converted, so one that raises leaves the old
    // statement in place. The parameters are filled after the statement that names them is set.
    dataSet.setSQL(lines);
    for (const auto& [parameter, value] : values)
        dataSet.Params.byName(parameter).value = value;
}

}  // namespace torvix
