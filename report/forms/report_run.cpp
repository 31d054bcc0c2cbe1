/*
 * Runs the listing from the form's buttons and menu items. BitBtnReporte copies the form's
 * choices, insists on loaded contracts and asks for the layout in FrmMenu; if that is accepted,
 * runReport builds the data, sets its order, then previews or prints it. Scope guards undo the
 * locks however the run ends.
 */
#include <QScopeGuard>

#include "platform/core/errors.h"
#include "platform/core/responsiveness.h"
#include "platform/ui/application.h"
#include "platform/ui/dialog.h"
#include "report/data/dtm_belvoro.h"
#include "report/forms/frm_belvoro.h"
#include "report/forms/frm_menu.h"

namespace torvix {
namespace {

constexpr const char* kLookupTemplate =
    "select %s1 from %s2  where cod_empr = :psmcod_empr  and cod_empl = :pdocod_empl  and (fec_acum >= "
    ":pdtfec_inic and fec_acum <= :pdtfec_fina) and cod_conc = :psmcod_conc  and nro_cont = :pstnro_cont ";
constexpr const char* kLetterOfSource[] = {"P", "A", "H", "A"};

}  // namespace

void TFrmBelvoro::BitBtnReporte(QObject* Sender) {
    // Events are still handled during a run, so a second click can arrive before the first run
    // ends.
    if (LongJob::isUnderWay())
        return;
    gBoApoPatr = ChkApoPatr->isChecked();
    gstSqlInic = kLookupTemplate;
    // Needs an item index from 0 to 3; 1 and 3 both give A.
    gStFteDatos = kLetterOfSource[RdoGrpFnt->itemIndex()];
    DtmBelvoro->gChEvaAudi = Sender == BitBtnImprimir ? 'B' : Sender == Imprimir1 ? 'R' : 'P';
    // The menu items are enabled even then.
    if (!DtmBelvoro->QryNmContr.isActive())
        throw Error("No hay contratos cargados. Presione \"Datos\" antes de generar el reporte.");

    // Windows go on repainting during the run, so everything that it reads is locked until it ends.
    const LongJob job;
    // Declared after job, so it unlocks the form before the job ends; the QPointer covers a widget
    // deleted meanwhile.
    const auto unlock = qScopeGuard([this, focused = QPointer(focusWidget())] {
        setEnabled(true);
        if (focused)
            focused->setFocus();
    });
    if (showModal(*FrmMenu) == QDialog::Accepted) {
        setEnabled(false);
        runReport();
    }
    Application.resetCursor();
}

void TFrmBelvoro::runReport() {
    TDtmBelvoro& data = *DtmBelvoro;
    data.GenerarDataQBE();
    data.VerOrd("order by b.cod_enti,a.cod_empl", data.QryNmContr);

    data.QryNmContr.disableControls();
    const auto controls = qScopeGuard([&] { data.QryNmContr.enableControls(); });
    data.gArrayGranTotales.fill(0);
    if (data.gChEvaAudi == 'P')
        data.frxBelvoro.ShowReport(true);
    else
        data.frxBelvoro.Print();
}

}  // namespace torvix
