/*
 * Checks the rounding and summing behind the report's contribution columns, then the totals that
 * its memos print. The first tests pass plain numbers to the column functions and compare whole
 * rows, so a blank is not a zero. The last two load the module and drive DtmBelvoro directly,
 * without relying on the finished page.
 */
#include "tests/report/loaded_module.h"

namespace torvix {
namespace {

constexpr auto kBlank = std::nullopt;

TEST(Contributions, HalvesGoToTheEvenNeighbour) {
    const HealthAmounts::Companions leave{2.5, TenThousandths(0.03125), TenThousandths(0.09375)};
    // Halves go to the even side: 12345.5 gives 12346 and 12344.5 gives 12344, while 312.5 and
    // 937.5 ten-thousandths give 312 and 938.
    EXPECT_EQ(healthColumns({0.125, 12345.5, 12344.5, leave}),
              (ValueColumns{0.125, 12346, 12344, 2, 24692, 312 / 10000.0L, 938 / 10000.0L, 12344}));
    // The negative third amount counts as zero in the sum too, so -2.5 and -7 total -2, not -10.
    EXPECT_EQ(healthColumns({-1, -2.5, -7}), (ValueColumns{-1, -2, 0, kBlank, -2, kBlank, kBlank, 0}));
    EXPECT_EQ(riskColumns(9, 3.5), (ValueColumns{9, 0, 4, kBlank, 4, kBlank, kBlank, kBlank}));
}

// The parts are added before rounding; rounded first, they would give 1000000 + 0.
TEST(Contributions, AreComputedInExtendedPrecision) {
    // In doubles the sum would be exactly 1000000.5, and round down.
    EXPECT_EQ(healthColumns({0, 1000000.5, 1e-11})[4], 1000001);
}

TEST(Contributions, ThePensionTotalsHoldTheHighRiskPartOnce) {
    const PensionAssessment assessed{TenThousandths(40000), TenThousandths(120000), TenThousandths(100000)};
    PensionAmounts pension{.employee = 40000, .employer = 120000, .highRisk = assessed.highRisk};
    EXPECT_EQ(pensionColumns(pension), (ValueColumns{0, 40000, 120000, 100000, 260000, 0, 0, 260000}));
    // The remainder is 260000 - 40000 = 220000 and already contains the 100000 of high risk, which
    // the flag keeps from being added again.
    pension.employer = pensionEmployerRemainder(assessed, pension);
    pension.employerHoldsHighRisk = true;
    EXPECT_EQ(pensionColumns(pension), (ValueColumns{0, 40000, 220000, 100000, 260000, 0, 0, 260000}));
}

TEST(Contributions, AnImpossibleAmountIsAnError) {
    EXPECT_THROW(TenThousandths(1e15), Error);
    EXPECT_THROW(TenThousandths(NAN), Error);
    EXPECT_THROW(riskColumns(0, -INFINITY), Error);  // not "negative, so zero"
}

using Memos = LoadedModule;

TEST_F(Memos, TotalsAddDetailValuesAsPassedAndNothingElse) {
    TDtmBelvoro& data = *DtmBelvoro;
    // Three details of 0.004 make 0.012, printed as 0,01. Summing the printed texts would give
    // 0,00, and counting the values sent to the total memos would give 0,02.
    for (const char* memo :
         {"mmDetalle3", "mmDetalle3", "mmDetalle3", "mmDetalle8", "mmTotal3", "mmGranTotal3", "nobody"})
        data.setValueMemoFrx(memo, 0.004L);
    EXPECT_EQ(data.frxBelvoro.FindObject("MMDETALLE3")->text, "0,00");

    // The second pass shows that printing neither clears nor doubles the sums.
    for (const bool detailed : {false, true}) {
        data.gBoDetalle = detailed;
        EXPECT_EQ(data.frxBelvoroUserFunction("imprimirtotales", {}), true);
        data.ImprimirGranTotales();
        for (const char* memo : {"mmTotal3", "mmGranTotal3"})
            EXPECT_EQ(data.frxBelvoro.FindObject(memo)->text, "0,01");
        EXPECT_EQ(data.frxBelvoro.FindObject("mmTotal3")->frame, detailed ? Frame::Top : Frame::None);
        EXPECT_EQ(data.frxBelvoro.FindObject("mmGranTotal3")->frame, Frame::Top);
    }
    EXPECT_TRUE(data.frxBelvoroUserFunction("Other", {}).isEmpty());
    EXPECT_THROW(data.setValueMemoFrx("mmTotal0", 1e15L), Error);
}

TEST_F(Memos, ARowMissingFromTheCopyPrintsEmptyCells) {
    listing();
    TDtmBelvoro& data = *DtmBelvoro;
    const auto totals = data.gArrayGranTotales;
    EXPECT_TRUE(data.EncontroDatos(80000000, "A-1"));
    EXPECT_FALSE(data.EncontroDatos(80000000, "a-1"));
    data.QRyDatosPrueba.emptyDataSet();
    EXPECT_TRUE(data.ImprimirDetalle());
    EXPECT_EQ(data.frxBelvoro.FindObject("mmDetalle0")->text, "");
    EXPECT_EQ(data.gArrayGranTotales, totals);
}

}  // namespace
}  // namespace torvix
