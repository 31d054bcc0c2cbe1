/*
 * Rewrites SQL text before it reaches a driver. One scanner turns named parameters into `?` marks
 * and lists their names in order, copying the text between them unchanged except for line
 * comments. Separately, conditional blocks are resolved by driver name, and `longTextParameter`
 * builds text that relies on this step.
 */
#include "platform/data/sql_text.h"

#include <QRegularExpression>

#include "platform/core/text.h"

namespace torvix {
namespace {

bool isNamePart(QChar c) {
    return c.isLetterOrNumber() || c == u'_';
}

/// How many characters at the start of `rest` can hold no parameter.
qsizetype opaqueLength(QStringView rest) {
    // An unclosed quote or comment reaches to the end of the text.
    const auto through = [&](QStringView closer, qsizetype from) {
        const qsizetype at = rest.indexOf(closer, from);
        return at < 0 ? rest.size() : at + closer.size();
    };
    switch (rest.front().unicode()) {
    case u'\'':
    // A doubled quote needs no special case: `'it''s'` is passed over as two adjacent literals.
    case u'"': return through(rest.first(1), 1);
    case u'/': return rest.startsWith(u"/*") ? through(u"*/", 2) : 1;
    // Both colons are taken at once, or the second one in `x::date` would start a parameter named
    // `date`.
    case u':': return rest.startsWith(u"::") ? 2 : 1;
    default: return 1;
    }
}

}  // namespace

PositionalSql toPositional(const QString& sql) {
    PositionalSql result;
    const QStringView text = sql;
    qsizetype copied = 0;
    for (qsizetype at = 0; at < text.size();) {
        if (text[at] == u'-' && text.sliced(at).startsWith(u"--")) {
            result.text += text.sliced(copied, at - copied);
            // Copying resumes at the line break itself, which keeps the words on either side of
            // the comment apart.
            at = copied = std::find(text.begin() + at, text.end(), u'\n') - text.begin();
            continue;
        }
        if (text[at] != u':' || at + 1 == text.size() || !isNamePart(text[at + 1])) {
            at += opaqueLength(text.sliced(at));
            continue;
        }
        result.text += text.sliced(copied, at - copied);
        result.text += u'?';
        copied = std::find_if_not(text.begin() + at + 1, text.end(), isNamePart) - text.begin();
        // `a = :id OR b = :id` becomes `a = ? OR b = ?` with `id` listed twice, since each mark
        // needs its own name.
        result.names << sql.sliced(at + 1, copied - at - 1);
        at = copied;
    }
    result.text += text.sliced(copied);
    return result;
}

QString expandConditionals(const QString& sql, const QString& driver) {
    // The lazy match ends a block at the first `{fi}`, so blocks cannot be nested.
    static const QRegularExpression kBlock(R"(\{IF\s+(\w+)\}([\s\S]*?)\{fi\})",
                                           QRegularExpression::CaseInsensitiveOption);
    QString result;
    qsizetype copied = 0;
    for (const auto& block : kBlock.globalMatch(sql)) {
        result += sql.sliced(copied, block.capturedStart() - copied);
        if (sameName(driver, block.captured(1)))
            result += block.captured(2);
        copied = block.capturedEnd();
    }
    return result + sql.sliced(copied);
}

QString longTextParameter(const QString& name) {
    return "{IF MSSQL}CAST({fi}:" + name + "{IF MSSQL} AS NVARCHAR(MAX)){fi}";
}

QString joinLines(const QStringList& lines) {
    return lines.isEmpty() ? QString() : lines.join('\n') + '\n';
}

}  // namespace torvix
