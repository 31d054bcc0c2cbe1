#pragma once

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <optional>

#include "platform/core/responsiveness.h"
#include "platform/ui/dialog.h"
#include "report/data/report_front.h"

namespace torvix {

/// A modeless window that shows how far a long step has got, and keeps all windows repainting.
class TFrmProgress : public FixedDialog, public WalkProgress {
public:
    TFrmProgress();

    QLabel *lblMensaje, *lblSubMensaje, *LblRelacion;
    QProgressBar* ProgressBar1;
    QPushButton* BtnCancel;

    /// The user confirmed cancelling.
    bool gBoCancel = false;
    bool gBoActiveAvi = false;

    void Inicializar(int pInMaximo) override;
    void Siguiente(const QString& pStMensage) override;
    void Finalizar() override;
    void Titulo(const QString& pStTitulo);
    /// Puts the bar at the percentage; raises for a total of 0.
    void Estado(const QString& pStMensaje, int pSmConteo, int pSmTotal);
    void CopiarArchivoAVI() { gBoActiveAvi = false; }

    void FormCreate(QObject* Sender);
    void FormShow(QObject* Sender);
    void BtnCancelClick(QObject* Sender);

protected:
    void showEvent(QShowEvent* event) override;
    /// Neither Escape nor the window manager closes it.
    void reject() override {}

private:
    void setPosition(qint64 position);
    void showCount(int count, int total);

    int maximum_ = 100;
    std::optional<LongJob> job_;
};

/// The dialog of the current run.
extern QPointer<TFrmProgress> FrmProgress;

}  // namespace torvix
