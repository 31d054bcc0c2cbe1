#pragma once

#include <array>

#include "host/packages/data_access.h"
#include "platform/core/extended.h"
#include "platform/core/text_file.h"
#include "platform/reporting/report.h"
#include "platform/ui/data_module.h"

namespace torvix {

class TDBGrid;

/// The left and the right end of a range.
using TArrayVar = std::array<Variant, 2>;
using TArrayPalabras = QStringList;
enum TTipoRedondeo { trNormal, trPorArriba, trPorAbajo };

/// The suite's general library. Each group of operations has the source file named in its heading.
class TDtmGnLibre : public TDataModule {
public:
    TDtmGnLibre();

    // ---- dtm_gn_libre.cpp: components and state ----

    SDatabase DBGnLibre;
    SQuery QryInsGnDloge, QryUpdGnDloge, QryGnProgr, QryTemporal;
    TADQuery QryInsGnDlogeCache;
    SClientDataSet QryGnDloge, QryPais, QryDpto, QryMpio, QryLoca;
    TClientDataSet CdsRptErrores, CdsRptErrorAux;
    TfrxDBDataset frxDtsErrorres, frxDtsGnDloge, frxDtsGnEmpre;
    TfrxReport RptErrores;

    qint16 gSmCodigoEmpresa = 0;
    /// The log's and the flags' text files. The caller opens them.
    TextFile gTxArcErro, gTxArcBand;
    bool gBoBanderasAbierto = false;
    /// Something was logged since the log was started.
    bool gBoIndErro = false;
    bool gBoArchivoAbierto = false;
    /// Exists only during a flag run.
    std::unique_ptr<SQuery> gQrTemporalB;
    SProvider* gDtsProvider = nullptr;
    QString gStCodUsua, gStCodProg;
    QString gStRptDefinicion, gStTituloRpt;
    TDateTime gDtFecProc;
    qint32 gInRmtLogP = 0, gInRmtThrd = 0;
    /// The flags' request to `GenerarRMT`.
    Variant gDataIB;

    void DBGnLibreAfterConnect(QObject* Sender);

    // ---- requery.cpp ----

    /// Gives the parameters these values, by position, and leaves the dataset open on its first row.
    /// It fetches only when forced, closed, given no values, or given one that is null or new.
    void ReConsultar(TClientDataSet& dataSet, const VariantArray& values, bool force = false);
    void ReConsultar(TADQuery& query, const VariantArray& values, bool force = false);

    // ---- value_tests.cpp ----

    bool EsFecha(const Variant& pVrFecha) const;
    bool EsNumero(const Variant& pVrNumero) const;
    quint16 Year(TDateTime pTDFecha) const;
    quint16 Month(TDateTime pTDFecha) const;
    quint16 Day(TDateTime pTDFecha) const;

    // ---- sql_helpers.cpp ----

    /// From WHERE up to ORDER BY, or else up to GROUP BY, or else to the end.
    QString SentenciaWhere(const SClientDataSet& pQry) const;
    /// Replaces the ORDER BY, or removes it for a blank `pStFiltro`, and opens the query. The ordering
    /// is SQL and must come from code, never from a user.
    void VerOrden(SQuery& pQuery, const QString& pStFiltro) const;
    TArrayPalabras SepararPalabras(const QString& pStFrase) const;
    /// For an owner with "_" in its name, the namesake in the application's component of that name.
    TDataSet* BuscarDataset(TDataSet& pDataset) const;
    qint32 NumeroColumna(const TDBGrid& Grilla, const QString& NomCampo) const;

    // ---- process_log.cpp ----

