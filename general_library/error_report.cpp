#include "general_library/dtm_gn_libre.h"
#include "platform/core/errors.h"
#include "platform/core/text.h"

namespace torvix {
namespace {

constexpr QStringView kDeleteFromLog =
    u" DELETE FROM %1  WHERE (COD_EMPR = :PSM_COD_EMPR)    AND (RMT_LOGP = :PIN_RMT_LOGP)    AND "
    "(UPPER(RTRIM(COD_USUA)) = UPPER(RTRIM(:PST_COD_USUA)))    AND (UPPER(RTRIM(COD_PROG)) = "
    "UPPER(RTRIM(:PST_COD_PROG))) ";
constexpr const char* kDeleteFromRegistry =
    " DELETE FROM GN_RGPRO  WHERE (COD_EMPR = :PSM_COD_EMPR) AND        (RMT_IPRO = :PIN_RMT_IPRO) AND"
    "        (UPPER (COD_USUA) = UPPER (:PST_COD_USUA)) AND"
    "        (UPPER (COD_PROG) = UPPER (:PST_COD_PROG)) ";

void runOnServer(TCustomRemoteServer& server, const VariantArray& statementAndValues,
                 const QString& onFailure) {
    Variant request = statementAndValues;
    Variant output;
    QString message;
    if (server.appServer().call("EjecutarSQL", request, output, message) == 1)
        throw Error(onFailure + message);
}

}  // namespace

void TDtmGnLibre::LimpiarLogErrores(TCustomRemoteServer& pDcomCnction, qint16 pSmCodEmpr, qint32 pInSessionID,
                                    const QString& pStCodUsua, const QString& pStCodProg) const {
    const auto deleteFrom = [&](const QString& table, const QString& onFailure) {
        runOnServer(pDcomCnction,
                    {kDeleteFromLog.arg(table), pSmCodEmpr, pInSessionID, upperAscii(trim(pStCodUsua)),
                     upperAscii(trim(pStCodProg))},
                    onFailure);
    };
    deleteFrom("GN_DLOGE", "Error al Borrar el Detalle del Log de Errores: ");
    deleteFrom("GN_LOGPR", "Error al Borrar el Log de Errores: ");
}

void TDtmGnLibre::LimpiarRegistroProc(TCustomRemoteServer& pDcomCnction, qint16 pSmCodEmpr,
                                      qint32 pInSessionID, const QString& pStCodUsua,
                                      const QString& pStCodProg) const {
    runOnServer(pDcomCnction, {kDeleteFromRegistry, pSmCodEmpr, pInSessionID, pStCodUsua, pStCodProg},
                "Error al Borrar el Registro del Proceso: ");
}

void TDtmGnLibre::CopiarErrores(const QString& pStErrores) {
    CdsRptErrorAux.emptyDataSet();
    for (CdsRptErrorAux.setXMLData(pStErrores); !CdsRptErrorAux.eof(); CdsRptErrorAux.next())
        listError(CdsRptErrorAux.field("TEX_EROR").asString());
}

void TDtmGnLibre::GenerarRptError(qint32 pInSessionID, SClientDataSet& pQryGnEmpre, bool) {
    frxDtsGnEmpre.DataSet = &pQryGnEmpre;
    QryGnDloge.RemoteServer = pQryGnEmpre.RemoteServer;
    QryGnDloge.close();
    QryGnDloge.Params.byName("PSM_COD_EMPR").setAsSmallInt(gSmCodigoEmpresa);
    QryGnDloge.Params.byName("PIN_RMT_LOGP").setAsInteger(pInSessionID);
    QryGnDloge.open();
    RptErrores.ShowReport(true);
}

void TDtmGnLibre::RptErroresGetValue(const QString& VarName, Variant& Value) const {
    if (VarName == "gStCodUsua")
        Value = gStCodUsua;
    else if (VarName == "gStNomProg")
        Value = gStCodProg;
    else if (VarName == "gStTituloReporte")
        Value = gStTituloRpt == " " ? "Reporte Errores" : gStTituloRpt;
    else if (VarName == "gStRptDefinicion")
        Value = gStRptDefinicion;
}

}  // namespace torvix
