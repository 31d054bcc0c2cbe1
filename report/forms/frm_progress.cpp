/*
 * Builds the modeless progress window and moves its bar, counter and texts as a long step
 * advances. A caller that counts steps runs Inicializar, then Siguiente once a step, then
 * Finalizar; Estado places the bar by percentage instead. Between Inicializar and Finalizar the
 * window holds a LongJob, and a confirmed cancel ends it the same way, leaving gBoCancel set until
 * the next show.
 */
#include "report/forms/frm_progress.h"

#include <QCoreApplication>
#include <QStyle>

#include "platform/core/errors.h"
#include "platform/ui/application.h"
#include "platform/ui/design.h"
#include "platform/ui/handlers.h"

namespace torvix {

QPointer<TFrmProgress> FrmProgress;

TFrmProgress::TFrmProgress()
    : FixedDialog("FrmProgress", "Estado de proceso: Generación de Novedades Nomina", {490, 90}) {
    // clang-format off
    auto* ImgLogo = place<QLabel>      (this, "ImgLogo",       {19, 21, 48, 48});
    lblMensaje    = place<QLabel>      (this, "lblMensaje",    {104, 6, 269, 14});
    lblSubMensaje = place<QLabel>      (this, "lblSubMensaje", {104, 21, 375, 14});
    LblRelacion   = place<QLabel>      (this, "LblRelacion",   {373, 6, 100, 14});
    ProgressBar1  = place<QProgressBar>(this, "ProgressBar1",  {104, 36, 375, 14});
    BtnCancel     = place<QPushButton> (this, "BtnCancel",     {229, 60, 89, 25}, "Cancelar");
    // clang-format on
    ImgLogo->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(48));
    ImgLogo->setScaledContents(true);
    // QLabel guesses the format by default, so a message holding markup would be rendered instead
    // of shown as written.
    for (QLabel* label : {lblMensaje, lblSubMensaje, LblRelacion})
        label->setTextFormat(Qt::PlainText);
    LblRelacion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ProgressBar1->setTextVisible(false);
    BtnCancel->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    onClick(BtnCancel, this, &TFrmProgress::BtnCancelClick);
}

void TFrmProgress::FormCreate(QObject*) {
    gBoCancel = false;
    CopiarArchivoAVI();
}

void TFrmProgress::showEvent(QShowEvent* event) {
    FixedDialog::showEvent(event);
    FormShow(this);
}

// Runs at each show, so the title from the constructor gives way to the application's.
void TFrmProgress::FormShow(QObject*) {
    gBoCancel = false;
    setWindowTitle(Application.title());
}

void TFrmProgress::Inicializar(int pInMaximo) {
    maximum_ = std::max(pInMaximo, 0);
    ProgressBar1->setMaximum(std::max(maximum_, 1));  // to Qt a maximum of 0 means "busy"
    setPosition(0);
    lblSubMensaje->clear();
    lblMensaje->setText("Procesando Información ...");
    LblRelacion->clear();
    gBoCancel = false;
    job_.emplace();
    show();
    QCoreApplication::processEvents();
}

void TFrmProgress::Siguiente(const QString& pStMensage) {
    // The bar's own value is the step counter, so it must move before showCount reads it: after
    // Inicializar(40) the first call shows 1/40, and a 41st would stay at 40/40.
    setPosition(qint64(ProgressBar1->value()) + 1);
    lblSubMensaje->setText(pStMensage);
    showCount(ProgressBar1->value(), maximum_);
    keepResponsive();
}

void TFrmProgress::Finalizar() {
    hide();
    job_.reset();
}

void TFrmProgress::Titulo(const QString& pStTitulo) {
    lblMensaje->setText(pStTitulo);
    QCoreApplication::processEvents();
}

void TFrmProgress::Estado(const QString& pStMensaje, int pSmConteo, int pSmTotal) {
    if (pSmTotal == 0)
        throw Error("División por cero");
    lblSubMensaje->setText(pStMensaje);
    showCount(pSmConteo, pSmTotal);
    // Widened before multiplying, as 30 million times 100 overflows an int; 30 of 40 gives 75.
    setPosition(qint64(pSmConteo) * 100 / pSmTotal);
    QCoreApplication::processEvents();
}

void TFrmProgress::BtnCancelClick(QObject*) {
    if (!askYesNo("Esta seguro de cancelar el proceso?"))
        return;
    gBoCancel = true;
    Finalizar();
}

void TFrmProgress::setPosition(qint64 position) {
    // QProgressBar ignores values outside its range, so they are clamped first, while still 64
    // bits wide.
    ProgressBar1->setValue(int(std::clamp<qint64>(position, 0, maximum_)));
}

void TFrmProgress::showCount(int count, int total) {
    LblRelacion->setText(QString::number(count) + '/' + QString::number(total));
}

}  // namespace torvix