    /// Starts a log whose messages are all appended to one row of GN_DLOGE.
    void InicLog(const QString& pStNomProg, qint16 pSmCodigoEmpresa, qint32 pInSessionID,
                 SDatabase& pDataBase, const QString& pStCodUsua, TDateTime pDtFecProc,
                 const QString& pStSqlQbe, qint32 pInThreadID);
    /// Starts the client error list alone.
    void InicLog();
    /// Starts a log of one row a message, sent in batches. End it with `AplicarLogCache`.
    void InicLogCache(const QString& pStNomProg, qint16 pSmCodigoEmpresa, qint32 pInSessionID,
                      SDatabase& pDataBase, const QString& pStCodUsua, TDateTime pDtFecProc,
                      const QString& pStSqlQbe, qint32 pInThreadID);
    /// Rows that the database refuses stay pending in `QryInsGnDlogeCache`.
    void AplicarLogCache();
    void GrabarLog(const Variant& pVaCodigo, const QString& pStMenErro);
    void GrabarLogQ2(const QString& pStMenErro);
    void GrabarLogCli(const Variant& pVaCodigo, const QString& pStMenErro);
    void GrabarLogQ2Cli(const QString& pStMenErro);
    void GrabarTitulo(const QString& pStMenErro);
    void CerrarLog(TDateTime pDtHorInic, TDateTime& pDtHorFina) const;

    // ---- error_report.cpp ----

    void LimpiarLogErrores(TCustomRemoteServer& pDcomCnction, qint16 pSmCodEmpr, qint32 pInSessionID,
                           const QString& pStCodUsua, const QString& pStCodProg) const;
    void LimpiarRegistroProc(TCustomRemoteServer& pDcomCnction, qint16 pSmCodEmpr, qint32 pInSessionID,
                             const QString& pStCodUsua, const QString& pStCodProg) const;
    /// Appends the TEX_EROR texts of an XML data packet to the client error list.
    void CopiarErrores(const QString& pStErrores);
    /// Previews the client error list, followed by the process's rows of the database log.
    void GenerarRptError(qint32 pInSessionID, SClientDataSet& pQryGnEmpre, bool pBoCliente);
    void RptErroresGetValue(const QString& VarName, Variant& Value) const;

    // ---- flags.cpp ----

    /// Creates the flag file's folder. The caller then opens `gTxArcBand` and sets `gBoBanderasAbierto`.
    void InicBanderas(const QString& pStArchivoBanderas, SDatabase& pDataBase, const QString& pStCodUsua,
                      TDateTime pDtFecProc);
    void GenerarBandera(const QString& pStMenBand);
    void CerrarBanderas(TDateTime pDtHorInic, TDateTime pDtHorFina);
    /// The next number for [company, table, column]. It takes no lock: calls must not overlap.
    qint32 GenerarRMT(const Variant& pDataIn);

    // ---- file_names.cpp ----

    /// The first of name_001.ext, name_002.ext ... that is free or, with `pBoUseExist`, not in use.
    QString GenerarSecuenciaArchivo(const QString& pStFileName, bool pBoUseExist) const;
    /// One of name000.ext to name099.ext, at random, that is free or can be written.
    void GenerarSecuenciaArchivo(const QString& pStFileName, const QString& pStFileExt,
                                 QString& pStArchivoError) const;
    bool ArchivoenUso(const QString& pStFileName) const;

    // ---- political_division.cpp ----

    /// Searches lists that are fetched at the first call and then kept.
    void LocalQuerys(TCustomRemoteServer& DComConnection, const Variant& Pais, const Variant& Dpto,
                     const Variant& Mpio, const Variant& Loca, QString& NomPais, QString& NomDpto,
                     QString& NomMpio, QString& NomLoca);
    /// Writes the server's answers into the named fields of a dataset that is being edited.
    void DiviPol(TCustomRemoteServer& connection, TDataSet& dataSet, VariantArray values,
                 const QStringList& fieldNames) const;

    // ---- server_settings.cpp ----

    QString FechaServidor(TDateTime pDTFecha) const;
    qint16 VersionMSSQL() const;

    // ---- calendar.cpp ----
    // Calendar codes: "A" actual, "C" commercial (30/360). Units: D days, S weeks, M months, A or Y years.

