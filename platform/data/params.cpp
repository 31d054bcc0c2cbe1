/*
 * Keeps a statement's parameters in order and finds them by name. When the statement changes, the
 * list is rebuilt from the names in its text.
 */
#include "platform/data/params.h"

#include "platform/core/errors.h"
#include "platform/core/text.h"
#include "platform/data/sql_text.h"

namespace torvix {
namespace {

const TParam* find(const std::vector<TParam>& params, QAnyStringView name) {
    for (const TParam& param : params) {
        if (sameName(param.name, name))
            return &param;
    }
    return nullptr;
}

}  // namespace

TParams::TParams(std::span<const ParamDef> design) {
    for (const ParamDef& param : design)
        items_.push_back({param.name, param.type, param.direction});
}

TParam& TParams::at(int position) {
    if (position < 0 || position >= count())
        throw IndexError(position);
    return items_[position];
}

TParam& TParams::byName(QAnyStringView name) {
    // The cast only removes the const that this call added; the object itself is not const.
    return const_cast<TParam&>(std::as_const(*this).byName(name));
}

const TParam& TParams::byName(QAnyStringView name) const {
    if (const TParam* param = find(items_, name))
        return *param;
    throw DatabaseError(u"No se encontró el parámetro '%1'"_s.arg(name.toString()));
}

void TParams::adoptStatement(const QString& sql) {
    std::vector<TParam> adopted;
    for (const QString& name : toPositional(sql).names) {
        // Names A, B, A give two parameters, and both places of A share one value.
        if (find(adopted, name))
            continue;
        // Searches the old list, which is why that is replaced only after the loop.
        const TParam* earlier = find(items_, name);
        adopted.push_back(earlier ? *earlier : TParam{name});
    }
    items_ = std::move(adopted);
}

}  // namespace torvix
