/*
 * Makes the PDF by working the real form: run() sets its controls and clicks its buttons, while
 * answer() deals with the dialogs that open. The two share failed_, which a message box or an
 * error in a dialog sets, and which holds back the remaining clicks and the final copy. The export
 * goes to a scratch folder first, so a failed run leaves the requested file as it was.
 */
#include "host/app/unattended_run.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <iostream>

#include "host/app/dialog_watcher.h"
#include "host/app/task_window.h"
#include "platform/core/date_text.h"
#include "platform/core/files.h"
#include "platform/core/text.h"

namespace torvix {
namespace {

// Names must match the form's object names exactly; a control that is missing or of another type
// raises an error.
template <class Control>
Control& control(const QWidget& window, const char* name) {
    if (auto* found = window.findChild<Control*>(name))
        return *found;
    throw Error(u"La ventana no tiene el control %1."_s.arg(name));
}

QAbstractButton& item(const QWidget& window, const char* group, int index) {
    // Buttons count in the order in which findChildren returns them.
    return *control<QWidget>(window, group).findChildren<QRadioButton*>().at(index);
}

/// Puts a check box or radio button in that state, if a user could.
void set(QAbstractButton& button, const char* option, bool checked = true) {
    // Tested even when the button is already in the wanted state, so that options that conflict
    // are reported.
    if (!button.isEnabled())
        throw UsageError(u"El formulario no permite --%1 con las demás opciones."_s.arg(option));
    // click() acts as a user would and emits clicked(), which setChecked() does not. A check box
    // already in the right state must be left alone, as a click would reverse it.
    if (button.isChecked() != checked)
        button.click();
}

class UnattendedRun {
public:
    explicit UnattendedRun(const ListingRequest& request) : request_(request) {}

    bool run() {
        if (!scratch_.isValid())
            throw IoError("No se pudo crear una carpeta temporal: " + scratch_.errorString());
        // Or the user's own file dialogs would remember the temporary folder.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, scratch_.path());
        {
            // The block destroys the window, and with it unloads the module, before failed_ is
            // read for the result.
            TaskWindow window;
            window.show();
            chooseCompany(window);
            setPeriod(window);
            setCriteria(window);
            for (const char* button : {"BtnDatos", "BitBtnPrelimin"}) {
                // Dialogs answered during the first click may have set failed_.
                if (!failed_)
                    control<QAbstractButton>(window, button).click();
            }
        }
        // Only now is it certain that no message will follow.
        if (!failed_)
            replaceFile(request_.pdfFile, readFile(exportedFile()));
        return !failed_;
    }

private:
    QString exportedFile() const { return scratch_.filePath("listado.pdf"); }

    void chooseCompany(const QWidget& form) const {
        if (!request_.company)
            return;
        auto& companies = control<QComboBox>(form, "cmbEmpresa");
        // Companies are matched by the code stored with each entry, not by the text shown.
        const int index = companies.findData(*request_.company);
        if (index < 0)
            throw UsageError(u"--empresa: no existe la empresa %1."_s.arg(*request_.company));
        companies.setCurrentIndex(index);
    }

    void setPeriod(const QWidget& form) const {
        // Read once, so that both default dates fall in the same month even if midnight passes. In
        // a leap year's February they are the 1st and the 29th.
        const QDate today = QDate::currentDate();
        const auto day = [&](int number) {
            return dateText(encodeDate(today.year(), today.month(), number));
        };
        control<QLineEdit>(form, "EdtFecInic").setText(request_.startDate.value_or(day(1)));
        control<QLineEdit>(form, "EdtFecFina").setText(request_.endDate.value_or(day(today.daysInMonth())));
    }

    // In this order, since each choice decides which of the later ones are enabled.
    void setCriteria(const QWidget& form) const {
        if (request_.conceptItem)
            set(item(form, "RdoGrpConc", *request_.conceptItem), "concepto");
        if (request_.sourceItem)
            set(item(form, "RdoGrpFnt", *request_.sourceItem), "fuente");
        if (request_.baseFromSource)
            set(item(form, "RgrBase", 1), "base-fuente");
        if (request_.planillaItem)
            set(item(form, "Rdtipplan", *request_.planillaItem), "planilla");
        if (request_.negativeBases)
            set(control<QAbstractButton>(form, "ChkBNegativas"), "bases-negativas");
        if (request_.employerByRate)
            set(control<QAbstractButton>(form, "ChkApoPatr"), "aportes-patrono");
        if (request_.observation)
            control<QLineEdit>(form, "EdtObsErva").setText(*request_.observation);
    }

    // Called by the watcher from a dialog's event loop, where nothing may be raised, so errors end
    // in fail().
    void answer(QDialog& dialog) {
        try {
            // Any message box counts as a failure, whatever it says.
            if (const auto* box = qobject_cast<QMessageBox*>(&dialog))
                fail(box->text());
            else if (dialog.objectName() == "FrmMenu")
                acceptOptions(dialog);
            else if (qobject_cast<QFileDialog*>(&dialog))
                nameTheFile(dialog);
            else if (dialog.objectName() == "Preview" && !failed_)
                control<QAction>(dialog, "QuickExport").trigger();
        } catch (const std::exception& error) {
            fail(error.what());
        }
        // A dialog left open would wait for a user who is not there. This also closes the preview
        // once its export is done.
        if (dialog.isVisible())
            dialog.reject();  // the progress windows ignore this
    }

    // Both options are set either way, so the menu's own defaults do not matter. The check box
    // turns page breaks on while --sin-salto turns them off, hence the negation.
    void acceptOptions(QDialog& options) const {
        set(item(options, "RdoGrpOpciones", request_.summarised ? 1 : 0), "resumido");
        set(control<QAbstractButton>(options, "chkSaltoPagina"), "sin-salto", !request_.noPageBreaks);
        control<QAbstractButton>(options, "BitBtnAceptar").click();
    }

    void nameTheFile(QDialog& fileDialog) const {
        // This is the name of the edit box inside Qt's own file dialog; a native dialog would not
        // have it.
        control<QLineEdit>(fileDialog, "fileNameEdit").setText(exportedFile());
        fileDialog.accept();
    }

    // Only records the failure, so that open dialogs can still be closed in order.
    void fail(const QString& message) {
        std::cerr << message.toStdString() << '\n';
        failed_ = true;
    }

    // Held by reference: the request must outlive the run.
    const ListingRequest& request_;
    const QTemporaryDir scratch_;
    bool failed_ = false;
    // Declared last, so it starts after the members that answer() uses and is destroyed before
    // them.
    DialogWatcher watcher_{[this](QDialog& dialog) { answer(dialog); }};
};

}  // namespace

bool runUnattended(const ListingRequest& request) {
    // Must be set before any dialog is created, since control() can only find the widgets of Qt's
    // own dialogs.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    return UnattendedRun(request).run();
}

}  // namespace torvix
