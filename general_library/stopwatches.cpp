#include "general_library/dtm_gn_libre.h"
#include "platform/core/errors.h"
#include "platform/core/text.h"

namespace torvix {
namespace {

constexpr qint64 kSecond = 1000, kMinute = 60 * kSecond, kHour = 60 * kMinute;

/// When each stopwatch was last started. All callers in the module share them.
std::array<TDateTime, 5> gArDtCronometro;

qint64 millisecondsIn(QChar unit) {
    switch (unit.toUpper().unicode()) {
    case 'H': return kHour;
    case 'M': return kMinute;
    case 'S': return kSecond;
    case 'L': return 1;
    default: return 0;
    }
}

}  // namespace

TDateTime TDtmGnLibre::Cronometro(quint8 pByCronometro, QChar pChAccion) const {
    if (pChAccion != 'I' && pChAccion != 'R')
        throw Error("Accion inválida para la función Cronometro");
    if (pByCronometro < 1 || pByCronometro > gArDtCronometro.size())
        throw Error("Número inválido para la función Cronometro");
    TDateTime& started = gArDtCronometro[pByCronometro - 1];
    if (pChAccion == 'R')
        return {now() - started};
    started = now();
    return started;
}

void TDtmGnLibre::IniciarCronometro(quint8 pByCronometro) const {
    Cronometro(pByCronometro, 'I');
}

TDateTime TDtmGnLibre::GetTiempoCronometro(quint8 pByCronometro) const {
    return Cronometro(pByCronometro, 'R');
}

TDateTime TDtmGnLibre::SumaATiempo(qint16 pSmCantidad, QChar pChUnidad, TDateTime pTDTiempo) const {
    const qint64 total = pTDTiempo.time().msecsSinceStartOfDay() + pSmCantidad * millisecondsIn(pChUnidad);
    return encodeTime(int(total / kHour), int(total % kHour / kMinute), int(total % kMinute / kSecond),
                      int(total % kSecond));
}

QString TDtmGnLibre::TimeEllapsed(TDateTime pDtHorInic, TDateTime pDtHorFina) const {
    // A date-time is good to about a microsecond. Rounding to ten of them removes that noise, which
    // would otherwise be truncated into a whole second less.
    const qint64 total = std::llround((pDtHorFina - pDtHorInic) * kMillisecondsPerDay * 100) / 100;
    return u"%1D:%2H:%3M:%4S."_s.arg(total / kMillisecondsPerDay)
        .arg(total % kMillisecondsPerDay / kHour)
        .arg(total % kHour / kMinute)
        .arg(total % kMinute / kSecond);
}

}  // namespace torvix
