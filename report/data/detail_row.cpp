/*
 * Turns the current listing row into up to eight printed amounts. ImprimirDetalle blanks the
 * memos, looks the contract up and has a ContractAmounts fetch its figures from the
 * self-assessment rows or the payroll source, as the criteria choose; healthColumns,
 * pensionColumns and riskColumns then lay them out. The values leave through the numeric
 * setValueMemoFrx, which also adds them to the totals, so a second call for the same row would
 * count it twice. The queries belong to the module and are shared, so the order of opening and
 * reading matters.
 */
#include "platform/core/text.h"
#include "platform/ui/application.h"
#include "report/data/dtm_belvoro.h"

namespace torvix {
namespace {

const QString kDetailMemos[kValueColumns] = {"mmDetalle0", "mmDetalle1", "mmDetalle2", "mmDetalle3",
                                             "mmDetalle4", "mmDetalle5", "mmDetalle6", "mmDetalle7"};

/// Fetches the amounts of one contract from where the user's criteria say, for the formulas to work on.
class ContractAmounts {
public:
    // Leaves QryAutol open on this contract for every later sum(), so opening it for another
    // contract while this object is in use would change its figures.
    ContractAmounts(TDtmBelvoro& data, const ReportFront& form, double employee, const QString& contract)
        : data_(data), form_(form), criteria_(form.criteria()), employee_(employee), contract_(contract) {
        data.ConsultarAutol(employee, contract);
    }

    ValueColumns health() {
        HealthAmounts health;
        // The base and the contributions are chosen separately: a payroll base can go with
        // self-assessed contributions, and the other way round.
        health.base = baseFromPayroll() ? payrollBase("cod_salu") : assessed("ING_SALU", "SA");
        if (criteria_.source == kSelfAssessment) {
            health.employee = assessed("CSA_EMPL", "AE");
            health.employer = assessed("CSA_PATR", "AP");
            // Only UPC_VALO can switch to the positive-only reading; IGE_VALO and IMA_VALO have no
            // code in kColumnCodes and stay plain sums.
            health.companions = {assessed("UPC_VALO", "PA"), exactSum("IGE_VALO"), exactSum("IMA_VALO")};
        } else {
            health.employee = deducted("cod_salu");
            // Stays after the base and the employee amount, since the rate works on the first and
            // the remainder on the second.
            health.employer =
                form_.ApoPatr() ? employerByRate(rate("pat_salu"), health.base)
                                : healthEmployerRemainder(sum("CSA_EMPL"), sum("CSA_PATR"), health.employee);
        }
        return healthColumns(health);
    }

    ValueColumns pension() {
        // Read whatever the source, because the high-risk amount and the employer's remainder need
        // it in the payroll case too.
        const PensionAssessment assessment{exactSum("COP_EMPL"), exactSum("COP_PATR"), exactSum("COP_PAAR"),
                                           exactSum("AFP_SSOL"), exactSum("AFP_SSUB")};
        PensionAmounts pension;
        pension.base = baseFromPayroll() ? payrollBase("cod_pens") : assessed("ING_PENS", "BP");
        pension.highRisk = assessment.highRisk;
        if (criteria_.source == kSelfAssessment) {
            pension.solidarity = assessment.solidarity;
            pension.subsistence = assessment.subsistence;
            pension.employee = assessed("COP_EMPL", "PE");
            pension.employer = assessed("COP_PATR", "PP");
        } else {
            pension.solidarity = TenThousandths(deducted("cod_fons"));
            pension.subsistence = TenThousandths(deducted("cod_cscg"));
            pension.employee = deducted("cod_pens");
            pension.employer = form_.ApoPatr() ? employerByRate(rate("pat_pens"), pension.base)
                                               : pensionEmployerRemainder(assessment, pension);
            // Follows the choice just made: false for an amount worked out by rate, true for the
            // remainder.
            pension.employerHoldsHighRisk = !form_.ApoPatr();
        }
        return pensionColumns(pension);
    }

    // Takes both figures from the self-assessment, whatever source or base the criteria name.
    ValueColumns risk() { return riskColumns(assessed("ING_ARPS", "AR"), sum("CAR_PATR")); }

private:
    bool baseFromPayroll() const { return criteria_.base == kPayrollBase; }
    bool positiveOnly() const { return criteria_.planilla == kDifference && !criteria_.includeNegativeBases; }

    // From the self-assessment rows.
    Extended sum(const char* column) { return checkedAmount(data_.QryAutol.field(column).asFloat()); }
    TenThousandths exactSum(const char* column) { return TenThousandths(sum(column)); }
    // The column and the code must name the same thing in kColumnCodes, as both paths stand for
    // one amount. They can differ: rows of 100, -40 and 120 sum to 180, but the positive-only path
    // gives 120.
    Extended assessed(const char* column, const char* code) {
        return positiveOnly() ? data_.CalculaValTotalSinNegativo(employee_, contract_, code) : sum(column);
    }

    // From the payroll source, for one of the company's concepts.
    qint16 codeOf(const char* conceptField) { return qint16(data_.QryParco.field(conceptField).asInteger()); }
    Extended deducted(const char* conceptField) {
        return checkedAmount(
            data_.ConsultaBase(form_.gStFteDatos, contract_, codeOf(conceptField), employee_));
    }
    // Unlike deducted(), which adds up the concept's rows, this takes the value on the last one.
    Extended payrollBase(const char* conceptField) {
        return checkedAmount(
            data_.ConsultaValTota(form_.gStFteDatos, contract_, codeOf(conceptField), employee_));
    }

    // ImprimirDetalle opens QryNmPasso only when ApoPatr() holds, so call this only under that
    // condition.
    Extended rate(const char* field) { return data_.QryNmPasso.field(field).asFloat(); }

    TDtmBelvoro& data_;
    const ReportFront& form_;
    const Criteria criteria_;
    const double employee_;
    const QString contract_;
};

}  // namespace

bool TDtmBelvoro::ImprimirDetalle() {
    // Columns without a value are skipped below and would otherwise still show the previous row's
    // amount.
    for (const QString& memo : kDetailMemos)
        setValueMemoFrx(memo, QString());

    // Opened again for each row, since the rates depend on the row's COD_GPRO.
    if (form().ApoPatr()) {
        QryNmPasso.close();
        QryNmPasso.Params.byName("P_COD_EMPR").setAsInteger(Application.Tag);
        QryNmPasso.Params.byName("P_COD_GPRO").setAsInteger(QryData.field("COD_GPRO").asInteger());
        QryNmPasso.open();
    }
    const double employee = QryData.field("COD_EMPL").asFloat();
    const QString contract = QryData.field("NRO_CONT").asString();
    if (!EncontroDatos(employee, contract))
        return true;

    ContractAmounts amounts(*this, form(), employee, contract);
    // Pension is the fallback for any letter but 'S' and 'R'.
    const ValueColumns columns = gChConc == 'S'   ? amounts.health()
                                 : gChConc == 'R' ? amounts.risk()
                                                  : amounts.pension();
    for (int i = 0; i < kValueColumns; ++i) {
        // An absent value leaves its memo blank and out of the totals, whereas a zero is printed
        // through amountText.
        if (columns[i])
            setValueMemoFrx(kDetailMemos[i], *columns[i]);
    }
    return true;
}

}  // namespace torvix
