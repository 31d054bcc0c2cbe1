#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "host/packages/query_by_example.h"
#include "platform/ui/db_grid.h"

namespace torvix {

using TTorvixDBgrid = TDBGrid;

/// Names a form to the suite; the title heads the form.
struct TQNotas {
    QString FormTitle;
    QString FormName;
};

/// What every report form has: a menu, the company selector, and a scroll box with the list and the
/// report buttons. A derived form places these, adds its criteria and binds buttons and menu items.
class TfrmFormaReporte : public QWidget {
public:
    TfrmFormaReporte();

    /// Lists the companies and selects the one given at load, or else the first.
    virtual void FormCreate(QObject* Sender);
    /// Leaves the chosen company in `Application.Tag` and `CdsGnEmpre`.
    virtual void cmbEmpresaChange(QObject* Sender);

    void CambiarAltura(int height) { resize(width(), height); }
    void CambiarTamano(int width, int height) { resize(width, height); }

    SDCOMConnection DCOMCnction{this, "DCOMCnction"};
    SClientDataSet CdsGnEmpre;
    TDataSource DtsFrm{this, "DtsFrm"};
    TQNotas NotasTorvix;

    QAction* PresentacinPreliminar1;
    QAction* Imprimir1;
    QAction* PrepararPgina1;
    QComboBox* cmbEmpresa;
    QWidget* ScrollBox;
    QLabel* Label1;
    QLineEdit* EdtTitulo;
    TTorvixDBgrid* DBGFrm;
    QWidget* PnlOkCancel;
    TQVDBQbe* DBQbe1;
    QPushButton* BitBtnPrelimin;
    QPushButton* BitBtnImprimir;

protected:
    /// Raises when no company is chosen, as after a change of company that failed.
    void requireCompany() const;
    /// Reads the chosen company's row afresh into `CdsGnEmpre`; raises if it is gone.
    void readCompany();
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* createMenu();
    QWidget* createCompanyPanel();
    QWidget* createScrollBox();
    void changeCompany();

    QLabel* heading_;
    QRect designedGrid_;
    QPoint designedButtons_;
};

}  // namespace torvix
