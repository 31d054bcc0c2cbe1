#include <QScopeGuard>

#include "general_library/dtm_gn_libre.h"
#include "platform/core/errors.h"
#include "platform/core/text.h"
#include "platform/ui/application.h"
#include "report/data/dtm_belvoro.h"

namespace torvix {
namespace {

constexpr int kCompanyThatListsEveryContract = 332;
constexpr int kDaysListedAfterLeaving = 60;

/// The fields that a row of the listing takes from the contract list under the same name.
constexpr const char* kCopiedFields[] = {"COD_EMPL", "NRO_CONT", "IND_ACTI", "COD_TNOM",
                                         "COD_CCOS", "COD_CENP", "COD_GPRO", "SUE_BASI",
                                         "COD_CARG", "RMT_NIVE", "TIP_PENS"};

/// A null arrives as zero or as the empty text.
void copy(const TField& from, TField& to) {
    to.setValue(to.isText() ? Variant(from.asString()) : Variant(from.asFloat()));
}

template <class Work>
void showingAnyError(Work work) {
    try {
        work();
    } catch (const Error& error) {
        ShowMessage(error.message());
    }
}

}  // namespace

void TDtmBelvoro::LimpiarQryData() {
    QryData.emptyDataSet();
}

void TDtmBelvoro::GenerarDataQBE() {
    LimpiarQryData();
    GenerarQryQBE();
    requireComparableSources();
    // Or their answers from the last run would stand for the same contract or entity in this one.
    QryNmAutol.close();
    QryCuent.close();

    std::unique_ptr<WalkProgress> progress = form().createProgress();
    progress->Inicializar(QryNmContr.recordCount());
    showingAnyError([&] {
        for (QryNmContr.first(); !QryNmContr.eof(); QryNmContr.next(), progress->Siguiente({})) {
            showingAnyError([this] {
                if (isCurrentOrRecent() && hasSelfAssessment())
                    addToListing();
            });
        }
    });
    progress->Finalizar();
    progress.reset();

    QRyDatosPrueba.emptyDataSet();
    QRyDatosPrueba.setXMLData(QryData.XMLData());
}

bool TDtmBelvoro::isCurrentOrRecent() {
    return QryNmContr.field("ind_acti").asString() != u"I" ||
           Application.Tag == kCompanyThatListsEveryContract ||
           QryNmContr.field("fec_deja").asDateTime() >= gDtFecInic - kDaysListedAfterLeaving;
}

bool TDtmBelvoro::hasSelfAssessment() {
    DtmGnLibre->ReConsultar(
        QryNmAutol, {Application.Tag, QryNmContr.field("cod_empl").asFloat(),
                     QryNmContr.field("nro_cont").asString(), gDtFecInic, gDtFecFina, form().gsttipplan});
    return !QryNmAutol.isEmpty();
}

/// An account that begins after the period leaves that period with the previous entity.
Variant TDtmBelvoro::reportingEntity() {
    const TField& previous = QryNmContr.field("ant_enti");
    if (QryNmContr.field("fec_inic").asDateTime() > gDtFecFina && DtmGnLibre->EsNumero(previous.value()))
        return previous.asInteger();
    return QryNmContr.field("cod_enti").asInteger();
}

void TDtmBelvoro::addToListing() {
    QryData.append();
    const auto dropUnlessPosted = qScopeGuard([this] { QryData.cancel(); });
    for (const char* name : kCopiedFields)
        copy(QryNmContr.field(name), QryData.field(name));
    copy(QryNmContr.field("DtfNmbEmpleado"), QryData.field("NOM_EMPL"));
    QryData.field("COD_ENTI").setValue(reportingEntity());

    // Cut to the field's size, the number would find no amounts and the contract would print as zero.
    const QString contract = trim(QryNmContr.field("nro_cont").asString());
    if (trim(QryData.field("NRO_CONT").asString()) != contract)
        throw Error(u"El número de contrato '%1' es demasiado largo."_s.arg(contract));
    QryData.post();
}

}  // namespace torvix
