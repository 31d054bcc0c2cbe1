/*
 * Pins the library's rounding and text formatting to exact results, because figures already stored
 * depend on them. Calls go through the fixture's library object, and every result is compared with
 * a literal, without tolerance. Each table is built in full before its loop starts, so a call that
 * throws there ends the test before anything is compared.
 */
#include "tests/library/library_fixture.h"

namespace torvix {
namespace {

using Rounding = Library;

TEST_F(Rounding, GivesTheFiguresThatStoredDataReliesOn) {
    // Some results are not the nearest value and must stay that way: -2.7 to whole units gives -2,
    // and 12.3449 gives 12.35 while 12.3441 gives 12.34. The expected value for 1.234 is built
    // from a float 0.01, which widened to Extended differs from 0.01L, so writing 1.23L there
    // would fail.
    const std::pair<Extended, Extended> cases[] = {
        {library.RedondearFloat(1250, 2), 1300},
        {library.RedondearFloat(1249.9L, 2), 1200},
        {library.RedondearFloat(-2.7L, 0), -2},
        {library.RedondearFloat(1.234L, -2), 123 * Extended(0.01F)},
        {library.RedondearValor(1250, 100, trNormal), 1300},
        {library.RedondearValor(1234, 100, trNormal), 1200},
        {library.RedondearValor(1201, 100, trPorArriba), 1300},
        {library.RedondearValor(1200, 100, trPorArriba), 1200},
        {library.RedondearValor(1299, 100, trPorAbajo), 1200},
        {library.RedondearValor(-1234, 100, trPorArriba), -1234},
        {library.RedondearVenez(12.3441L), 12.34L},
        {library.RedondearVenez(12.3449L), 12.35L},
        {library.RedondearVenez(12.999L), 13},
        {library.RedondearVenez(0.0049L), 0.01L},
        {library.RedondearVenez(-12.3449L), -12.34L},
        {library.RedondearVenez(-12.346L), -12.35L},
        {library.FormatearFloat("0.00", 2.346L), 2.35L},
    };
    for (const auto& [result, expected] : cases)
        EXPECT_EQ(result, expected);
    // A step of zero and an exponent as low as -60 must raise an error. FormatearFloat returns a
    // number, so a pattern with a group separator must throw and not yield 1234 or 1.234.
    EXPECT_THROW(library.RedondearValor(1, 0, trNormal), Error);
    EXPECT_THROW(library.RedondearFloat(1, -60), Error);
    EXPECT_THROW(library.FormatearFloat("#,##0", 1234), ConversionError);
}

TEST_F(Rounding, FormatsTexts) {
    // When CorregirLongitud pads, its last letter picks the side: 'D' puts the fill before the
    // text and 'I' after it. Unknown letters do no harm if the length already fits, but a
    // lower-case 'd' when padding is needed gives an empty text.
    const std::pair<QString, const char*> cases[] = {
        {library.FormatearNumero(12.05L, ",", 2), "12,05"},
        {library.FormatearNumero(12.999L, ".", 2), "13.00"},
        {library.FormatearNumero(-0.5L, ",", 2), "-0,50"},
        {library.FormatearNumero(1.5L, "", 2), "150"},
        {library.FormatearNumero(2.5L, ",", 0), "3"},
        {library.FStFormatearFlotante(1234.5L), "1234.5"},
        {library.FormatFloatDef("0.00", "12,5", 0), "12,50"},
        {library.FormatFloatDef("0.00", Null, -1), "-1,00"},
        {library.FormatearFecha(date(2024, 3, 5, 14, 7), "DD/MM/YYYY HH:NN 'A'"), "05/03/2024 14:07 a"},
        {library.CorregirLongitud(5, "abc", 'D', '0', 'D'), "00abc"},
        {library.CorregirLongitud(5, "abc", 'D', ' ', 'I'), "abc  "},
        {library.CorregirLongitud(2, "abcd", 'D', ' ', 'I'), "ab"},
        {library.CorregirLongitud(2, "abcd", 'I', ' ', 'D'), "cd"},
        {library.CorregirLongitud(3, "abc", 'X', ' ', 'X'), "abc"},
        {library.CorregirLongitud(5, "abc", 'D', ' ', 'd'), ""},
        {library.CorregirLongitud(-1, "abc", 'D', ' ', 'D'), ""},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
}

}  // namespace
}  // namespace torvix
