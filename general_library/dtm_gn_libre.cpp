/*
 * Builds the data module that the rest of the library works through: it creates the datasets from
 * their designs, joins the error report to its data and exports, and binds the queries to the
 * module's database. Session settings follow on connection, as they depend on the driver.
 */
#include "general_library/dtm_gn_libre.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "general_library/dataset_designs.h"
#include "general_library/error_report_template.h"
#include "host/packages/installation.h"
#include "platform/core/text.h"
#include "platform/data/sql_text.h"

namespace torvix {

using namespace library_design;

// A QPointer turns null by itself when the module is destroyed.
QPointer<TDtmGnLibre> DtmGnLibre;

TDtmGnLibre::TDtmGnLibre()
    : TDataModule("DtmGnLibre"),
      DBGnLibre(this, "DBGnLibre", gInstallation.database),
      QryInsGnDloge(this, "QryInsGnDloge", kLogFields),
      QryUpdGnDloge(this, "QryUpdGnDloge"),
      QryGnProgr(this, "QryGnProgr", kProgramFields),
      QryTemporal(this, "QryTemporal"),
      QryInsGnDlogeCache(this, "QryInsGnDlogeCache", kLogFields),
      QryGnDloge(this, kQryGnDloge),
      QryPais(this, kQryPais),
      QryDpto(this, kQryDpto),
      QryMpio(this, kQryMpio),
      QryLoca(this, kQryLoca),
      CdsRptErrores(this, "CdsRptErrores", kErrorListFields),
      CdsRptErrorAux(this, "CdsRptErrorAux", kErrorPacketFields),
      frxDtsErrorres{"CdsRptErrores", &CdsRptErrores},
      frxDtsGnDloge{"QryGnDloge", &QryGnDloge},
      frxDtsGnEmpre{"QryGnEmpre"},
      RptErrores(errorReportTemplate(), {&frxDtsErrorres, &frxDtsGnDloge, &frxDtsGnEmpre},
                 {&pdfExport_, &jpegExport_}) {
    DBGnLibre.AfterConnect = [this] { DBGnLibreAfterConnect(&DBGnLibre); };
    RptErrores.OnGetValue = std::bind_front(&TDtmGnLibre::RptErroresGetValue, this);

    bindEvery<TADQuery>(DBGnLibre);
    // Has to follow the binding above, which would otherwise set the connection again. Whoever
    // uses this query gives it one first.
    QryTemporal.Connection = nullptr;
    // The code that is sought may be the name of the program's file.
    QryGnProgr.setSQL({"SELECT COD_PROG", "FROM GN_PROGR",
                       "WHERE UPPER (COD_PROG) = UPPER (" + longTextParameter("PSTCODPROG") + ')'});
    // The condition is never true, so opening it yields the columns without rows, ready for new
    // entries to be cached and sent to GN_DLOGE.
    QryInsGnDlogeCache.setSQL({"SELECT ACT_USUA, ACT_HORA, ACT_ESTA,", "COD_EMPR, RMT_LOGP, COD_USUA,",
                               "COD_PROG, FEC_PROC, RMT_ERRO,", "RMT_THRD, TXT_ERRO", "FROM GN_DLOGE",
                               "WHERE 1 = 0"});
    QryInsGnDlogeCache.cacheUpdatesFor("GN_DLOGE");
}

// These settings last as long as the session, so they are made after each connection. They make
// the server read a text such as 01/08/2017 as 1 August.
void TDtmGnLibre::DBGnLibreAfterConnect(QObject*) {
    if (sameName(DBGnLibre.driverName(), "MSSQL")) {
        DBGnLibre.ExecSQL("SET NOCOUNT OFF");
        DBGnLibre.ExecSQL("SET DATEFORMAT dmy");
    } else if (sameName(DBGnLibre.driverName(), "ORA")) {
        DBGnLibre.ExecSQL("ALTER SESSION SET NLS_DATE_FORMAT = 'DD/MM/YYYY'");
    }
}

// Turns a path ending in Nomina.EXE into Nomina; a name without the extension stays as it is.
QString TDtmGnLibre::runningProgram() {
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName().remove(".exe", Qt::CaseInsensitive);
}

}  // namespace torvix
