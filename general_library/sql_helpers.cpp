/*
 * Works on SQL as plain text, and finds words, datasets and grid columns. SentenciaWhere and
 * VerOrden both locate clauses with positionOf, so they cut at the first whole-word match.
 * VerOrden changes the query it is given and opens it; the other methods only look things up.
 */
#include <QRegularExpression>

#include "general_library/dtm_gn_libre.h"
#include "platform/core/errors.h"
#include "platform/core/text.h"
#include "platform/data/sql_text.h"
#include "platform/ui/application.h"
#include "platform/ui/db_grid.h"

namespace torvix {
namespace {

/// Where the keyword first stands as a whole word, or -1.
qsizetype positionOf(const QString& keyword, const QString& sql) {
    // The keyword must be passed in capitals, since the search runs on an upper-case copy. Callers
    // use the index on the original text, so the copy must keep its length. The lookarounds count
    // $ and # as parts of a word.
    return upperAscii(sql).indexOf(QRegularExpression(uR"((?<![\w$#])%1(?![\w$#]))"_s.arg(keyword),
                                                      QRegularExpression::UseUnicodePropertiesOption));
}

}  // namespace

QString TDtmGnLibre::SentenciaWhere(const SClientDataSet& pQry) const {
    const QString& sql = pQry.commandText();
    const qsizetype start = positionOf("WHERE", sql);
    qsizetype end = positionOf("ORDER BY", sql);
    if (end < 0)
        end = positionOf("GROUP BY", sql);
    if (end < 0)
        end = sql.size();
    // For "SELECT A FROM T WHERE A=1 ORDER BY A", start is 16 and end is 26, which gives "WHERE
    // A=1 " with its trailing space.
    return start < 0 || end < start ? QString() : sql.sliced(start, end - start);
}

void TDtmGnLibre::VerOrden(SQuery& pQuery, const QString& pStFiltro) const {
    QStringList lines = pQuery.SQL();
    const QString sql = joinLines(lines);
    // Dropping the old ordering lets repeated calls replace it instead of adding a second one.
    if (const qsizetype ordering = positionOf("ORDER BY", sql); ordering >= 0)
        lines = QStringList{sql.first(ordering)};
    if (!trim(pStFiltro).isEmpty())
        lines << " ORDER BY " + pStFiltro;
    pQuery.setSQL(lines);
    pQuery.open();
}

TArrayPalabras TDtmGnLibre::SepararPalabras(const QString& pStFrase) const {
    TArrayPalabras words = pStFrase.split(' ');
    // Two spaces in a row make split() return an empty piece between them.
    words.removeIf([](const QString& word) { return trim(word).isEmpty(); });
    return words;
}

TDataSet* TDtmGnLibre::BuscarDataset(TDataSet& pDataset) const {
    if (!pDataset.parent())
        return nullptr;
    const QString ownerName = pDataset.parent()->objectName();
    if (!ownerName.contains('_'))
        return &pDataset;

    const QObject* owner = Application.findComponent(ownerName);
    for (QObject* component : owner ? owner->children() : QObjectList()) {
        if (!sameName(component->objectName(), pDataset.objectName()))
            continue;
        if (auto* dataSet = qobject_cast<TDataSet*>(component))
            return dataSet;
        throw CastError(u"El componente %1 no es un conjunto de datos"_s.arg(component->objectName()));
    }
    return nullptr;
}

qint32 TDtmGnLibre::NumeroColumna(const TDBGrid& Grilla, const QString& NomCampo) const {
    int column = 0;
    while (Grilla.fieldNameOf(column) != NomCampo)  // raises past the last column
        ++column;
    return column;
}

}  // namespace torvix
