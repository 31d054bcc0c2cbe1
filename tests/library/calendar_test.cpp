/*
 * Checks the library's date, calendar and clock functions against tables of inputs and expected
 * results, with no database involved. The tests call one fresh library object each; Calendar and
 * Clock are aliases of the same fixture and serve only to group test names. Only the stopwatches
 * keep state between calls, so their test is the one where the order of calls and real time
 * matter.
 */
#include <QThread>

#include "tests/library/library_fixture.h"

namespace torvix {
namespace {

using Calendar = Library;
using Clock = Library;

TEST_F(Library, TellsNumbersDatesAndTheirParts) {
    // A decimal comma, leading zeros and a trailing blank are accepted, and a date counts as a
    // number.
    for (const Variant& number :
         {Variant("12"), Variant("00012 "), Variant("12,5"), Variant(3), Variant(now())})
        EXPECT_TRUE(library.EsNumero(number)) << number;
    // "nan" and "inf" are listed because common text-to-double conversions accept them.
    for (const Variant& other : {Variant("1A"), Variant(""), Variant("nan"), Variant("inf"), Variant(Null)})
        EXPECT_FALSE(library.EsNumero(other)) << other;
    // The link between numbers and dates runs both ways: a plain 5 is a date as well.
    for (const Variant& day : {Variant(5), Variant("29/02/2024"), Variant("1/8/2017 10:30")})
        EXPECT_TRUE(library.EsFecha(day)) << day;
    // 2023 has no 29 February, and 1e30 days lies beyond the calendar.
    for (const Variant& other : {Variant("abc"), Variant("29/02/2023"), Variant(1e30), Variant(Null)})
        EXPECT_FALSE(library.EsFecha(other)) << other;

    // 1e-9 of a day is about 86 microseconds. Rounding to the millisecond would move this instant
    // to 1 January 2024, so the parts must come from the unrounded value.
    const TDateTime lastInstant = date(2024, 1, 1) - 1e-9;
    EXPECT_EQ(std::tuple(library.Year(lastInstant), library.Month(lastInstant), library.Day(lastInstant)),
              std::tuple(2023, 12, 31));
}

TEST_F(Calendar, CountsDaysInBothCalendars) {
    // Both ends of a range count. In the commercial calendar a month has 30 days, so the whole of
    // 2023 gives 11 * 30 + 29 + 1 = 360. For 1 May back to 1 April the difference is -30 days:
    // DiasEntre with "A" takes its size and gives 30 + 1 = 31, while DiasEntreConsol keeps the
    // sign and gives -30 + 1 = -29. In the last row only half a day passes, which the actual count
    // truncates to 0 + 1 = 1, while the commercial one sees two calendar days.
    const struct {
        TDateTime start, end;
        int commercial, commercialConsol, actual, actualConsol;
    } cases[] = {
        {date(2023, 1, 1), date(2023, 12, 31), 360, 360, 365, 365},
        {date(2023, 1, 31), date(2023, 2, 28), 31, 31, 29, 29},
        {date(2023, 1, 31), date(2023, 3, 31), 61, 61, 60, 60},
        {date(2023, 2, 28), date(2023, 3, 1), 4, 4, 2, 2},
        {date(2024, 2, 1), date(2024, 2, 29), 30, 30, 29, 29},
        {date(2024, 2, 1), date(2024, 2, 28), 28, 28, 28, 28},
        {date(2023, 2, 28), date(2024, 2, 28), 360, 362, 366, 366},
        {date(2024, 2, 29), date(2025, 2, 27), 360, 361, 365, 365},
        {date(2023, 2, 28), date(2023, 2, 27), 0, 2, 2, 0},
        {date(2023, 2, 28), date(2023, 2, 28), 3, 3, 1, 1},
        {date(2023, 5, 1), date(2023, 4, 1), -29, -29, 31, -29},
        {date(2023, 1, 1, 18), date(2023, 1, 2, 6), 2, 2, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " to " << c.end);
        EXPECT_EQ(library.DiasEntre(c.start, c.end, "Comercial"), c.commercial);
        EXPECT_EQ(library.DiasEntreConsol(c.start, c.end, "C"), c.commercialConsol);
        EXPECT_EQ(library.DiasEntre(c.start, c.end, "A"), c.actual);
        EXPECT_EQ(library.DiasEntreConsol(c.start, c.end, "A"), c.actualConsol);
    }
    // The calendar letter is case-sensitive: an unknown or empty one gives 0 and no error.
    EXPECT_EQ(library.DiasEntre(date(2023, 1, 1), date(2023, 2, 1), "c"), 0);
    EXPECT_EQ(library.DiasEntreConsol(date(2023, 1, 1), date(2023, 2, 1), ""), 0);
    // A date as early as 1920 is refused at either end of the range.
    EXPECT_THROW(library.DiasEntre(date(1920, 1, 1), date(2023, 1, 1), "A"), Error);
    EXPECT_THROW(library.DiasEntreConsol(date(2023, 1, 1), date(1920, 1, 1), "C"), Error);
}

TEST_F(Calendar, BuildsAndMovesDates) {
    // Months outside 1 to 12 carry into the year: month 25 of 2023 is 24 months after January,
    // hence January 2025, and month 0 is the December before. A day past the end of its month is
    // pulled back to the last one, unless the flag of SumaAFecha is true: 31 January 2023 plus a
    // month then spills over to 1 March. Commercial days are counted in months of 30, so 61 days
    // from 1 July are two months and a day, 2 September.
    const std::pair<TDateTime, TDateTime> cases[] = {
        {library.EncodeDateC(2023, 25, 1), date(2025, 1, 1)},
        {library.EncodeDateC(2023, 0, 5), date(2022, 12, 5)},
        {library.EncodeDateC(2023, -12, 5), date(2021, 12, 5)},
        {library.EncodeDateC(2023, 4, 31), date(2023, 4, 30)},
        {library.EncodeDateC(2100, 2, 29), date(2100, 2, 28)},
        {library.SumaAFecha(1, 'm', date(2024, 1, 31, 10), false), date(2024, 2, 29)},
        {library.SumaAFecha(1, 'M', date(2023, 1, 31), true), date(2023, 3, 1)},
        {library.SumaAFecha(-13, 'M', date(2023, 1, 15), false), date(2021, 12, 15)},
        {library.SumaAFecha(1, 'y', date(2024, 2, 29), false), date(2025, 2, 28)},
        {library.SumaAFecha(2, 'S', date(2023, 1, 1, 6), false), date(2023, 1, 15, 6)},
        {library.SumaAFechaComerc(3, 'd', date(2023, 1, 30), true, 'C'), date(2023, 2, 4)},
        {library.SumaAFechaComerc(3, 'D', date(2023, 1, 30), false, 'c'), date(2023, 2, 2)},
        {library.SumaAFechaComerc(0, 'D', date(2023, 1, 31), false, 'C'), date(2023, 2, 1)},
        {library.SumaAFechaComerc(61, 'D', date(2023, 7, 1), false, 'C'), date(2023, 9, 2)},
        {library.SumaAFechaComerc(-5, 'D', date(2023, 2, 2), false, 'C'), date(2023, 1, 28)},
        {library.SumaAFechaComerc(1, 'A', date(2023, 1, 31), false, 'C'), date(2024, 1, 31)},
        {library.EneroPrimero(date(2023, 5, 5, 5)), date(2023, 1, 1)},
        {library.DiciembreUltimo(date(2023, 5, 5, 5)), date(2023, 12, 31)},
        {library.PrimerDiaDelMes(date(2023, 5, 5, 5)), date(2023, 5, 1)},
        {library.UltimoDiaDelMes(date(2024, 2, 10)), date(2024, 2, 29)},
        {library.UltimoDiaDelMes(date(2100, 1, 31)), date(2100, 1, 31)},
    };
    for (const auto& [result, expected] : cases)
        EXPECT_EQ(result, expected);
    // Day 31 is shortened to fit any month, but 32 fits none and is an error.
    EXPECT_THROW(library.EncodeDateC(2023, 2, 32), ConversionError);
    EXPECT_THROW(library.SumaAFecha(32767, 'A', date(2023, 1, 1), false), ConversionError);
    EXPECT_EQ(errorOf([&] { library.SumaAFechaComerc(1, 'X', now(), false, 'C'); }),
              "Unidad de Tiempo inválida para la función SumaAFecha");
    // A century year is a leap year only if 400 divides it.
    EXPECT_TRUE(library.EsBisiesto(2000));
    EXPECT_FALSE(library.EsBisiesto(1900));
}

TEST_F(Calendar, IntersectsRangesAndNamesMonths) {
    // The result runs from the greater start to the lesser end, for text as for numbers. Ranges
    // that touch share one value, and a reversed range gives two nulls.
    EXPECT_EQ(library.IntersecRangNum(1, 5, 3, 8.5), (TArrayVar{3, 5}));
    EXPECT_EQ(library.IntersecRangNum("a", "m", "m", "z"), (TArrayVar{"m", "m"}));
    EXPECT_EQ(library.IntersecRangNum(5, 1, 0, 10), (TArrayVar{Null, Null}));
    // The case of the letter picks the full name or the three-letter one.
    EXPECT_EQ(library.NombreMes(9, 'C'), "SEPTIEMBRE");
    EXPECT_EQ(library.NombreMes(9, 'c'), "SEP");
    EXPECT_EQ(library.NombreMes(13, 'C'), "");
}

TEST_F(Clock, AddsToATimeOfDayWithinTheDay) {
    // The date part is dropped before adding: 10:45 plus 30 minutes is 11:15 on no particular day.
    // An unknown unit leaves the time as it was.
    EXPECT_EQ(library.SumaATiempo(30, 'm', date(2024, 3, 3, 10, 45)), encodeTime(11, 15, 0));
    EXPECT_EQ(library.SumaATiempo(1500, 'L', encodeTime(10, 0, 59)), encodeTime(10, 1, 0, 500));
    EXPECT_EQ(library.SumaATiempo(-10, 'S', encodeTime(10, 0, 5)), encodeTime(9, 59, 55));
    EXPECT_EQ(library.SumaATiempo(5, 'X', encodeTime(10, 0, 0)), encodeTime(10, 0, 0));
    // A sum that reaches 24:00 or falls below 0:00 is an error and does not wrap round to another
    // day.
    EXPECT_THROW(library.SumaATiempo(14, 'H', encodeTime(10, 0, 0)), ConversionError);
    EXPECT_THROW(library.SumaATiempo(-1, 'L', encodeTime(0, 0, 0)), ConversionError);
}

TEST_F(Clock, ElapsedTimeIsTruncatedButLosesNothingToNoise) {
    // 93784.9 seconds are 86400 + 2 * 3600 + 3 * 60 + 4.9, and the rest is cut, not rounded. In a
    // negative span each part that isn't zero carries the sign.
    const std::pair<double, const char*> cases[] = {{93784.9, "1D:2H:3M:4S."},
                                                    {59.9996, "0D:0H:0M:59S."},
                                                    {90, "0D:0H:1M:30S."},
                                                    {-90, "0D:0H:-1M:-30S."}};
    // Adding seconds to a date held as a double leaves a tiny error that varies with the start.
    // Plain truncation could turn 90 seconds into 29 after the minute for some starts, so a whole
    // hour of them is tried.
    for (int minute = 0; minute < 60; ++minute) {
        const TDateTime start = date(2026, 3, 3, 10, minute);
        for (const auto& [seconds, text] : cases)
            ASSERT_EQ(library.TimeEllapsed(start, start + seconds / 86400), text) << start;
    }
}

TEST_F(Clock, StopwatchesRunApart) {
    library.IniciarCronometro(1);
    QThread::msleep(30);
    library.IniciarCronometro(5);
    // Stopwatch 5 is read first, so that a delay between the two readings can only widen the gap.
    // The bound of 25 leaves some slack below the 30 milliseconds slept.
    const double second = library.GetTiempoCronometro(5).days;
    EXPECT_GT((library.GetTiempoCronometro(1).days - second) * kMillisecondsPerDay, 25);
    EXPECT_GT(library.GetTiempoCronometro(3), date(2020, 1, 1));  // never started
    EXPECT_EQ(errorOf([&] { library.Cronometro(1, 'i'); }), "Accion inválida para la función Cronometro");
    // Stopwatch numbers run from 1 to 5.
    EXPECT_THROW(library.IniciarCronometro(0), Error);
    EXPECT_THROW(library.GetTiempoCronometro(6), Error);
}

}  // namespace
}  // namespace torvix
