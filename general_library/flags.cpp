#include <QDir>
#include <QRegularExpression>

#include "general_library/dtm_gn_libre.h"
#include "platform/core/errors.h"
#include "platform/core/text.h"

namespace torvix {
namespace {

/// The name becomes part of a statement, so it may be nothing but a name.
QString plainIdentifier(const Variant& value) {
    static const QRegularExpression kIdentifier(R"(\A[A-Za-z_][A-Za-z0-9_]*\z)");
    const QString name = value.toText();
    if (!kIdentifier.match(name).hasMatch())
        throw Error(u"GenerarRMT: '%1' no es un nombre válido de tabla o de columna"_s.arg(name));
    return name;
}

}  // namespace

void TDtmGnLibre::InicBanderas(const QString& pStArchivoBanderas, SDatabase& pDataBase,
                               const QString& pStCodUsua, TDateTime pDtFecProc) {
    if (const QString folder = QFileInfo(pStArchivoBanderas).path();
        !folder.isEmpty() && !QDir().mkpath(folder))
        throw IoError("No se pudo crear la carpeta " + folder);
    bindEvery<SQuery>(pDataBase);
    gQrTemporalB = std::make_unique<SQuery>(nullptr, "gQrTemporalB");
    gQrTemporalB->Connection = &DBGnLibre;
    if (gStCodProg.isEmpty())
        gStCodProg = runningProgram();
    if (gStCodUsua.isEmpty())
        gStCodUsua = pStCodUsua;
    gDtFecProc = pDtFecProc;
    gDataIB = VariantArray{gSmCodigoEmpresa, "GN_DLOGF", "RMT_FLAG"};
}

void TDtmGnLibre::GenerarBandera(const QString& pStMenBand) {
    if (!gQrTemporalB)
        throw Error("GenerarBandera: no se han iniciado las banderas");
    gTxArcBand.writeLine(pStMenBand);

    gQrTemporalB->setSQL({"INSERT INTO GN_DLOGF (ACT_USUA, ACT_HORA, ACT_ESTA, COD_EMPR, RMT_LOGP,",
                          "    COD_USUA, COD_PROG, FEC_PROC, RMT_FLAG, TXT_FLAG)",
                          "VALUES (:PSTACT_USUA, :PDTACT_HORA, :PSTACT_ESTA, :PSMCOD_EMPR, :PINRMT_LOGP,",
                          "    :PSTCOD_USUA, :PSTCOD_PROG, :PDTFEC_PROC, :PINRMT_FLAG, :PSTTXT_FLAG)"});
    TParams& params = gQrTemporalB->Params;
    params.byName("PSTACT_USUA").setAsString(gStCodUsua);
    params.byName("PDTACT_HORA").setAsDateTime(now());
    params.byName("PSTACT_ESTA").setAsString("A");
    params.byName("PSMCOD_EMPR").setAsSmallInt(gSmCodigoEmpresa);
    params.byName("PINRMT_LOGP").setAsInteger(gInRmtLogP);
    params.byName("PSTCOD_USUA").setAsString(gStCodUsua);
    params.byName("PSTCOD_PROG").setAsString(gStCodProg);
    params.byName("PDTFEC_PROC").setAsDateTime(gDtFecProc);
    // Drawn for the row's company, which may have changed since the flag run began.
    params.byName("PINRMT_FLAG")
        .setAsInteger(GenerarRMT(VariantArray{gSmCodigoEmpresa, gDataIB.at(1), gDataIB.at(2)}));
    params.byName("PSTTXT_FLAG").setAsString(pStMenBand);
    gQrTemporalB->ExecSQL();
}

void TDtmGnLibre::CerrarBanderas(TDateTime, TDateTime) {
    if (gBoBanderasAbierto)
        gTxArcBand.close();
    gBoBanderasAbierto = false;
    gQrTemporalB.reset();
}

qint32 TDtmGnLibre::GenerarRMT(const Variant& pDataIn) {
    const auto company = qint16(pDataIn.at(0).toInt());
    const QString table = plainIdentifier(pDataIn.at(1));
    const QString column = plainIdentifier(pDataIn.at(2));

    SQuery query(nullptr, "GenerarRMT");
    query.Connection = &DBGnLibre;
    const auto prepare = [&](const QString& sql) {
        query.setSQL({sql});
        query.Params.byName("P_COD_EMPR").setAsInteger(company);
    };

    prepare(
        " SELECT RMT_MAXI  FROM GN_CORMT  WHERE (COD_EMPR = :P_COD_EMPR) AND  (UPPER (NOM_TABL) = UPPER "
        "(:P_NOM_TABL)) ");
    query.Params.byName("P_NOM_TABL").setAsString(table);
    query.open();
    const bool hasCounter = !query.isEmpty();
    const qint32 counter = query.field("RMT_MAXI").asInteger();

    // Rows may have reached the table by other means, so its own maximum counts too.
    prepare(" SELECT MAX (" + column + ") AS SECUENCIAL  FROM " + table + " WHERE (COD_EMPR = :P_COD_EMPR) ");
    query.open();
    const qint32 highest = query.field("SECUENCIAL").asInteger();
    const qint32 last = hasCounter ? std::max(counter, highest) : highest;
    if (last == std::numeric_limits<qint32>::max())
        throw Error("GenerarRMT: se agotó la numeración de " + table);

    prepare(hasCounter ? " UPDATE GN_CORMT SET RMT_MAXI = :P_RMT_MAXI  WHERE (COD_EMPR = :P_COD_EMPR) AND  "
                         "(UPPER (NOM_TABL) = UPPER (:P_NOM_TABL)) "
                       : " INSERT INTO GN_CORMT  VALUES (:P_COD_EMPR, UPPER (:P_NOM_TABL), :P_RMT_MAXI) ");
    query.Params.byName("P_NOM_TABL").setAsString(table);
    query.Params.byName("P_RMT_MAXI").setAsInteger(last + 1);
    query.ExecSQL();
    return last + 1;
}

}  // namespace torvix
