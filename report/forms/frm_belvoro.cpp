/*
 * Runs the report form: it keeps the criteria consistent with each other, turns them into the
 * contract list, and answers the data module's questions about them. A change of concept or source
 * passes through the click handlers, which reset and enable the dependent controls. "Datos" then
 * checks the period and company, re-reads concepts and rates, and opens the list through
 * AsignarSQL, while "Parámetros" closes that list and frees the criteria again. The period is kept
 * in DtmBelvoro, so ValidarFechas has to run before the steps that query by it.
 */
#include "report/forms/frm_belvoro.h"

#include "general_library/dtm_gn_libre.h"
#include "host/packages/upararep.h"
#include "platform/core/date_text.h"
#include "platform/core/errors.h"
#include "platform/core/text.h"
#include "platform/ui/development.h"
#include "report/data/dtm_belvoro.h"
#include "report/forms/frm_progress.h"

namespace torvix {
namespace {

TDateTime dateIn(const QLineEdit& edit, const char* complaint) {
    if (const auto date = tryParseDate(edit.text()))
        return *date;
    throw Error(complaint);
}

void takePickedDate(const TQvFecha& button, QLineEdit& edit) {
    if (button.pickedDate() != TQvFecha::kNoDate)
        edit.setText(button.pickedDate());
}

/// Forced, since they may have been corrected while the company stayed the same.
void readConceptsAndRates() {
    DtmGnLibre->ReConsultar(DtmBelvoro->QryParco, {Application.Tag}, true);
    DtmGnLibre->ReConsultar(DtmBelvoro->QryNmParam, {Application.Tag}, true);
}

}  // namespace

QPointer<TFrmBelvoro> FrmBelvoro;

bool EjecutandoEnDesarrollo() {
    return isDebuggerAttached() ||
           (windowExists("TAppBuilder") && windowExists("TPropertyInspector", "Object Inspector"));
}

void TFrmBelvoro::FormCreate(QObject* Sender) {
    DtsFrm.setDataSet(&DtmBelvoro->QryNmContr);
    DBQbe1->SetDataset(DtmBelvoro->QryNmContr);
    gStNombProg = "QBelvoro";
    TfrmFormaReporte::FormCreate(Sender);
    EdtFecInic->setText(dateText(now()));
    EdtFecFina->setText(EdtFecInic->text());
    BtnParametrosClick(BtnParametros);
    // The group starts without a selection, so this counts as a change and runs RdtipplanClick,
    // which puts "N" in gsttipplan. Without it the letter would not be set here.
    Rdtipplan->setItemIndex(kNormal);
    // Has to follow BtnParametrosClick, whose Habilitar(true) enables this group along with the
    // other criteria.
    Rdtipplan->setEnabled(false);
    if (EjecutandoEnDesarrollo()) {
        EdtFecInic->setText("01/08/2017");
        EdtFecFina->setText("31/08/2017");
        EdtObsErva->setText("Reporte de Prueba");
    }
}

void TFrmBelvoro::cmbEmpresaChange(QObject* Sender) {
    TfrmFormaReporte::cmbEmpresaChange(Sender);
    readConceptsAndRates();
    DtmGnLibre->gSmCodigoEmpresa = qint16(Application.Tag);
}

// From the criteria to the selection, and back

void TFrmBelvoro::BtnDatosClick(QObject*) {
    Habilitar(false);
    ValidarFechas();
    requireCompany();
    DtmBelvoro->QryNmContr.close();  // or an earlier list could be reported with concepts that fail the check
    readCompany();
    readConceptsAndRates();
    DtmBelvoro->VerificarConceptos();
    DtmBelvoro->requireComparableContracts();
    AsignarSQL();
    DBQbe1->Inicializar(gBoUsuaAudi);
    // Uses the period that ValidarFechas stored at the start of this handler, not the text in the
    // edits.
    DtmGnLibre->ReConsultar(DtmBelvoro->QryNmCaaut,
                            {Application.Tag, DtmBelvoro->gDtFecInic, DtmBelvoro->gDtFecFina});
}

void TFrmBelvoro::BtnParametrosClick(QObject*) {
    // The list was selected with the old criteria, so it must not stay open once they can be
    // changed.
    DtmBelvoro->QryNmContr.close();
    Habilitar(true);
}

void TFrmBelvoro::Habilitar(bool pBoHabilitar) {
    for (QWidget* criterion : QWidgetList{RdoGrpConc, RdoGrpFnt, GrpBxFechas, Rdtipplan, RgrBase})
        criterion->setEnabled(pBoHabilitar);
    for (QWidget* button : QWidgetList{DBQbe1, BitBtnPrelimin, BitBtnImprimir})
        button->setEnabled(!pBoHabilitar);
}

void TFrmBelvoro::ValidarFechas() {
    const TDateTime start = DtmBelvoro->gDtFecInic =
        dateIn(*EdtFecInic, "Error en formato de la fecha inicial.");
    const TDateTime end = DtmBelvoro->gDtFecFina = dateIn(*EdtFecFina, "Error en formato de la fecha final.");
    if (DtmGnLibre->Month(start) != DtmGnLibre->Month(end) || start > end)
        throw Error("Rango de Fechas Es Inconsistente!!");
}

void TFrmBelvoro::AsignarSQL() {
    // Indexed by Source: kHistory is 2 and gives nm_hacum, while kSelfAssessment is 3 and gives
    // nm_preno, just as kPrePayroll does. For kRisk the table is nm_autol whatever the source.
    constexpr const char* kTableOfSource[] = {"nm_preno", "nm_acumu", "nm_hacum", "nm_preno"};
    const auto chosen = qint16(RdoGrpConc->itemIndex());
    DtmBelvoro->GenerarSql(chosen == kRisk ? "nm_autol" : kTableOfSource[RdoGrpFnt->itemIndex()], chosen);
    // Only errors from fetching the data get the prefix below; one raised by GenerarSql passes
    // through with its own message.
    try {
        DtmBelvoro->GenerarDatos(parseDateTime(EdtFecInic->text()), parseDateTime(EdtFecFina->text()));
    } catch (const Error& error) {
        throw Error("Problemas Generando Datos Para Reporte. \r" + error.message());
    }
}

// The criteria's rules. Selecting an item runs that group's handler if the selection changes.

void TFrmBelvoro::RdoGrpConcClick(QObject*) {
    const bool risk = RdoGrpConc->itemIndex() == kRisk;
    RdoGrpFnt->setEnabled(!risk);
    // If this changes the source, RdoGrpFntClick runs inside the call. Choosing Riesgos while
    // Histórico is selected moves the index from 2 to 3, and that handler resets the base and
    // enables the planilla type and the negative bases before this one goes on.
    RdoGrpFnt->setItemIndex(risk ? kSelfAssessment : kPrePayroll);
    RgrBase->setEnabled(!risk);
    RgrBase->setItemIndex(kSelfAssessedBase);
}

// The payroll base is named after the source, so with Acumulados chosen the second option of
// RgrBase reads "Acumulados". Self-assessment allows only its own base, so there the choice is
// forced and the caption stays as it was.
void TFrmBelvoro::RdoGrpFntClick(QObject*) {
    const bool selfAssessed = RdoGrpFnt->itemIndex() == kSelfAssessment;
    if (selfAssessed)
        RgrBase->setItemIndex(kSelfAssessedBase);
    else
        RgrBase->item(kPayrollBase).setText(RdoGrpFnt->item(RdoGrpFnt->itemIndex()).text());
    RgrBase->setEnabled(!selfAssessed);
    Rdtipplan->setEnabled(selfAssessed);
    ChkBNegativas->setEnabled(selfAssessed);
}

void TFrmBelvoro::RgrBaseClick(QObject*) {
    // Cleared at each change of base, so that a tick made under one base is not carried over to
    // the other.
    ChkApoPatr->setChecked(false);
    ChkApoPatr->setEnabled(RgrBase->itemIndex() == kPayrollBase && RdoGrpFnt->itemIndex() == kPrePayroll);
}

void TFrmBelvoro::RdtipplanClick(QObject*) {
    // The letters stand in the order of Planilla: index 2, kCorrection, gives "C". With nothing
    // selected the index is negative and the result is empty.
    gsttipplan = u"NACD"_s.mid(Rdtipplan->itemIndex(), 1);
}

// The rest of the form

void TFrmBelvoro::QvFecha1Click(QObject*) {
    takePickedDate(*QvFecha1, *EdtFecInic);
}

void TFrmBelvoro::QvFecha2Click(QObject*) {
    takePickedDate(*QvFecha2, *EdtFecFina);
}

void TFrmBelvoro::DtsFrmDataChange(QObject*, TField*) {
    const QString caption =
        u"Número de Registros : "_s + QString::number(DtmBelvoro->QryNmContr.recordCount());
    if (caption == LblNroReg->text())
        return;
    LblNroReg->setText(caption);
    LblNroReg->adjustSize();
}

void TFrmBelvoro::PrepararPgina1Click(QObject*) {
    DtmBelvoro->PrinterSetupDialog1.execute();
}

// What the data module asks

Criteria TFrmBelvoro::criteria() const {
    // The casts rely on the radio items standing in the order of the enums; a reordered item would
    // change its meaning without any error. Disabled controls are read as well, with whatever
    // value they last held.
    return {.source = Source(RdoGrpFnt->itemIndex()),
            .base = Base(RgrBase->itemIndex()),
            .planilla = Planilla(Rdtipplan->itemIndex()),
            .includeNegativeBases = ChkBNegativas->isChecked(),
            .startDateText = EdtFecInic->text(),
            .endDateText = EdtFecFina->text(),
            .observation = EdtObsErva->text()};
}

QString TFrmBelvoro::getNomProg() const {
    return gStNombProg;
}

QString TFrmBelvoro::CodiUsua() const {
    return gStCodiUsua;
}

QString TFrmBelvoro::DriverDB() const {
    return gStDriver;
}

std::unique_ptr<WalkProgress> TFrmBelvoro::createProgress() {
    Application.CreateForm(FrmProgress);
    FrmProgress->BtnCancel->setEnabled(false);
    // The caller now owns the dialog. WalkProgress has a virtual destructor, so deleting through
    // that base destroys the whole form.
    return std::unique_ptr<WalkProgress>(FrmProgress);
}

}  // namespace torvix
