#pragma once

#include <QCheckBox>
#include <QPointer>
#include <QPushButton>

#include "platform/ui/dialog.h"
#include "platform/ui/radio_group.h"

namespace torvix {

/// Asks for the listing's layout before each run, and keeps the choices from one run to the next.
class TFrmMenu : public FixedDialog {
public:
    TFrmMenu();

    TRadioGroup* RdoGrpOpciones;
    QCheckBox* chkSaltoPagina;
    QPushButton *BitBtnAceptar, *BitBtn2;

    void FormCreate(QObject* Sender);
    void RdoGrpOpcionesClick(QObject* Sender);
    void BitBtnAceptarClick(QObject* Sender);
    void BitBtn2Click(QObject* Sender);
};

extern QPointer<TFrmMenu> FrmMenu;

}  // namespace torvix
