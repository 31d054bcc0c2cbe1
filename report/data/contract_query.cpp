/*
 * Prepares the contract list of the report's data module. It checks that the company's concept
 * codes are defined, builds the statement for the chosen concept, sets its order, and looks up
 * employee names for the calculated field. The steps share the module's datasets, so a dataset is
 * closed before its statement or parameters are changed for a new reading.
 */
#include "platform/core/errors.h"
#include "platform/core/text.h"
#include "platform/ui/application.h"
#include "report/data/concepts.h"
#include "report/data/dtm_belvoro.h"

namespace torvix {

void TDtmBelvoro::VerificarConceptos() {
    constexpr std::pair<const char*, const char*> kRequired[] = {
        {"cod_salu", "Concepto De Salud No Definido."},
        {"cod_pens", "Concepto De Pensión No Definido."},
        {"cod_fons", "Concepto De Fondo de Solidaridad No Definido."},
        {"cod_cscg", "Concepto De Fondo de Subsistencia No Definido."},
    };
    // Stops at the first undefined code, so the user is told of one at a time, in the order above.
    for (const auto& [field, message] : kRequired) {
        if (QryParco.field(field).isNull())
            throw Error(message);
    }
}

// The company's condition is added by the query-by-example control, which opens the list.
void TDtmBelvoro::GenerarSql(const QString&, qint16 pSmConcepto) {
    QStringList lines = {
        "select  a.cod_empr,a.cod_empl,a.nro_cont,a.ind_acti,a.cod_tnom, ",
        "        a.cod_ccos,a.cod_cenp,a.cod_gpro,a.sue_basi,a.cod_carg, ",
        "        a.rmt_nive,b.cod_enti,a.tip_pens,a.act_esta,a.act_usua, ",
        "        a.act_hora,b.fec_inic,b.ant_enti,b.ant_sucu,a.fec_deja  ",
        "from    nm_contr a, nm_cuent b                                  ",
        "where   a.cod_empr = b.cod_empr                                 ",
        "and     a.cod_empl = b.cod_Empl                                 ",
        "and     a.nro_cont = b.nro_cont                                 ",
    };
    // Concept 1, for example, sets the letter P and keeps only AFP entities. An index outside the
    // table adds no condition and leaves gChConc as it was.
    if (pSmConcepto >= 0 && pSmConcepto < std::ssize(kConcepts)) {
        gChConc = kConcepts[pSmConcepto].letter;
        lines << u"and     UPPER(b.tip_enti) = UPPER('%1') "_s.arg(kConcepts[pSmConcepto].entityType);
    }
    QryNmContr.close();
    // The dataset stays closed here; opening it is left to a later step.
    QryNmContr.setSQL(lines);
}

void TDtmBelvoro::GenerarDatos(TDateTime, TDateTime) {
    IniciarDatos();
    GenerarQryDatos();
}

// Puts the ordering clause lStrOrd into the query's statement, replacing an existing one or adding
// it as the last line. The clause must come in lower case, since it is sought in lower-cased
// lines. If it was already there, the dataset is not reopened.
void TDtmBelvoro::VerOrd(const QString& lStrOrd, SClientDataSet& pQry) const {
    QStringList lines = pQry.SQL();
    bool present = false, replaced = false;
    for (QString& line : lines) {
        if (line.toLower().contains(lStrOrd)) {
            present = true;
        } else if (const qsizetype at = line.indexOf("order by", 0, Qt::CaseInsensitive); at >= 0) {
            // Keeps what stands before the old clause on the same line: "where a = 1 order by b"
            // keeps "where a = 1 ".
            const QString before = line.first(at);
            line = trim(before).isEmpty() ? lStrOrd : before + lStrOrd;
            replaced = true;
        }
    }
    if (!present && !replaced)
        lines << lStrOrd;
    pQry.setSQL(lines);
    if (!present) {
        pQry.close();
        pQry.open();
    }
}

void TDtmBelvoro::QryNmContrCalcFields(TDataSet& DataSet) {
    // A record without an identification gets no name and costs no query.
    if (const TField& identification = DataSet.field("cod_empl"); !identification.isNull())
        DataSet.field("DtfNmbEmpleado").setValue(ConsultarNombreEmpleado(identification.asFloat()));
}

QString TDtmBelvoro::ConsultarNombreEmpleado(double identification) {
    QryBiEmple.close();
    QryBiEmple.Params.byName("P_COD_EMPR").setAsSmallInt(Application.Tag);
    QryBiEmple.Params.byName("P_COD_EMPL").setAsFloat(identification);
    QryBiEmple.open();
    // The outer trim removes the joining space when one of the two names is empty.
    return trim(trim(QryBiEmple.field("NOM_EMPL").asString()) + ' ' +
                trim(QryBiEmple.field("APE_EMPL").asString()));
}

}  // namespace torvix
