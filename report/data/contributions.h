#pragma once

#include <QtGlobal>
#include <array>
#include <optional>

#include "platform/core/extended.h"

// The arithmetic of one line of the listing. The order of the operations is part of the result.

namespace torvix {

inline constexpr int kValueColumns = 8;

/// A cell without a value stays blank and adds to no total.
using ValueColumns = std::array<std::optional<Extended>, kValueColumns>;

/// The amount itself; raises unless it is finite and its ten-thousandths fit in 64 bits.
Extended checkedAmount(Extended amount);

/// An amount rounded to four decimals.
class TenThousandths {
public:
    TenThousandths() = default;
    explicit TenThousandths(Extended amount);

    Extended count() const { return Extended(count_); }
    Extended amount() const { return count() / 10000; }

private:
    qint64 count_ = 0;
};

/// The employer's contribution at a rate given in percent.
Extended employerByRate(Extended rate, Extended base);

// Health

struct HealthAmounts {
    /// Known only with the self-assessment source.
    struct Companions {
        Extended upc = 0;
        TenThousandths disability, maternity;
    };

    Extended base = 0, employee = 0, employer = 0;
    std::optional<Companions> companions;
};

/// What was self-assessed, less what the payroll deducted from the employee.
Extended healthEmployerRemainder(Extended assessedEmployee, Extended assessedEmployer, Extended deducted);

/// Base, employee, employer, UPC, net health, disability, maternity, employer's net.
ValueColumns healthColumns(const HealthAmounts& health);

// Pension

struct PensionAssessment {
    TenThousandths employee, employer, highRisk, solidarity, subsistence;
};

struct PensionAmounts {
    Extended base = 0, employee = 0, employer = 0;
    TenThousandths highRisk, solidarity, subsistence;
    /// True of a remainder; the totals must then not add the high-risk part a second time.
    bool employerHoldsHighRisk = false;
};

/// All that was self-assessed, less the contribution and funds that the payroll `deducted`.
Extended pensionEmployerRemainder(const PensionAssessment& assessed, const PensionAmounts& deducted);

/// Base, employee, employer, high risk, their total, solidarity fund, subsistence fund, member's total.
ValueColumns pensionColumns(const PensionAmounts& pension);

// Occupational risk

/// Base, employee (always zero), employer, blank, total.
ValueColumns riskColumns(Extended base, Extended employer);

}  // namespace torvix
