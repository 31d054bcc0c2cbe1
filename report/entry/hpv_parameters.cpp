/*
 * Splits the host's parameter text into a shared list of plain values and one condition, which
 * goes back to the caller through the same string.
 */
#include "report/entry/hpv_parameters.h"

#include "host/packages/upararep.h"
#include "platform/core/text.h"

namespace torvix {
namespace {

// For example, 7 "a b" "c d gives the elements 7, a b, c and d: the last quote never closes, so
// its words are cut at the space like others.
QStringList elementsOf(QStringView text) {
    QStringList elements;
    for (qsizetype at = 0; at < text.size();) {
        if (text[at] <= u' ') {
            ++at;
        } else if (const qsizetype closing = text[at] == u'"' ? text.indexOf(u'"', at + 1) : -1;
                   closing >= 0) {
            // Added even when empty, so a pair of quotes with nothing inside still takes a place
            // in the list, unlike an empty word below.
            elements << trim(text.sliced(at + 1, closing - at - 1));
            at = closing + 1;
        } else {
            // A stray or unclosed quote is dropped, and nothing else with it.
            const qsizetype end = std::find(text.begin() + at, text.end(), u' ') - text.begin();
            if (const QString word = trim(text.sliced(at, end - at).toString().remove('"')); !word.isEmpty())
                elements << word;
            at = end;
        }
    }
    return elements;
}

bool isCondition(const QString& element) {
    return element.startsWith("AND", Qt::CaseInsensitive);
}

}  // namespace

void CargarParametrosHpv(QString& text) {
    QStringList elements = elementsOf(text);
    const auto condition = std::ranges::find_if(elements, isCondition);
    // Copied out before removeIf, which shifts the list and would leave the iterator invalid.
    text = condition == elements.end() ? QString() : *condition;
    elements.removeIf(isCondition);
    gSlParams = std::make_shared<QStringList>(std::move(elements));
}

}  // namespace torvix
