#include "general_library/dtm_gn_libre.h"
#include "platform/core/date_text.h"
#include "platform/core/errors.h"
#include "platform/core/number_text.h"

namespace torvix {
namespace {

/// Towards zero: that of -2.7 is -0.7.
Extended fractionOf(Extended value) {
    return value - std::trunc(value);
}

}  // namespace

Extended TDtmGnLibre::RedondearFloat(Extended pExNumero, qint16 pSmPotenciaDiez) const {
    // Single precision on purpose: stored amounts were rounded with this inexact step.
    const auto step = float(std::pow(10.0L, pSmPotenciaDiez));
    if (step == 0 || std::isinf(step))
        throw Error("Potencia inválida para la función RedondearFloat");
    const Extended quotient = pExNumero / step;
    return (std::trunc(quotient) + (fractionOf(quotient) >= 0.5L ? 1 : 0)) * step;
}

Extended TDtmGnLibre::RedondearValor(Extended pNumeroARedondear, qint32 pNumeroDeRedondeo,
                                     TTipoRedondeo pTipoRedondeo) const {
    if (pNumeroDeRedondeo == 0)
        throw Error("Número de redondeo inválido para la función RedondearValor");
    if (pNumeroARedondear < 0)
        return pNumeroARedondear;
    Extended quotient = double(pNumeroARedondear / pNumeroDeRedondeo);
    if (const Extended fraction = fractionOf(quotient); fraction > 0) {
        const bool up = pTipoRedondeo == trPorArriba || (pTipoRedondeo == trNormal && fraction >= 0.5L);
        quotient = std::trunc(quotient) + (up ? 1 : 0);
    }
    return pNumeroDeRedondeo * quotient;
}

Extended TDtmGnLibre::RedondearVenez(Extended pExNumero) const {
    const Extended hundredths = fractionOf(pExNumero) * 100;
    if (roundHalfEven(fractionOf(hundredths) * 10) >= 5)
        pExNumero = std::trunc(pExNumero) + (std::trunc(hundredths) + 1) / 100;
    const Extended cents = pExNumero * 100;
    return (std::trunc(cents) + std::trunc(2 * fractionOf(cents))) / 100;
}

Extended TDtmGnLibre::FormatearFloat(const QString& pStFormato, Extended pExNumero) const {
    return parseNumber(formatNumber(pStFormato, pExNumero));
}

QString TDtmGnLibre::FormatFloatDef(const QString& Format, const Variant& Value, Extended Default) const {
    return formatNumber(Format, EsNumero(Value) ? Value.toDouble() : Default);
}

QString TDtmGnLibre::FStFormatearFlotante(Extended PExValFlot) const {
    return generalText(PExValFlot).replace(',', '.');
}

QString TDtmGnLibre::FormatearNumero(Extended pExNumero, const QString& pStSeparador,
                                     qint16 pSmDecimales) const {
    return fixedText(pExNumero, std::max<int>(pSmDecimales, 0), pStSeparador);
}

QString TDtmGnLibre::FormatearFecha(TDateTime pTDFecha, const QString& pStFormato) const {
    return formatDateTime(pStFormato.toLower(), pTDFecha);
}

QString TDtmGnLibre::CorregirLongitud(qint16 pSmLongitud, const QString& pStCadena, QChar pChTruncamiento,
                                      QChar pChRelleno, QChar pChJustificacion) const {
    if (pSmLongitud < 0)
        return {};
    if (pSmLongitud == pStCadena.size())
        return pStCadena;
    const bool cuts = pSmLongitud < pStCadena.size();
    switch ((cuts ? pChTruncamiento : pChJustificacion).unicode()) {
    case 'D': return cuts ? pStCadena.first(pSmLongitud) : pStCadena.rightJustified(pSmLongitud, pChRelleno);
    case 'I': return cuts ? pStCadena.last(pSmLongitud) : pStCadena.leftJustified(pSmLongitud, pChRelleno);
    default: return {};
    }
}

}  // namespace torvix