    bool EsBisiesto(quint16 Year) const;
    /// Day 31 becomes 30.
    void ValidarLimFecCalComInic(quint16& pWoYear, quint16& pWoMonth, quint16& pWoDay) const;
    /// Day 31, and February's last day, become 30.
    void ValidarLimFecCalCom(quint16& pWoYear, quint16& pWoMonth, quint16& pWoDay) const;
    /// Both ends count. In the actual calendar their order does not matter.
    qint16 DiasEntre(TDateTime pDTFechaIni, TDateTime pDTFechaFin, const QString& pStTipoDeCalentario) const;
    /// Signed in both calendars, and a start in February is never moved to the 30th.
    qint16 DiasEntreConsol(TDateTime pDTFechaIni, TDateTime pDTFechaFin,
                           const QString& pStTipoDeCalentario) const;
    /// Carries the month into the year, and brings day 29 to 31 back into a shorter month.
    TDateTime EncodeDateC(qint16 pSmAno, qint16 pSmMes, qint16 pSmDia) const;
    TDateTime SumaAFecha(qint16 pSmCantidad, QChar pChUnidad, TDateTime pTDFecha, bool pBoAjusteUnDia) const;
    /// Commercial days skip the 31sts.
    TDateTime SumaAFechaComerc(qint16 pSmCantidad, QChar pChUnidad, TDateTime pTDFecha, bool pBoAjusteUnDia,
                               QChar pChTipoCalen) const;
    TDateTime EneroPrimero(TDateTime pDTFecha) const;
    TDateTime DiciembreUltimo(TDateTime pDTFecha) const;
    TDateTime PrimerDiaDelMes(TDateTime pDTFecha) const;
    TDateTime UltimoDiaDelMes(TDateTime pDTFecha) const;
    /// Two nulls when the ranges have nothing in common.
    TArrayVar IntersecRangNum(const Variant& pVrRango1Izq, const Variant& pVrRango1Der,
                              const Variant& pVrRango2Izq, const Variant& pVrRango2Der) const;
    /// The full name for "C", else its first three letters.
    QString NombreMes(qint16 pSmMes, QChar pChTipo) const;

    // ---- stopwatches.cpp ----

    /// "I" starts stopwatch 1 to 5; "R" reads the time since.
    TDateTime Cronometro(quint8 pByCronometro, QChar pChAccion) const;
    void IniciarCronometro(quint8 pByCronometro) const;
    TDateTime GetTiempoCronometro(quint8 pByCronometro) const;
    /// Units: H, M, S and L for milliseconds. A result outside the day raises.
    TDateTime SumaATiempo(qint16 pSmCantidad, QChar pChUnidad, TDateTime pTDTiempo) const;
    QString TimeEllapsed(TDateTime pDtHorInic, TDateTime pDtHorFina) const;

    // ---- rounding.cpp ----

    /// Halves go up; a negative amount is cut towards zero.
    Extended RedondearFloat(Extended pExNumero, qint16 pSmPotenciaDiez) const;
    /// A negative amount is not rounded.
    Extended RedondearValor(Extended pNumeroARedondear, qint32 pNumeroDeRedondeo,
                            TTipoRedondeo pTipoRedondeo) const;
    /// To cents by way of thousandths, so 12.3449 gives 12.35.
    Extended RedondearVenez(Extended pExNumero) const;
    Extended FormatearFloat(const QString& pStFormato, Extended pExNumero) const;
    QString FormatFloatDef(const QString& Format, const Variant& Value, Extended Default) const;
    QString FStFormatearFlotante(Extended PExValFlot) const;
    QString FormatearNumero(Extended pExNumero, const QString& pStSeparador, qint16 pSmDecimales) const;
    QString FormatearFecha(TDateTime pTDFecha, const QString& pStFormato) const;
    /// Sides are "D" (right) and "I" (left): where to cut, and where the text goes when it is filled.
    QString CorregirLongitud(qint16 pSmLongitud, const QString& pStCadena, QChar pChTruncamiento,
                             QChar pChRelleno, QChar pChJustificacion) const;

private:
    template <class Query>
    void bindEvery(SDatabase& database) {
        for (QObject* component : children()) {
            if (auto* query = dynamic_cast<Query*>(component))
                query->Connection = &database;
        }
    }
    static QString runningProgram();

    QString LimpiarMensajeError(QString message) const;
    QString codedEntry(const Variant& code, const QString& message) const;
    void writeEntry(const QString& entry, const QString& entryForNewRow, const SQuery& settingsHolder);
    void cacheEntry(const QString& entry);
    bool appendToLogRow(const QString& entry);
    void insertLogRow(const QString& entry);
    void listError(const QString& entry);

    bool gBoCacheLogErrores = false;
    TfrxPDFExport pdfExport_;
    TfrxJPEGExport jpegExport_;
};

extern QPointer<TDtmGnLibre> DtmGnLibre;

}  // namespace torvix
