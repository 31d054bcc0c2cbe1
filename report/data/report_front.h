#pragma once

#include <QString>
#include <memory>

namespace torvix {

// In the order of the form's radio groups.
enum Concept { kHealth, kPension, kRisk };
enum Source { kPrePayroll, kAccumulated, kHistory, kSelfAssessment };
enum Base { kSelfAssessedBase, kPayrollBase };
enum Planilla { kNormal, kAdditional, kCorrection, kDifference };

/// The form's controls as they stand. Whether a control is enabled plays no part.
struct Criteria {
    Source source;
    Base base;
    Planilla planilla;
    bool includeNegativeBases;
    QString startDateText, endDateText;
    QString observation;
};

/// Shows how far the walk over the contracts has got.
class WalkProgress {
public:
    virtual ~WalkProgress() = default;

    virtual void Inicializar(int pInMaximo) = 0;
    virtual void Siguiente(const QString& pStMensage) = 0;
    virtual void Finalizar() = 0;
};

/// All that the report data module needs of the windows. The report form implements it.
class ReportFront {
public:
    /// The source's letter for the run: "P", "A" or "H".
    QString gStFteDatos;
    /// The statement of the payroll lookups, with %s1 for the select list and %s2 for the table.
    QString gstSqlInic;
    /// The planilla type's letter: "N", "A", "C" or "D".
    QString gsttipplan;

    /// Whether the run takes the employer's contribution from the employer rate.
    virtual bool ApoPatr() const = 0;
    virtual Criteria criteria() const = 0;
    virtual QString getNomProg() const = 0;
    virtual QString CodiUsua() const = 0;
    /// A new dialog, whose cancel button is disabled.
    virtual std::unique_ptr<WalkProgress> createProgress() = 0;

protected:
    ~ReportFront() = default;
};

}  // namespace torvix
