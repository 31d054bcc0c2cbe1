#pragma once

#include "host/packages/data_access.h"
#include "platform/reporting/printing.h"
#include "platform/reporting/report.h"
#include "platform/ui/data_module.h"
#include "report/data/contributions.h"
#include "report/data/report_front.h"

namespace torvix {

/// The report's data module: it selects the contracts, fetches their amounts and fills the template.
/// Each group of operations has the source file named in its heading.
class TDtmBelvoro : public TDataModule {
public:
    TDtmBelvoro();

    // ---- dtm_belvoro.cpp: components, state and the template's way in ----

    SClientDataSet QryParco, QryNmParam, QryCuent, QryNmContr, QryNmAutol, QryBase, QryAutol, QryNmPasso,
        QryNmCaaut, QryAutolSn;
    /// The rows of the listing, by entity and employee, and a copy in which to look them up.
    TClientDataSet QryData, QRyDatosPrueba;
    SClientDataSet QryBiEmple;
    TfrxPDFExport frxPDFExport1;
    TfrxJPEGExport frxJPEGExport1;
    TfrxDBDataset frxQryData, frxQryGnEmpre;
    TfrxReport frxBelvoro;
    TPrinterSetupDialog PrinterSetupDialog1;
    // In the stored design, but nothing uses them.
    TPrinterSetupDialog PrinterSetupDialog2;
    SClientDataSet QryNmAcumu{this, {"QryNmAcumu", "DtsPNmAcumu"}};
    SClientDataSet QryReporteLocal{this, {"QryReporteLocal", "DtsPReporteLocal"}};
    SClientDataSet QryDatosLocal{this, {"QryDatosLocal", "DtsPDatosLocal"}};
    SClientDataSet QryEntidades{this, {"QryEntidades", "DtsPEntidades"}};

    TDateTime gDtFecFina, gDtFecInic;
    /// The concept: 'S' health, 'P' pension, 'R' occupational risk.
    char gChConc = 0;
    /// The output: 'P' previews; 'B' (button) and 'R' (menu) print.
    char gChEvaAudi = 0;
    bool gBoDetalle = false;
    bool gBoSaltoPagina = false;
    std::array<Extended, kValueColumns> gArrayTotales{}, gArrayGranTotales{};

    /// Completes the links to the report form, which is created after this module.
    void attach(ReportFront& form, TCustomRemoteServer& connection, TDataSet& company);

    void DataModuleCreate(QObject* Sender);
    Variant frxBelvoroUserFunction(const QString& MethodName, const Variant& Params);
    void frxBelvoroGetValue(const QString& VarName, Variant& Value) const;

    // ---- contract_query.cpp ----

    /// Raises unless the company has all four concept codes.
    void VerificarConceptos();
    /// Sets `gChConc` and the statement of the contract list, which it leaves closed.
    void GenerarSql(const QString& pStTabla, qint16 pSmConcepto);
    /// Gives the statement this ordering and runs it again, unless it has it already.
    void VerOrd(const QString& lStrOrd, SClientDataSet& pQry) const;
    void QryNmContrCalcFields(TDataSet& DataSet);
    QString ConsultarNombreEmpleado(double identification);

    // Hooks in the order of a run. This report needs none of them.
    void GenerarDatos(TDateTime pDtFecInic, TDateTime pDtFecFina);
    void IniciarDatos() {}
    void GenerarQryDatos() {}
    void GenerarQryQBE() {}

    // ---- report_dataset.cpp ----

    /// Fills `QryData` from the contract list. A contract that fails is told and passed over.
    /// Raises first if the database holds a key, date or amount on which the lookups would silently go wrong.
    void GenerarDataQBE();
    void LimpiarQryData();

    // ---- lookups.cpp ----

    /// Raises if the database holds a key that would silently keep a contract or the rates from being found.
    void requireComparableContracts();
    /// The sum of a concept in the payroll source.
    double ConsultaBase(const QString& pStFteDatos, const QString& pStNroCont, qint16 pSmCodConc,
                        double pDoCodEmpl);
    /// The total value on the concept's last row in the payroll source.
    double ConsultaValTota(const QString& pStFteDatos, const QString& pStNroCont, qint16 pSmCodConc,
                           double pDoCodEmpl);
    /// Leaves `QryAutol` open on the contract's self-assessment sums.
    void ConsultarAutol(double pDoCodEmpl, const QString& pStNroCont);
    /// A self-assessment column's value on the last row where it is positive. Nothing is added up.
    double CalculaValTotalSinNegativo(double pDoCodEmpl, const QString& pStNroCont, const QString& PTipBase);
    bool EncontroDatos(Extended pExCodEmpl, const QString& pStNroCont);

    // ---- detail_row.cpp ----

    /// Writes the eight value columns for the current row of `QryData`.
    bool ImprimirDetalle();

    // ---- headings_and_totals.cpp ----

    /// A name that the report does not hold is ignored.
    void setValueMemoFrx(TfrxReport& pReporte, const QString& pMemoName, const QString& pMemoValue) const;
    void setValueMemoFrx(const QString& pMemoName, const QString& pMemoValue);
    /// The one place where the totals add up: a detail value counts as passed, not as printed.
    void setValueMemoFrx(const QString& pMemoName, Extended pMemoValue);
    bool AjustarTitulos();
    bool ConsultarEntidad();
    bool ImprimirTotales();
    bool ImprimirGranTotales();

private:
    ReportFront& form() const;
    QString reportDescription() const;

    bool isCurrentOrRecent();
    bool hasSelfAssessment();
    Variant reportingEntity();
    void addToListing();

    void requireComparableKeys(const QString& table, const QStringList& numbers = {},
                               const QStringList& texts = {});
    void requireComparableSources();
    void openForContract(SClientDataSet& query, double employee, const QString& contract);
    void openPayroll(const QString& selectList, const QString& source, const QString& contract,
                     qint16 conceptCode, double employee);
    void openAssessment(SClientDataSet& query, double employee, const QString& contract);

    ReportFront* form_ = nullptr;
};

extern QPointer<TDtmBelvoro> DtmBelvoro;

}  // namespace torvix
