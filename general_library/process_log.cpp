#include <QScopeGuard>

#include "general_library/dtm_gn_libre.h"
#include "platform/core/errors.h"
#include "platform/core/number_text.h"
#include "platform/core/text.h"
#include "platform/data/sql_text.h"

namespace torvix {
namespace {

constexpr int kLongestNewEntry = 1024;
constexpr int kRowsInBatch = 50;

constexpr const char* kDriverNoise[] = {
    "[Phys]",
    "[ODBC]",
    "[Microsoft]",
    "[SQL Server Native Client 10.0]",
    "[SQL Server Native Client 11.0]",
    "[SQL Server Native Client 12.0]",
    "[SQL Server]",
    "dbo.",
    "[Firedac]",
};

/// Oracle has no identity column here, so the log sends an entry number itself.
bool sendsEntryNumber(const TADQuery& query) {
    return query.connection().driverName() == "ORA";
}

void onSqlServer(const TADQuery& query, const QString& setting) {
    if (sameName(query.connection().driverName(), "MSSQL"))
        query.connection().ExecSQL(setting);
}

}  // namespace

void TDtmGnLibre::InicLog() {
    gBoCacheLogErrores = false;
    gBoIndErro = false;
    CdsRptErrores.createDataSet();
}

void TDtmGnLibre::InicLog(const QString& pStNomProg, qint16 pSmCodigoEmpresa, qint32 pInSessionID,
                          SDatabase& pDataBase, const QString& pStCodUsua, TDateTime pDtFecProc,
                          const QString&, qint32 pInThreadID) {
    const auto closer = qScopeGuard([this] { QryGnProgr.close(); });
    InicLog();
    if (trim(gStCodUsua).isEmpty())
        gStCodUsua = pStCodUsua;
    gStCodProg = trim(pStNomProg).isEmpty() ? runningProgram() : pStNomProg;
    gSmCodigoEmpresa = pSmCodigoEmpresa;
    bindEvery<TADQuery>(pDataBase);
    if (trim(gStCodProg).isEmpty()) {
        throw Error(
            "Error al iniciar Log de Errores: El código de programa no ha sido encontrado en el "
            "maestro de programas.");
    }

    ReConsultar(QryGnProgr, {gStCodProg}, true);
    gStCodProg = trim(QryGnProgr.field("COD_PROG").asString());  // empty for an unknown program
    gDtFecProc = pDtFecProc;
    gInRmtLogP = pInSessionID;
    gInRmtThrd = pInThreadID;
}

void TDtmGnLibre::InicLogCache(const QString& pStNomProg, qint16 pSmCodigoEmpresa, qint32 pInSessionID,
                               SDatabase& pDataBase, const QString& pStCodUsua, TDateTime pDtFecProc,
                               const QString& pStSqlQbe, qint32 pInThreadID) {
    InicLog(pStNomProg, pSmCodigoEmpresa, pInSessionID, pDataBase, pStCodUsua, pDtFecProc, pStSqlQbe,
            pInThreadID);
    QryInsGnDlogeCache.field("RMT_ERRO")
        .setKind(sendsEntryNumber(QryInsGnDlogeCache) ? FieldKind::Required : FieldKind::AutoIncrement);
    gBoCacheLogErrores = true;
}

void TDtmGnLibre::AplicarLogCache() {
    if (QryInsGnDlogeCache.changeCount() > 0 && QryInsGnDlogeCache.applyUpdates() == 0)
        QryInsGnDlogeCache.commitUpdates();
}

void TDtmGnLibre::GrabarLog(const Variant& pVaCodigo, const QString& pStMenErro) {
    gBoIndErro = true;
    const QString entry = codedEntry(pVaCodigo, LimpiarMensajeError(pStMenErro));
    writeEntry(entry, entry.left(kLongestNewEntry), QryInsGnDloge);
}

void TDtmGnLibre::GrabarLogQ2(const QString& pStMenErro) {
    gBoIndErro = true;
    const QString entry = LimpiarMensajeError(pStMenErro);
    writeEntry(entry, entry, QryUpdGnDloge);
}

void TDtmGnLibre::GrabarLogCli(const Variant& pVaCodigo, const QString& pStMenErro) {
    gBoIndErro = true;
    listError(codedEntry(pVaCodigo, trim(LimpiarMensajeError(pStMenErro))));
}

void TDtmGnLibre::GrabarLogQ2Cli(const QString& pStMenErro) {
    gBoIndErro = true;
    listError(trim(LimpiarMensajeError(pStMenErro)));
}

void TDtmGnLibre::GrabarTitulo(const QString& pStMenErro) {
    gTxArcErro.writeLine(pStMenErro + ' ');
}

void TDtmGnLibre::CerrarLog(TDateTime, TDateTime& pDtHorFina) const {
    pDtHorFina = now();
}

QString TDtmGnLibre::LimpiarMensajeError(QString message) const {
    for (const char* fragment : kDriverNoise)
        message.replace(fragment, "", Qt::CaseInsensitive);
    return message;
}

QString TDtmGnLibre::codedEntry(const Variant& code, const QString& message) const {
    return "<b>" + (EsNumero(code) ? formatNumber("0", code.toDouble()) : code.toText()) + "</b>  " + message;
}

void TDtmGnLibre::listError(const QString& entry) {
    CdsRptErrores.append();
    CdsRptErrores.field("TXT_ERRO").setValue(entry);  // cut to the field's size
    CdsRptErrores.post();
}

void TDtmGnLibre::writeEntry(const QString& entry, const QString& entryForNewRow,
                             const SQuery& settingsHolder) {
    const auto writeDirectly = [&] {
        onSqlServer(QryUpdGnDloge,
                    "SET NOCOUNT OFF");  // or the update would not say how many rows it changed
        try {
            if (!appendToLogRow(entry))
                insertLogRow(entryForNewRow);
        } catch (Error& error) {
            error.prefixMessage("Error GrabarLog: ");
            throw;
        }
    };
    // Not a scope guard: the closing statement may raise too.
    std::exception_ptr failure;
    try {
        gBoCacheLogErrores ? cacheEntry(entryForNewRow) : writeDirectly();
    } catch (...) {
        failure = std::current_exception();
    }
    onSqlServer(settingsHolder, "SET NOCOUNT ON");
    if (failure)
        std::rethrow_exception(failure);
}

void TDtmGnLibre::cacheEntry(const QString& entry) {
    TADQuery& cache = QryInsGnDlogeCache;
    cache.open();
    cache.append();
    cache.field("ACT_USUA").setValue(gStCodUsua);
    cache.field("ACT_HORA").setValue(now());
    cache.field("ACT_ESTA").setValue("A");
    cache.field("COD_EMPR").setValue(gSmCodigoEmpresa);
    cache.field("RMT_LOGP").setValue(gInRmtLogP);
    cache.field("COD_USUA").setValue(gStCodUsua);
    cache.field("COD_PROG").setValue(gStCodProg);
    cache.field("FEC_PROC").setValue(gDtFecProc);
    if (sendsEntryNumber(cache))
        cache.field("RMT_ERRO").setValue(0);
    cache.field("RMT_THRD").setValue(gInRmtThrd);
    cache.field("TXT_ERRO").setValue(entry);
    cache.post();
    if (cache.changeCount() >= kRowsInBatch)
        AplicarLogCache();
}

/// False when the log has no row yet.
bool TDtmGnLibre::appendToLogRow(const QString& entry) {
    QStringList lines = {
        " UPDATE GN_DLOGE SET ",
        " TXT_ERRO = {IF MSSQL}CAST(TXT_ERRO AS NVARCHAR(MAX)) + CHAR(13) + CHAR(10) + {fi} ",
        "            {IF ORA}TXT_ERRO || CHR(13)||CHR(10) || {fi} " + longTextParameter("PST_TXT_ERRO"),
        " WHERE COD_EMPR = :PSM_COD_EMPR ",
        "   AND RMT_LOGP = :PIN_RMT_LOGP ",
        "   AND UPPER(RTRIM(COD_USUA)) = UPPER(:PST_COD_USUA) ",
        "   AND UPPER(RTRIM(COD_PROG)) = UPPER(:PST_COD_PROG) ",
        "   AND RMT_THRD = :PIN_RMT_THRD ",
    };
    // Other databases join texts alike but spell a line break each its own way, so it travels with the entry.
    const QString& driver = QryUpdGnDloge.connection().driverName();
    const bool hasDialect = sameName(driver, "MSSQL") || sameName(driver, "ORA");
    if (!hasDialect)
        lines[1] = " TXT_ERRO = COALESCE(TXT_ERRO, '') || ";

    QryUpdGnDloge.setSQL(lines);
    TParams& params = QryUpdGnDloge.Params;
    params.byName("PST_TXT_ERRO").setAsString(hasDialect ? entry : "\r\n" + entry);
    params.byName("PSM_COD_EMPR").setAsSmallInt(gSmCodigoEmpresa);
    params.byName("PIN_RMT_LOGP").setAsInteger(gInRmtLogP);
    params.byName("PST_COD_USUA").setAsString(upperAscii(trim(gStCodUsua)));
    params.byName("PST_COD_PROG").setAsString(upperAscii(trim(gStCodProg)));
    params.byName("PIN_RMT_THRD").setAsInteger(gInRmtThrd);
    return QryUpdGnDloge.ExecSQL() > 0;
}

void TDtmGnLibre::insertLogRow(const QString& entry) {
    const bool numbered = sendsEntryNumber(QryUpdGnDloge);
    QStringList lines = {
        " INSERT INTO GN_DLOGE (ACT_USUA, ACT_HORA, ACT_ESTA, ",
        "                       COD_EMPR, RMT_LOGP, COD_USUA, ",
        "                       COD_PROG, FEC_PROC, ",
        "                       RMT_THRD, TXT_ERRO  ",
        numbered ? ", RMT_ERRO " : "",
        ") ",
        " VALUES (:PST_ACT_USUA, :PDT_ACT_HORA, :PST_ACT_ESTA, ",
        "         :PSM_COD_EMPR, :PIN_RMT_LOGP, :PST_COD_USUA, ",
        "         :PST_COD_PROG, :PDT_FEC_PROC, ",
        "         :PIN_RMT_THRD, :PST_TXT_ERRO  ",
        numbered ? ", :PIN_RMT_ERRO " : "",
        ") ",
    };
    lines.removeAll("");

    QryUpdGnDloge.setSQL(lines);
    TParams& params = QryUpdGnDloge.Params;
    params.byName("PST_ACT_USUA").setAsString(gStCodUsua);
    params.byName("PDT_ACT_HORA").setAsDateTime(now());
    params.byName("PST_ACT_ESTA").setAsString("A");
    params.byName("PSM_COD_EMPR").setAsInteger(gSmCodigoEmpresa);
    params.byName("PIN_RMT_LOGP").setAsInteger(gInRmtLogP);
    params.byName("PST_COD_USUA").setAsString(gStCodUsua);
    params.byName("PST_COD_PROG").setAsString(gStCodProg);
    params.byName("PDT_FEC_PROC").setAsDateTime(gDtFecProc);
    if (numbered)
        params.byName("PIN_RMT_ERRO").setAsInteger(0);
    params.byName("PIN_RMT_THRD").setAsInteger(gInRmtThrd);
    params.byName("PST_TXT_ERRO").setAsString(entry);
    QryUpdGnDloge.ExecSQL();
}

}  // namespace torvix
