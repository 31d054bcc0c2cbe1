#include "general_library/dtm_gn_libre.h"
#include "platform/core/errors.h"
#include "platform/core/text.h"

namespace torvix {
namespace {

bool holdsAlready(TParams& params, const VariantArray& values) {
    int position = 0;
    for (const Variant& value : values) {
        if (!value.hasValue())
            return false;
        const TParam& param = params.at(position++);
        if (param.isNull() || param.value.is<QString>() != value.is<QString>() || param.value != value)
            return false;
    }
    return !values.empty();
}

void assignByKindOfValue(TParam& param, const Variant& value) {
    if (value.is<qint16>())
        param.setAsSmallInt(value.toInt());
    else if (value.is<qint32>() || value.is<quint64>())
        param.setAsInteger(value.toInt());
    else if (value.is<double>())
        param.setAsFloat(value.toDouble());
    else if (value.is<TDateTime>())
        param.setAsDateTime({value.toDouble()});
    else if (value.is<QString>())
        param.setAsString(value.toText());
    else
        param.value = value;
}

void assign(TParam& param, const Variant& value) {
    switch (param.type) {
    case ftString: return param.setAsString(value.toText());
    case ftSmallint: return param.setAsSmallInt(value.toInt());
    case ftInteger:
    case ftWord:
    case ftLongWord:
    case ftShortint:
    case ftByte: return param.setAsInteger(value.toInt());
    case ftFloat:
    case ftCurrency:
    case ftSingle: return param.setAsFloat(value.toDouble());
    case ftDate: return param.setAsDate({value.toDouble()});
    case ftDateTime: return param.setAsDateTime({value.toDouble()});
    default: return assignByKindOfValue(param, value);
    }
}

void requery(TDataSet& dataSet, TParams& params, const VariantArray& values, bool force) {
    if (force || !dataSet.isActive() || !holdsAlready(params, values)) {
        dataSet.close();
        for (int i = 0; i < std::ssize(values); ++i) {
            if (values[i].hasValue())
                assign(params.at(i), values[i]);
        }
        for (int i = 0; i < params.count(); ++i) {
            if (params.at(i).direction == ParamDirection::Input && params.at(i).isNull()) {
                throw Error(u"No se ha asignado el parámetro %1 de la consulta %2"_s.arg(i + 1).arg(
                    dataSet.objectName()));
            }
        }
        dataSet.open();
    }
    if (!dataSet.isEmpty())
        dataSet.first();
}

}  // namespace

void TDtmGnLibre::ReConsultar(TClientDataSet& dataSet, const VariantArray& values, bool force) {
    requery(dataSet, dataSet.Params, values, force);
}

void TDtmGnLibre::ReConsultar(TADQuery& query, const VariantArray& values, bool force) {
    requery(query, query.Params, values, force);
}

}  // namespace torvix
