#pragma once

#include <QCheckBox>

#include "host/packages/base_report_form.h"
#include "host/packages/date_button.h"
#include "platform/ui/radio_group.h"
#include "report/data/report_front.h"

namespace torvix {

/// The report form. "Datos" locks the criteria and opens the contract list; "Parámetros" goes back.
class TFrmBelvoro : public TfrmFormaReporte, public ReportFront {
public:
    /// Builds the stored design (frm_belvoro_design.cpp). The report data module must exist.
    TFrmBelvoro();

    TGroupBox* GrpBxFechas;
    QLineEdit *EdtFecInic, *EdtFecFina, *EdtObsErva;
    TQvFecha *QvFecha1, *QvFecha2;
    TRadioGroup *RdoGrpConc, *RdoGrpFnt, *RgrBase, *Rdtipplan;
    QCheckBox *ChkApoPatr, *ChkBNegativas;
    QPushButton *BtnParametros, *BtnDatos;
    QLabel* LblNroReg;
    // In the stored design, but nothing uses them.
    SClientDataSet QryPermiso{this, {"QryPermiso", "DtsPPermiso"}};
    SClientDataSet QryError{this, {"QryError", "DtsPError"}};

    void FormCreate(QObject* Sender) override;
    void cmbEmpresaChange(QObject* Sender) override;
    void DtsFrmDataChange(QObject* Sender, TField* Field);
    void QvFecha1Click(QObject* Sender);
    void QvFecha2Click(QObject* Sender);
    void PrepararPgina1Click(QObject* Sender);
    void BtnDatosClick(QObject* Sender);
    void BtnParametrosClick(QObject* Sender);
    void RdoGrpConcClick(QObject* Sender);
    void RdoGrpFntClick(QObject* Sender);
    void RgrBaseClick(QObject* Sender);
    void RdtipplanClick(QObject* Sender);
    /// Runs the report (report_run.cpp), for both report buttons and both menu items.
    void BitBtnReporte(QObject* Sender);

    /// Stores the period in the data module; raises unless it is in order and within one month number.
    void ValidarFechas();
    void AsignarSQL();
    /// Enables either the criteria, or the selection and the report buttons.
    void Habilitar(bool pBoHabilitar);

    bool ApoPatr() const override { return gBoApoPatr; }
    void setApoPatr(bool value) { gBoApoPatr = value; }
    Criteria criteria() const override;
    QString getNomProg() const override;
    QString CodiUsua() const override;
    QString DriverDB() const;
    std::unique_ptr<WalkProgress> createProgress() override;

private:
    void placeOwnControls();
    void adaptInheritedControls();
    void bindHandlers();
    void runReport();

    bool gBoApoPatr = false;
};

extern QPointer<TFrmBelvoro> FrmBelvoro;

/// Under a debugger, or with the development environment open.
bool EjecutandoEnDesarrollo();

}  // namespace torvix
