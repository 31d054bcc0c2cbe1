/*
 * Shows the small dialog that asks whether the report is detailed or summarised and whether each
 * entity starts a new page. The answers go straight into DtmBelvoro, which must therefore exist
 * before the dialog's creation handler runs. The two take different routes: the level of detail is
 * written whenever the option changes, the page choice only when the user accepts.
 */
#include "report/forms/frm_menu.h"

#include <QLabel>
#include <QPainter>
#include <QStyle>

#include "platform/ui/design.h"
#include "platform/ui/handlers.h"
#include "report/data/dtm_belvoro.h"

namespace torvix {
namespace {

// The position of "Detallado" in RdoGrpOpciones, so the two must change together.
constexpr int kDetailed = 0;

// Drawn at the label's current size, so the label must have its final geometry before this is
// called.
QPixmap productLogo(const QLabel& frame) {
    QPixmap logo(frame.size());
    logo.fill(QColor(31, 78, 121));
    QPainter painter(&logo);
    painter.setPen(Qt::white);
    painter.setFont(bold(frame.font(), 28));
    painter.drawText(logo.rect(), Qt::AlignCenter, "Torvix");
    return logo;
}

void placeBanner(QWidget* parent) {
    auto* Panel2 = place<QFrame>(parent, "Panel2", {6, 11, 291, 50});
    Panel2->setFrameStyle(int(QFrame::Box) | QFrame::Sunken);
    for (QLabel* label : {place<QLabel>(Panel2, "Label1", {171, 10, 0, 0}, "Listados"),
                          place<QLabel>(Panel2, "Label2", {139, 30, 0, 0}, "Seguridad Social")}) {
        label->setFont(bold(label->font(), 16));
        // Sized after the font is set, since the larger bold text needs more room than the default
        // one.
        label->adjustSize();
    }
    auto* PnlTorvix = place<QFrame>(Panel2, "PnlTorvix", {0, 0, 137, 50});
    PnlTorvix->setFrameStyle(int(QFrame::Panel) | QFrame::Sunken);
    // One pixel in from each side of the 137 by 50 frame, which keeps the frame's border visible.
    auto* ImgTorvix = place<QLabel>(PnlTorvix, "ImgTorvix", {1, 1, 135, 48});
    ImgTorvix->setPixmap(productLogo(*ImgTorvix));
    ImgTorvix->setToolTip("Acerca de Torvix");
}

}  // namespace

QPointer<TFrmMenu> FrmMenu;

TFrmMenu::TFrmMenu() : FixedDialog("FrmMenu", "Listados Seguridad Social", {314, 168}) {
    auto* Panel1 = place<QFrame>(this, "Panel1", {0, 0, 314, 168});
    placeBanner(Panel1);
    // clang-format off
    RdoGrpOpciones = place<TRadioGroup>(Panel1, "RdoGrpOpciones", {6, 63, 291, 42},   "  Opciones de Reportes  ",
                                        TRadioGroup::Items{{"Detallado", "Resumido"}, 2});
    BitBtnAceptar  = place<QPushButton>(Panel1, "BitBtnAceptar",  {56, 131, 84, 30},  "&Aceptar");
    BitBtn2        = place<QPushButton>(Panel1, "BitBtn2",        {170, 131, 87, 30}, "&Cancelar");
    chkSaltoPagina = place<QCheckBox>  (Panel1, "chkSaltoPagina", {7, 109, 178, 17},  "Entidad por Página (Detallado)");
    // clang-format on
    BitBtnAceptar->setDefault(true);
    BitBtnAceptar->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    BitBtn2->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    chkSaltoPagina->setChecked(true);

    RdoGrpOpciones->OnClick = [this] { RdoGrpOpcionesClick(RdoGrpOpciones); };
    onClick(BitBtnAceptar, this, &TFrmMenu::BitBtnAceptarClick);
    onClick(BitBtn2, this, &TFrmMenu::BitBtn2Click);
}

void TFrmMenu::FormCreate(QObject*) {
    RdoGrpOpciones->setItemIndex(kDetailed);
    // Called directly because selecting an item runs the handler only if the selection changes.
    // Were "Detallado" already selected, gBoDetalle would otherwise not be set here.
    RdoGrpOpcionesClick(RdoGrpOpciones);
}

void TFrmMenu::RdoGrpOpcionesClick(QObject*) {
    // Takes effect at once, without waiting for the accept button.
    DtmBelvoro->gBoDetalle = RdoGrpOpciones->itemIndex() == kDetailed;
}

void TFrmMenu::BitBtnAceptarClick(QObject*) {
    // Stored before the dialog closes, so code that runs after it finds the new value. It is
    // stored for the summarised report too, while cancelling leaves the earlier value.
    DtmBelvoro->gBoSaltoPagina = chkSaltoPagina->isChecked();
    accept();
}

void TFrmMenu::BitBtn2Click(QObject*) {
    reject();
}

}  // namespace torvix
