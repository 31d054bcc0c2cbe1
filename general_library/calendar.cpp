/*
 * Counts and moves dates in the actual calendar and in the commercial one, where a month has 30
 * days and a year 360. Day counts split both dates, move month ends to the 30th by the two limit
 * methods and take the difference; date sums go through a helper that carries months into years.
 * Results are returned and no state is kept.
 */
#include <utility>

#include "general_library/dtm_gn_libre.h"
#include "platform/core/errors.h"

namespace torvix {
namespace {

constexpr const char* kMonthNames[] = {"ENERO", "FEBRERO", "MARZO",      "ABRIL",   "MAYO",      "JUNIO",
                                       "JULIO", "AGOSTO",  "SEPTIEMBRE", "OCTUBRE", "NOVIEMBRE", "DICIEMBRE"};

struct DateParts {
    explicit DateParts(TDateTime value)
        : year(value.date().year()), month(value.date().month()), day(value.date().day()) {}

    quint16 year, month, day;
};

// A count above 32767 raises instead of wrapping into a negative number.
qint16 dayCount(qint64 days) {
    if (!std::in_range<qint16>(days))
        throw Error("El número de días entre las fechas está fuera de rango");
    return qint16(days);
}

/// Counted in milliseconds, so that floating-point noise in a time of day cannot cost a day.
qint64 millisecondsBetween(TDateTime start, TDateTime end) {
    return std::llround((end - start) * kMillisecondsPerDay);
}

enum class FebruaryStart { MovesInAFebruarySpan, NeverMoves };

// Both ends count, hence the final 1: 15 January to 31 March is 60 + (30 - 15) + 1 = 76. A
// February span has had its extra day added to the end already. From 28 February 2015 to 28
// February 2016 the end becomes 29 and then 30; the start moves to 30 as well and gives 360, or
// stays at 28 under NeverMoves and gives 362.
qint16 commercialDays(const TDtmGnLibre& library, TDateTime start, TDateTime end, FebruaryStart rule) {
    DateParts from(start), to(end);
    // From the last day of one February to the eve of the last day of another are whole years.
    const bool februarySpan = from.month == 2 && to.month == 2 && start == library.UltimoDiaDelMes(start) &&
                              library.UltimoDiaDelMes(end) == end + 1;
    if (februarySpan)
        ++to.day;
    if (februarySpan && rule == FebruaryStart::MovesInAFebruarySpan)
        library.ValidarLimFecCalCom(from.year, from.month, from.day);
    else
        library.ValidarLimFecCalComInic(from.year, from.month, from.day);
    library.ValidarLimFecCalCom(to.year, to.month, to.day);
    return dayCount(360 * (to.year - from.year) + 30 * (to.month - from.month) + (to.day - from.day) +
                    (februarySpan ? 0 : 1));
}

// Month 14 becomes February of the next year, and month 0 December of the year before. The
// difference of the months is a multiple of 12, so the division is exact for negative months too.
// Day 31 in April becomes 30, but a day above 31 goes to encodeDate unchanged.
TDateTime carriedDate(int year, int month, int day) {
    const int monthInYear = ((month - 1) % 12 + 12) % 12 + 1;
    year += (month - monthInYear) / 12;
    const int lastDay = QDate(year, monthInYear, 1).daysInMonth();
    return encodeDate(year, monthInYear, day <= 31 ? std::min(day, lastDay) : day);
}

}  // namespace

bool TDtmGnLibre::EsBisiesto(quint16 Year) const {
    return QDate::isLeapYear(Year);
}

void TDtmGnLibre::ValidarLimFecCalComInic(quint16&, quint16&, quint16& pWoDay) const {
    if (pWoDay == 31)
        pWoDay = 30;
}

void TDtmGnLibre::ValidarLimFecCalCom(quint16& pWoYear, quint16& pWoMonth, quint16& pWoDay) const {
    // 28 February becomes 30 in 2017 but stays 28 in 2016, a leap year.
    const int endOfFebruary = EsBisiesto(pWoYear) ? 29 : 28;
    if (pWoDay == (pWoMonth == 2 ? endOfFebruary : 31))
        pWoDay = 30;
}

qint16 TDtmGnLibre::DiasEntre(TDateTime pDTFechaIni, TDateTime pDTFechaFin,
                              const QString& pStTipoDeCalentario) const {
    // 1 to 31 August is 30 days apart plus 1, so 31, in either order.
    if (pStTipoDeCalentario.startsWith('A'))
        return dayCount(std::abs(millisecondsBetween(pDTFechaIni, pDTFechaFin)) / kMillisecondsPerDay + 1);
    if (pStTipoDeCalentario.startsWith('C'))
        return commercialDays(*this, pDTFechaIni, pDTFechaFin, FebruaryStart::MovesInAFebruarySpan);
    return 0;
}

qint16 TDtmGnLibre::DiasEntreConsol(TDateTime pDTFechaIni, TDateTime pDTFechaFin,
                                    const QString& pStTipoDeCalentario) const {
    // The day is added to the end before the subtraction, which keeps the sign: 1 to 31 August
    // gives 31, but 31 back to 1 August gives -29.
    if (pStTipoDeCalentario.startsWith('A'))
        return dayCount(millisecondsBetween(pDTFechaIni, pDTFechaFin + 1) / kMillisecondsPerDay);
    if (pStTipoDeCalentario.startsWith('C'))
        return commercialDays(*this, pDTFechaIni, pDTFechaFin, FebruaryStart::NeverMoves);
    return 0;
}

TDateTime TDtmGnLibre::EncodeDateC(qint16 pSmAno, qint16 pSmMes, qint16 pSmDia) const {
    return carriedDate(pSmAno, pSmMes, pSmDia);
}

TDateTime TDtmGnLibre::SumaAFecha(qint16 pSmCantidad, QChar pChUnidad, TDateTime pTDFecha,
                                  bool pBoAjusteUnDia) const {
    // The adjustment comes before the unit is added and can change the result by more than a day:
    // 31 January 2017 plus one month is 28 February, but with the adjustment 1 March. Months and
    // years pass on no time of day.
    const TDateTime start = pTDFecha + (pBoAjusteUnDia ? 1 : 0);
    const DateParts date(start);
    switch (pChUnidad.toUpper().unicode()) {
    case 'D': return start + pSmCantidad;
    case 'S': return start + 7 * pSmCantidad;
    case 'M': return carriedDate(date.year, date.month + pSmCantidad, date.day);
    case 'A':
    case 'Y': return carriedDate(date.year + pSmCantidad, date.month, date.day);
    default: throw Error("Unidad de Tiempo inválida para la función SumaAFecha");
    }
}

TDateTime TDtmGnLibre::SumaAFechaComerc(qint16 pSmCantidad, QChar pChUnidad, TDateTime pTDFecha,
                                        bool pBoAjusteUnDia, QChar pChTipoCalen) const {
    const TDateTime end = SumaAFecha(pSmCantidad, pChUnidad, pTDFecha, pBoAjusteUnDia);
    if (pChUnidad.toUpper() != 'D' || pChTipoCalen != 'C')
        return end;
    // Looks at each day from the end back to the start and adds one for each 31st. 30 August plus
    // 5 days ends on 4 September, passes 31 August and so becomes 5 September. A negative amount
    // skips the loop and keeps the plain result.
    int thirtyFirsts = 0;
    for (int back = 0; back <= pSmCantidad; ++back)
        thirtyFirsts += Day(end - back) == 31;
    return end + thirtyFirsts;
}

TDateTime TDtmGnLibre::EneroPrimero(TDateTime pDTFecha) const {
    return encodeDate(Year(pDTFecha), 1, 1);
}

TDateTime TDtmGnLibre::DiciembreUltimo(TDateTime pDTFecha) const {
    return encodeDate(Year(pDTFecha), 12, 31);
}

TDateTime TDtmGnLibre::PrimerDiaDelMes(TDateTime pDTFecha) const {
    return encodeDate(Year(pDTFecha), Month(pDTFecha), 1);
}

TDateTime TDtmGnLibre::UltimoDiaDelMes(TDateTime pDTFecha) const {
    // The shortened day keeps the sum in the next month: 31 January goes to 28 February, then to 1
    // February, and back one day to 31 January.
    return PrimerDiaDelMes(SumaAFecha(1, 'm', pDTFecha, false)) - 1;
}

TArrayVar TDtmGnLibre::IntersecRangNum(const Variant& pVrRango1Izq, const Variant& pVrRango1Der,
                                       const Variant& pVrRango2Izq, const Variant& pVrRango2Der) const {
    // The larger left end and the smaller right end: 1 to 10 and 5 to 20 give 5 to 10. Ranges that
    // merely touch share that one value.
    const Variant& left = pVrRango1Izq > pVrRango2Izq ? pVrRango1Izq : pVrRango2Izq;
    const Variant& right = pVrRango1Der < pVrRango2Der ? pVrRango1Der : pVrRango2Der;
    return left <= right ? TArrayVar{left, right} : TArrayVar{Null, Null};
}

QString TDtmGnLibre::NombreMes(qint16 pSmMes, QChar pChTipo) const {
    if (pSmMes < 1 || pSmMes > 12)
        return {};
    const QString name = kMonthNames[pSmMes - 1];
    return pChTipo == 'C' ? name : name.first(3);
}

}  // namespace torvix
