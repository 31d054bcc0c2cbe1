/*
 * Builds the report form's window in code and ties its controls to their handlers. The constructor
 * first creates the form's own controls, then adjusts those inherited from the base form, sets the
 * tab order, binds the events and finally attaches the form to the report data module. The steps
 * share the member pointers that placeOwnControls fills, so nothing that uses a control may move
 * ahead of it. The initial selections matter too, because FormCreate later relies on handlers that
 * run when a selection changes.
 */
#include "platform/ui/design.h"
#include "platform/ui/handlers.h"
#include "report/data/dtm_belvoro.h"
#include "report/forms/frm_belvoro.h"
#include "report/forms/server_identity.h"

namespace torvix {
namespace {

// Two entries to a line, read across: the employee's code, then the name, then the contract
// number.
constexpr GridColumn kContractColumns[] = {
    {"cod_empl"},     {"DtfNmbEmpleado", 100},
    {"nro_cont"},     {"ind_acti", 102},
    {"cod_tnom", 72}, {"cod_ccos", 72},
    {"cod_cenp", 76}, {"cod_gpro"},
    {"sue_basi"},     {"cod_carg"},
    {"rmt_nive"},     {"cod_enti"},
    {"tip_pens"},
};

}  // namespace

TFrmBelvoro::TFrmBelvoro() {
    setObjectName("FrmBelvoro");
    setWindowTitle("GESTION Y ADMON. DE REC. HUMANOS - Nómina - Reporte Seguridad Social Prenómina");
    // The control pointers have no value until this returns, and both orderTabs and bindHandlers
    // read them.
    placeOwnControls();
    adaptInheritedControls();
    // Tab follows this list and not the positions on screen, so a new control needs a place here
    // as well as coordinates.
    orderTabs({cmbEmpresa, GrpBxFechas, RdoGrpConc, RdoGrpFnt, EdtObsErva, RgrBase, ChkApoPatr, BtnParametros,
               BtnDatos, DBGFrm, PnlOkCancel, EdtTitulo, ChkBNegativas, Rdtipplan});
    // Must be done before FormCreate runs, which counts on RdtipplanClick to set gsttipplan.
    bindHandlers();
    // Gives the data module its way back to this form, through which it later asks for the
    // criteria and a progress dialog. DtmBelvoro must exist by now, which is why CrearFormas
    // creates it first.
    DtmBelvoro->attach(*this, DCOMCnction, CdsGnEmpre);
}

void TFrmBelvoro::placeOwnControls() {
    using Items = TRadioGroup::Items;
    // clang-format off
    GrpBxFechas   = place<TGroupBox>  (ScrollBox,   "GrpBxFechas",   {8, 3, 207, 63},    "  Rango de Fechas  ");
                    place<QLabel>     (GrpBxFechas, "Label2",        {11, 20, 0, 0},     "Inicial");
    EdtFecInic    = place<QLineEdit>  (GrpBxFechas, "EdtFecInic",    {9, 34, 65, 22});
    QvFecha1      = place<TQvFecha>   (GrpBxFechas, "QvFecha1",      {75, 34, 22, 22});
                    place<QLabel>     (GrpBxFechas, "Label3",        {110, 19, 0, 0},    "Final");
    EdtFecFina    = place<QLineEdit>  (GrpBxFechas, "EdtFecFina",    {109, 34, 65, 22});
    QvFecha2      = place<TQvFecha>   (GrpBxFechas, "QvFecha2",      {176, 34, 22, 22});
    RdoGrpConc    = place<TRadioGroup>(ScrollBox,   "RdoGrpConc",    {220, 3, 131, 63},  "  Concepto  ",
                                       Items{{"Salud", "Pensión", "Riesgos"}, 2});
    // The order must match Source, and also kTableOfSource in AsignarSQL, which is indexed by the
    // selected item.
    RdoGrpFnt     = place<TRadioGroup>(ScrollBox,   "RdoGrpFnt",     {355, 3, 302, 63},  "  Fuente  ",
                                       Items{{"Prenómina", "Acumulados", "Histórico", "Autoliquidación"}, 2});
                    place<QLabel>     (ScrollBox,   "Label4",        {8, 72, 0, 0},      "Observaciones");
    EdtObsErva    = place<QLineEdit>  (ScrollBox,   "EdtObsErva",    {8, 88, 204, 22});
    // The second caption is only a starting value: RdoGrpFntClick replaces it with the name of the
    // chosen payroll source.
    RgrBase       = place<TRadioGroup>(ScrollBox,   "RgrBase",       {222, 72, 128, 49}, "Fuente Base",
                                       Items{{"Autoliquidación", "Prenómina"}});
    // Begins with kNone so that FormCreate's choice of kNormal is a real change and fires the
    // handler. With the first item already selected, gsttipplan would stay unset.
    Rdtipplan     = place<TRadioGroup>(ScrollBox,   "Rdtipplan",     {356, 72, 152, 50}, "Tipo Planilla",
                                       Items{{"Normal", "Adicional", "Correción", "Diferencia"}, 2, TRadioGroup::kNone});
    ChkApoPatr    = place<QCheckBox>  (ScrollBox,   "ChkApoPatr",    {516, 79, 143, 17}, "Calcular Aportes Patrono");
    ChkBNegativas = place<QCheckBox>  (ScrollBox,   "ChkBNegativas", {517, 99, 138, 17}, "incluir Bases Negativas");
    BtnParametros = place<QPushButton>(ScrollBox,   "BtnParametros", {476, 129, 75, 25}, "Parámetros");
    BtnDatos      = place<QPushButton>(ScrollBox,   "BtnDatos",      {559, 129, 75, 25}, "Datos");
    LblNroReg     = place<QLabel>     (ScrollBox,   "LblNroReg",     {33, 143, 50, 14},  "LblNroReg");
    // clang-format on

    for (QWidget* control : QWidgetList{Rdtipplan, ChkApoPatr, ChkBNegativas})
        control->setEnabled(false);
}

void TFrmBelvoro::adaptInheritedControls() {
    // The identity has to be in place before the constructor passes this connection to the data
    // module.
    DCOMCnction.ServerGUID = QString::fromUtf16(server_identity::kGuid);
    DCOMCnction.ServerName = QString::fromUtf16(server_identity::kName);
    QryPermiso.RemoteServer = QryError.RemoteServer = &DCOMCnction;
    NotasTorvix = {.FormTitle = "Listado de Seguridad Social", .FormName = "FrmBelvoro"};
    DBQbe1->Tag = 1;
    DBQbe1->ExcludedFields = {"cod_conc", "fec_acum"};
    DBGFrm->setGeometry(32, 160, 604, 150);
    DBGFrm->setColumns(kContractColumns);
    // The grid above ends at 160 + 150 = 310, so the panel at 312 sits just below it. Changing the
    // grid's height means moving this too.
    PnlOkCancel->move(179, 312);

    // This report has a fixed title. The grid covers these two, so Tab must not stop at them either.
    EdtTitulo->setGeometry(55, 162, 564, 22);
    EdtTitulo->hide();
    Label1->move(40, 166);
    Label1->hide();
}

void TFrmBelvoro::bindHandlers() {
    // Capturing the form is enough here, because the controls are its children and do not outlive
    // it.
    QvFecha1->OnClick = [this] { QvFecha1Click(QvFecha1); };
    QvFecha2->OnClick = [this] { QvFecha2Click(QvFecha2); };
    RdoGrpConc->OnClick = [this] { RdoGrpConcClick(RdoGrpConc); };
    RdoGrpFnt->OnClick = [this] { RdoGrpFntClick(RdoGrpFnt); };
    RgrBase->OnClick = [this] { RgrBaseClick(RgrBase); };
    Rdtipplan->OnClick = [this] { RdtipplanClick(Rdtipplan); };
    onClick(BtnParametros, this, &TFrmBelvoro::BtnParametrosClick);
    onClick(BtnDatos, this, &TFrmBelvoro::BtnDatosClick);
    onClick(BitBtnPrelimin, this, &TFrmBelvoro::BitBtnReporte);
    onClick(BitBtnImprimir, this, &TFrmBelvoro::BitBtnReporte);
    onClick(PresentacinPreliminar1, this, &TFrmBelvoro::BitBtnReporte);
    onClick(Imprimir1, this, &TFrmBelvoro::BitBtnReporte);
    onClick(PrepararPgina1, this, &TFrmBelvoro::PrepararPgina1Click);
    // The signal's arguments are not needed: the handler reads the record count afresh and ignores
    // both parameters, so a null field will do. Naming the form as context ends the connection
    // when the form is destroyed.
    connect(&DtsFrm, &TDataSource::dataChanged, this, [this] { DtsFrmDataChange(&DtsFrm, nullptr); });
}

}  // namespace torvix
