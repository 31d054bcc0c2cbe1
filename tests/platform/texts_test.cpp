/*
 * Checks the conversions between numbers or dates and text, and the strict conversions of Variant.
 * Number and date texts follow the current locale, which is a Spanish one unless a ScopedLocale
 * changes it for the rest of its block. Parsing is tested along with formatting, so that texts the
 * program writes can be read back.
 */
#include "platform/core/number_text.h"
#include "tests/support/helpers.h"

namespace torvix {
namespace {

TEST(NumberText, AmountsHaveTwoDecimalsAndNoNegativeZero) {
    // Rounding comes before the sign and the grouping: -0.004 becomes zero and loses its minus,
    // and 999.995 becomes 1000 and gains a separator. Halves move away from zero, as -1234.565
    // shows.
    const std::pair<Extended, const char*> cases[] = {
        {0, "0,00"},
        {-0.0L, "0,00"},
        {-0.004L, "0,00"},
        {0.005L, "0,01"},
        {1234.5L, "1.234,50"},
        {-1234.565L, "-1.234,57"},
        {999.995L, "1.000,00"},
        {1e-30L, "0,00"},
        {922337203685477.58L, "922.337.203.685.477,58"},
    };
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(amountText(amount), text);
    // NaN has no text as an amount and must raise an error.
    EXPECT_THROW(amountText(NAN), ConversionError);
    const ScopedLocale english("en_US");
    EXPECT_EQ(amountText(1234.5L), "1,234.50");
}

TEST(NumberText, GeneralAndPatternForms) {
    // The general form rounds away binary noise, so 0.1 + 0.2 reads 0,3. Patterns have up to three
    // parts, for positive, negative and zero: -2.5 takes "(0)", is rounded to 3 and shows no
    // minus, since that part supplies its own marks.
    const std::pair<QString, const char*> cases[] = {
        {generalText(8e7), "80000000"},
        {generalText(0.1 + 0.2), "0,3"},
        {generalText(-1.5e20), "-1,5E20"},
        {generalText(1e-7), "1E-7"},
        {formatNumber("#,##0.0#", 1234567.891L), "1.234.567,89"},
        {formatNumber("00#", 7), "007"},
        {formatNumber("#.##", 0.5), ",5"},
        {formatNumber("'$ '0.00;(0);cero", 2), "$ 2,00"},
        {formatNumber("0.00;(0);cero", -2.5), "(3)"},
        {formatNumber("0.00;(0);cero", 0), "cero"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
}

TEST(DateText, ShortDatesFollowTheLocaleWithAFourDigitYear) {
    const std::pair<const char*, const char*> cases[] = {{"es_CO", "01/08/2017"},
                                                         {"C", "01/08/2017"},
                                                         {"en_US", "08/01/2017"},
                                                         {"de_DE", "01.08.2017"},
                                                         {"sv_SE", "2017-08-01"}};
    for (const auto& [name, text] : cases) {
        // The locale lasts for one pass of the loop, so the parsing after the loop reads the day
        // first again.
        const ScopedLocale locale(name);
        EXPECT_EQ(dateText(date(2017, 8, 1)), text);
        EXPECT_EQ(tryParseDate(QString(text)), date(2017, 8, 1));
    }
    // Input is more lenient than output: blanks around it, single digits and a two-digit year are
    // accepted, and 17 means 2017.
    EXPECT_EQ(tryParseDate(u" 1/8/17 "), date(2017, 8, 1));
    // Bad input gives an empty result and no exception. The list covers a day that does not exist,
    // a three-digit year, a missing year, trailing text and the year zero.
    for (const QString bad : {"", "31/02/2017", "01/08/201", "01/08", "01/08/2017x", "01/08/0000"})
        EXPECT_EQ(tryParseDate(bad), std::nullopt) << bad;
}

TEST(DateText, PatternsTellMinutesFromMonths) {
    const TDateTime moment = date(2024, 3, 5, 14, 7);
    // The same "mm" means the month after the year but the minutes after "hh", giving 03 and then
    // 07.
    EXPECT_EQ(formatDateTime("yyyymmdd hh:mm:ss.zzz", moment), "20240305 14:07:00.000");
    // The quotes keep the "d" of "de" from being read as a day, and AM/PM turns hour 14 into 2.
    EXPECT_EQ(formatDateTime("dddd d \"de\" mmmm yy, h:nn AM/PM", moment), "martes 5 de marzo 24, 2:07 PM");
    EXPECT_EQ(tryParseIso(isoText(date(1890, 1, 2, 6, 0))), date(1890, 1, 2, 6, 0));
}

TEST(Variant, NeverConvertsSilently) {
    // Null, NaN, a number out of range and an empty text are errors, never zero. "1.000" is
    // refused too, as it could mean one or a thousand.
    for (const Variant& bad :
         {Variant(Null), Variant("nan"), Variant("1.000"), Variant("1e999"), Variant("")})
        EXPECT_THROW(bad.toDouble(), VariantError) << bad;
    // Three thousand million exceeds 2147483647, the largest int, and must not wrap round.
    EXPECT_THROW(Variant(3e9).toInt(), VariantError);
    EXPECT_EQ(Variant(2.5).toInt(), 2);
    // Numbers of different types are equal if their values are, but Null is not equal to zero.
    EXPECT_EQ(Variant(qint16(3)), Variant(3.0));
    EXPECT_NE(Variant(Null), Variant(0));
}

}  // namespace
}  // namespace torvix
