/*
 * Runs the queries for one contract on the self-assessment and payroll tables, and checks
 * beforehand that the stored keys can be compared. Both kinds of query end in openForContract,
 * which binds the company, employee, contract and period, so gDtFecInic and gDtFecFina must be set
 * first. The query objects are members used again for each contract: a result lasts only until the
 * next call that opens the same one.
 */
#include "host/packages/stored_values.h"
#include "platform/core/text.h"
#include "platform/ui/application.h"
#include "report/data/dtm_belvoro.h"

namespace torvix {
namespace {

// Pairs the codes that ContractAmounts passes with columns of QryAutolSn.
constexpr std::pair<QStringView, const char*> kColumnCodes[] = {
    {u"SA", "ING_SALU"}, {u"AR", "ING_ARPS"}, {u"BP", "ING_PENS"}, {u"AP", "CSA_PATR"}, {u"AE", "CSA_EMPL"},
    {u"PA", "UPC_VALO"}, {u"PE", "COP_EMPL"}, {u"PP", "COP_PATR"}, {u"CP", "COP_PAAR"},
};

// Used both to read and to check the payroll source, so the table checked is the one read. Any
// source but "P" and "A" means nm_hacum.
QString payrollTable(const QString& source) {
    return source == u"P" ? u"nm_preno"_s : source == u"A" ? u"nm_acumu"_s : u"nm_hacum"_s;
}

}  // namespace

double TDtmBelvoro::ConsultaBase(const QString& pStFteDatos, const QString& pStNroCont, qint16 pSmCodConc,
                                 double pDoCodEmpl) {
    openPayroll(u"sum(val_acum) as val_acum"_s, pStFteDatos, pStNroCont, pSmCodConc, pDoCodEmpl);
    return QryBase.field("val_acum").asFloat();
}

double TDtmBelvoro::ConsultaValTota(const QString& pStFteDatos, const QString& pStNroCont, qint16 pSmCodConc,
                                    double pDoCodEmpl) {
    // The alias lets both payroll lookups read val_acum, though this one fetches val_tota
    // unsummed.
    openPayroll(u"val_tota as val_acum"_s, pStFteDatos, pStNroCont, pSmCodConc, pDoCodEmpl);
    // Which row is last depends on the ordering in the form's gstSqlInic.
    QryBase.last();
    return QryBase.field("val_acum").asFloat();
}

void TDtmBelvoro::ConsultarAutol(double pDoCodEmpl, const QString& pStNroCont) {
    openAssessment(QryAutol, pDoCodEmpl, pStNroCont);
}

double TDtmBelvoro::CalculaValTotalSinNegativo(double pDoCodEmpl, const QString& pStNroCont,
                                               const QString& PTipBase) {
    // Has a query of its own because ContractAmounts is still reading its sums from QryAutol.
    openAssessment(QryAutolSn, pDoCodEmpl, pStNroCont);
    const auto* code =
        std::ranges::find_if(kColumnCodes, [&](auto& known) { return known.first == PTipBase; });
    // An unlisted code gives 0, which the caller cannot tell from a contract without positive
    // rows.
    if (code == std::end(kColumnCodes))
        return 0;

    double lastPositive = 0;
    // The column is bound once and gives the current row's value as next() moves on. Rows of 100,
    // -40, 120 and -5 give 120; with no positive row the result is 0.
    for (const TField& column = QryAutolSn.field(code->second); !QryAutolSn.eof(); QryAutolSn.next()) {
        if (checkedAmount(column.asFloat()) > 0)
            lastPositive = column.asFloat();
    }
    return lastPositive;
}

bool TDtmBelvoro::EncontroDatos(Extended pExCodEmpl, const QString& pStNroCont) {
    // Searches the copy, so the cursor of QryData, which the report is printing from, does not
    // move.
    return QRyDatosPrueba.Locate(u"COD_EMPL;NRO_CONT"_s, {double(pExCodEmpl), pStNroCont});
}

void TDtmBelvoro::requireComparableKeys(const QString& table, const QStringList& numbers,
                                        const QStringList& texts) {
    requireComparableValues(QryAutol.remoteServer(), Application.Tag,
                            {table, {}, QStringList{"cod_empr"} + numbers, texts});
}

void TDtmBelvoro::requireComparableContracts() {
    for (const char* table : {"nm_contr", "nm_cuent"})
        requireComparableKeys(table, {"cod_empl"}, {"nro_cont"});
    if (QryNmParam.isEmpty())  // the titles' rates may be there, under a code that was not matched
        requireComparableKeys("nm_param");
}

void TDtmBelvoro::requireComparableSources() {
    requireComparableKeys("bi_emple", {"cod_empl"});
    requireComparableKeys("nm_entid", {"cod_enti", "cod_sucu"});
    // ImprimirDetalle reads nm_passo only under this same condition.
    if (form().ApoPatr())
        requireComparableKeys("nm_passo", {"cod_gpro"});

    const auto require = [this](const QString& table, const QString& date, const QStringList& numbers) {
        requireComparableValues(QryAutol.remoteServer(), Application.Tag,
                                {table, {date}, QStringList{"cod_empr", "cod_empl"} + numbers, {"nro_cont"}},
                                ComparedPeriod{date, gDtFecInic, gDtFecFina});
    };
    // Takes the names from the query's own fields, so an amount added to its design is checked as
    // well.
    QStringList assessedAmounts;
    for (const TField& field : QryAutol.fields())
        assessedAmounts << field.name().toLower();
    require("nm_autol", "fec_proc", assessedAmounts);

    const Criteria criteria = form().criteria();
    // Risk figures never come from payroll. The others do if either the contributions or the base
    // are taken there, so self-assessed contributions with a payroll base still need this check.
    if (gChConc != 'R' && (criteria.source != kSelfAssessment || criteria.base == kPayrollBase))
        require(payrollTable(form().gStFteDatos), "fec_acum", {"cod_conc", "val_acum", "val_tota"});
}

void TDtmBelvoro::openPayroll(const QString& selectList, const QString& source, const QString& contract,
                              qint16 conceptCode, double employee) {
    // Works on a copy, because replace() changes the string in place and the form's statement must
    // keep its %s1 and %s2 for the next call.
    QString sql = form().gstSqlInic;
    QryBase.setCommandText(sql.replace(u"%s1"_s, selectList).replace(u"%s2"_s, payrollTable(source)));
    QryBase.Params.byName("psmcod_conc").setAsSmallInt(conceptCode);
    openForContract(QryBase, employee, contract);
}

void TDtmBelvoro::openAssessment(SClientDataSet& query, double employee, const QString& contract) {
    query.Params.byName("psttip_plan").setAsString(form().gsttipplan);
    openForContract(query, employee, contract);
}

void TDtmBelvoro::openForContract(SClientDataSet& query, double employee, const QString& contract) {
    // Closed first so that open() fetches with the new parameters instead of keeping the previous
    // contract's rows.
    query.close();
    query.Params.byName("psmcod_empr").setAsSmallInt(Application.Tag);
    query.Params.byName("pdocod_empl").setAsFloat(employee);
    query.Params.byName("pstnro_cont").setAsString(contract);
    query.Params.byName("pdtfec_inic").setAsDate(gDtFecInic);
    query.Params.byName("pdtfec_fina").setAsDate(gDtFecFina);
    query.open();
}

}  // namespace torvix
