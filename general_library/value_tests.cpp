/*
 * Tests whether a variant converts to a date or to a finite number, and takes dates apart. A
 * failed conversion is answered with false, so callers need no handler for it.
 */
#include "general_library/dtm_gn_libre.h"
#include "platform/core/errors.h"

namespace torvix {

bool TDtmGnLibre::EsFecha(const Variant& pVrFecha) const {
    try {
        pVrFecha.toDateTime();
        return true;
    } catch (const VariantError&) {
        return false;
    }
}

bool TDtmGnLibre::EsNumero(const Variant& pVrNumero) const {
    try {
        // A conversion may succeed and still give an infinity or a NaN.
        return std::isfinite(pVrNumero.toDouble());
    } catch (...) {
        return false;
    }
}

quint16 TDtmGnLibre::Year(TDateTime pTDFecha) const {
    return pTDFecha.date().year();
}

quint16 TDtmGnLibre::Month(TDateTime pTDFecha) const {
    return pTDFecha.date().month();
}

quint16 TDtmGnLibre::Day(TDateTime pTDFecha) const {
    return pTDFecha.date().day();
}

}  // namespace torvix
