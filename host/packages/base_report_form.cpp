/*
 * Builds the window that report forms share and keeps one company chosen in it. The constructor
 * creates the widgets and connects their signals, but reads no data. `FormCreate` must run once
 * the derived form has placed its widgets, since it records their geometry and then fills the
 * selector. From then on each new selection goes through `changeCompany` to `cmbEmpresaChange`,
 * which leaves the company's code in `Application.Tag` and its row in `CdsGnEmpre`.
 */
#include "host/packages/base_report_form.h"

#include <QMenuBar>
#include <QScopeGuard>
#include <QScrollArea>
#include <QVBoxLayout>

#include "host/packages/upararep.h"
#include "platform/core/errors.h"
#include "platform/core/text.h"
#include "platform/ui/design.h"
#include "platform/ui/handlers.h"

namespace torvix {
namespace {

constexpr QSize kDesignedSize(668, 460);
constexpr QSize kSmallestScrollBox(662, 356);

constexpr FieldDef kCompanyFields[] = {
    {"COD_EMPR", ftInteger}, {"NOM_EMPR", ftString}, {"NIT_EMPR", ftString},
    {"PAI_EMPR", ftString},  {"BMP_REPO", ftBlob},
};
constexpr ClientDataSetDesign kCurrentCompany = {
    .name = "CdsGnEmpre",
    .provider = "DtsPTemporal",
    .sql = "select cod_empr, nom_empr, nit_empr, pai_empr, bmp_repo from gn_empre where cod_empr = :CODEMPR",
    .fields = kCompanyFields};
// Takes the first two entries of `kCompanyFields`, so code and name must stay at the head of that
// array.
constexpr ClientDataSetDesign kAllCompanies = {
    .name = "CdsEmpresas",
    .provider = "DtsPTemporal",
    .sql = "select cod_empr, nom_empr from gn_empre order by cod_empr",
    .fields = std::span(kCompanyFields).first(2)};

// Code 7 with the stored name "Norte  " gives "7 - Norte".
QString captionOf(TDataSet& company) {
    return company.field("COD_EMPR").asString() + " - " + trim(company.field("NOM_EMPR").asString());
}

}  // namespace

TfrmFormaReporte::TfrmFormaReporte() : CdsGnEmpre(this, kCurrentCompany) {
    CdsGnEmpre.RemoteServer = &DCOMCnction;

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    // Lets the window become smaller than its contents ask for, in which case the scroll area
    // shows scroll bars.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addWidget(createMenu());
    layout->addWidget(createCompanyPanel());
    layout->addWidget(createScrollBox());
    resize(kDesignedSize);

    connect(cmbEmpresa, &QComboBox::currentIndexChanged, this,
            [this] { guarded([this] { changeCompany(); }); });
    // An open list must never belong to another company than the selected one.
    connect(&DtsFrm, &TDataSource::rowsChanged, this,
            [this] { cmbEmpresa->setEnabled(!DtsFrm.dataSet() || !DtsFrm.dataSet()->isActive()); });
}

QWidget* TfrmFormaReporte::createMenu() {
    auto* bar = new QMenuBar(this);
    // Keeps the menu inside the form on platforms that would move it to the system's menu bar.
    bar->setNativeMenuBar(false);
    QMenu* menu = bar->addMenu("&Archivo");
    const auto addItem = [menu](const char* name, const QString& caption) {
        QAction* item = menu->addAction(caption);
        item->setObjectName(name);
        return item;
    };
    PrepararPgina1 = addItem("PrepararPgina1", "Preparar Pá&gina...");
    PresentacinPreliminar1 = addItem("PresentacinPreliminar1", "&Presentación Preliminar");
    Imprimir1 = addItem("Imprimir1", "&Imprimir");
    return bar;
}

QWidget* TfrmFormaReporte::createCompanyPanel() {
    auto* panel = new QFrame(this);
    panel->setFixedHeight(70);
    heading_ = place<QLabel>(panel, "LblFormTitle", {8, 6, 649, 24});
    heading_->setFont(bold(font(), 16));
    auto* label = place<QLabel>(panel, "LblEmpresa", {8, 38, 52, 22}, "&Empresa");
    cmbEmpresa = place<QComboBox>(panel, "cmbEmpresa", {62, 38, 595, 22});
    label->setBuddy(cmbEmpresa);
    return panel;
}

QWidget* TfrmFormaReporte::createScrollBox() {
    auto* area = new QScrollArea(this);
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidgetResizable(true);
    ScrollBox = place<QWidget>(area, "ScrollBox", {QPoint(), kSmallestScrollBox});
    // The widget grows with the scroll area but never below this size; in a smaller view the area
    // scrolls.
    ScrollBox->setMinimumSize(kSmallestScrollBox);
    area->setWidget(ScrollBox);

    // These start with empty rectangles. The derived form has to place them before `FormCreate`,
    // or `resizeEvent` finds no designed grid to work from.
    Label1 = place<QLabel>(ScrollBox, "Label1", {}, "Título");
    EdtTitulo = place<QLineEdit>(ScrollBox, "EdtTitulo", {});
    DBGFrm = place<TTorvixDBgrid>(ScrollBox, "DBGFrm", {});
    DBGFrm->setDataSource(DtsFrm);
    PnlOkCancel = place<QWidget>(ScrollBox, "PnlOkCancel", {0, 0, 310, 41});
    DBQbe1 = place<TQVDBQbe>(PnlOkCancel, "DBQbe1", {8, 9, 78, 25});
    BitBtnPrelimin = place<QPushButton>(PnlOkCancel, "BitBtnPrelimin", {94, 9, 100, 25}, "&Vista Previa");
    BitBtnImprimir = place<QPushButton>(PnlOkCancel, "BitBtnImprimir", {202, 9, 100, 25}, "&Imprimir");
    return area;
}

void TfrmFormaReporte::FormCreate(QObject*) {
    heading_->setText(NotasTorvix.FormTitle);
    // `resizeEvent` computes from these two values and not from the current geometry, so repeated
    // resizing does not add up.
    designedGrid_ = DBGFrm->geometry();
    designedButtons_ = PnlOkCancel->pos();

    SClientDataSet companies(nullptr, kAllCompanies);
    companies.RemoteServer = &DCOMCnction;
    companies.open();
    if (companies.isEmpty())
        throw Error("La base de datos no tiene ninguna empresa.");

    // The first item added becomes the current one by itself, so the first company stays selected
    // if none matches. With signals on, that would already start a change of company inside a
    // handler; the direct call below lets an error reach the caller.
    const QSignalBlocker errorsGoToTheCaller(cmbEmpresa);
    for (; !companies.eof(); companies.next()) {
        const int code = companies.field("COD_EMPR").asInteger();
        cmbEmpresa->addItem(captionOf(companies), code);
        // Compared as text: " 7 " selects company 7, but "007" does not.
        if (QString::number(code) == trim(gStParEmp))
            cmbEmpresa->setCurrentIndex(cmbEmpresa->count() - 1);
    }
    changeCompany();
}

void TfrmFormaReporte::changeCompany() {
    // Also ends the nested call that comes when the guard below sets the index to -1.
    if (cmbEmpresa->currentIndex() < 0)
        return;
    // After half a change the form would mix two companies' data, so it is left with none chosen.
    auto halfDone = qScopeGuard([this] { cmbEmpresa->setCurrentIndex(-1); });
    cmbEmpresaChange(cmbEmpresa);
    halfDone.dismiss();
}

void TfrmFormaReporte::cmbEmpresaChange(QObject*) {
    // Must come first, because `readCompany` takes the code from here.
    Application.Tag = cmbEmpresa->currentData().toInt();
    readCompany();
}

void TfrmFormaReporte::readCompany() {
    CdsGnEmpre.close();
    CdsGnEmpre.Params.byName("CODEMPR").setAsInteger(Application.Tag);
    CdsGnEmpre.open();
    if (CdsGnEmpre.isEmpty())
        throw Error(u"La empresa %1 ya no existe."_s.arg(Application.Tag));
    // The name may have changed since the list was filled. A new item text leaves the index alone,
    // so this starts no further change of company.
    cmbEmpresa->setItemText(cmbEmpresa->currentIndex(), captionOf(CdsGnEmpre));
}

void TfrmFormaReporte::requireCompany() const {
    // Looks at the selector and not at `Application.Tag`, which after a failed change still holds
    // the code that was tried.
    if (cmbEmpresa->currentIndex() < 0)
        throw Error("Seleccione una empresa.");
}

void TfrmFormaReporte::resizeEvent(QResizeEvent*) {
    if (designedGrid_.isNull())
        return;
    // At 768 x 560 the extra is 100 x 100: the grid grows by 100 both ways, and the buttons move
    // 50 right and 100 down. Below the designed size the extra is zero.
    const QSize extra = (size() - kDesignedSize).expandedTo({0, 0});
    DBGFrm->resize(designedGrid_.size() + extra);
    PnlOkCancel->move(designedButtons_ + QPoint(extra.width() / 2, extra.height()));
}

}  // namespace torvix
