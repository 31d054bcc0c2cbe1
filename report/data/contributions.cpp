/*
 * Computes the value columns of one listing line for health, pension and occupational risk. The
 * remainder functions derive an employer's part from assessed and deducted amounts, and the column
 * functions then raise negative employer parts to zero, form the totals and round. Sums that
 * involve ten-thousandths are made on scaled values and divided by 10000 at the end.
 */
#include "report/data/contributions.h"

#include "platform/core/errors.h"

namespace torvix {
namespace {

constexpr auto kBlank = std::nullopt;

/// An employer is never owed money by this listing.
Extended atLeastZero(Extended contribution) {
    return checkedAmount(contribution) < 0 ? 0 : contribution;
}

}  // namespace

Extended checkedAmount(Extended amount) {
    // The negated comparison also refuses NaN, for which any comparison is false. The limit is
    // about 922 billion thousands, and it must hold before the conversion to 64 bits.
    if (!(std::abs(amount * 10000) <= std::numeric_limits<qint64>::max()))
        throw Error("Un valor del reporte no es un número finito o es demasiado grande.");
    return amount;
}

TenThousandths::TenThousandths(Extended amount)
    : count_(qint64(roundHalfEven(checkedAmount(amount) * 10000))) {}

Extended employerByRate(Extended rate, Extended base) {
    return rate / 100 * base;
}

Extended healthEmployerRemainder(Extended assessedEmployee, Extended assessedEmployer, Extended deducted) {
    return (assessedEmployee + assessedEmployer) - deducted;
}

ValueColumns healthColumns(const HealthAmounts& health) {
    // Missing companions count as zero in the sums, but their own columns are left blank below.
    const auto [upc, disability, maternity] = health.companions.value_or(HealthAmounts::Companions{});
    const Extended employer = atLeastZero(health.employer);
    const Extended leave = disability.count() + maternity.count();
    // Totals use the unrounded parts, so they may differ from the sum of the printed ones: 100.4
    // and 200.4 print as 100 and 200 but total 301.
    const Extended netHealth = (((health.employee + employer) + upc) * 10000 - leave) / 10000;
    const Extended netEmployer = (employer * 10000 - leave) / 10000;

    const auto ifKnown = [&](Extended value) { return health.companions ? std::optional(value) : kBlank; };
    return {health.base,
            roundHalfEven(health.employee),
            roundHalfEven(employer),
            ifKnown(roundHalfEven(upc)),
            roundHalfEven(netHealth),
            ifKnown(disability.amount()),
            ifKnown(maternity.amount()),
            roundHalfEven(netEmployer)};
}

Extended pensionEmployerRemainder(const PensionAssessment& assessed, const PensionAmounts& deducted) {
    // The high-risk part is included here and not taken off below, so the remainder contains it;
    // employerHoldsHighRisk must say so.
    const Extended owed = assessed.employee.count() + assessed.employer.count() + assessed.highRisk.count() +
                          assessed.solidarity.count() + assessed.subsistence.count();
    const Extended paid =
        (deducted.employee * 10000 + deducted.solidarity.count()) + deducted.subsistence.count();
    return (owed - paid) / 10000;
}

ValueColumns pensionColumns(const PensionAmounts& pension) {
    const Extended employer = atLeastZero(pension.employer);
    // With 40000 from the employee and 60000 of high risk, an employer part of 120000 without it
    // and one of 180000 with it both give contributions of 220000.
    const Extended highRiskToAdd = pension.employerHoldsHighRisk ? 0 : pension.highRisk.amount();
    const Extended funds = pension.solidarity.count() + pension.subsistence.count();
    const Extended contributions = (pension.employee + employer) + highRiskToAdd;
    const Extended memberTotal =
        (((funds + pension.employee * 10000) + employer * 10000) + highRiskToAdd * 10000) / 10000;

    return {pension.base,
            roundHalfEven(pension.employee),
            roundHalfEven(employer),
            roundHalfEven(pension.highRisk.amount()),
            roundHalfEven(contributions),
            pension.solidarity.amount(),
            pension.subsistence.amount(),
            roundHalfEven(memberTotal)};
}

ValueColumns riskColumns(Extended base, Extended employer) {
    const Extended contribution = roundHalfEven(atLeastZero(employer));
    // The employee's column is a printed zero, unlike the blanks, which add to no total.
    return {base, 0.0L, contribution, kBlank, contribution, kBlank, kBlank, kBlank};
}

}  // namespace torvix
