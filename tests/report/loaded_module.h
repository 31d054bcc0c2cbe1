#pragma once

#include "general_library/dtm_gn_libre.h"
#include "report/data/dtm_belvoro.h"
#include "report/entry/entry_points.h"
#include "report/forms/frm_belvoro.h"
#include "report/forms/frm_menu.h"
#include "tests/support/pdf.h"
#include "tests/support/test_database.h"

namespace torvix {

/// The module loaded on the hand-calculated payroll, with its period typed in and a user who accepts
/// the options dialog and exports from the preview.
struct LoadedModule : testing::Test {
    explicit LoadedModule(TestDatabase::Engine engine = TestDatabase::kConfigured) : database(engine) {
        database.addPayroll();
        QOpLoadDllW(0, u"", u"", u"", u"", u"", u"", u"", u"");
        FrmBelvoro->EdtFecInic->setText("01/08/2017");
        FrmBelvoro->EdtFecFina->setText("31/08/2017");
        user.on["FrmMenu"] = [](QDialog&) { FrmMenu->BitBtnAceptar->click(); };
        user.on["Preview"] = [this](QDialog& preview) { exportFrom(preview, user, pdf); };
    }
    ~LoadedModule() override { QOpUnLoadDll(); }

    /// Presses "Datos" and the preview button. Empty when no preview came.
    QStringList listing() {
        QFile::remove(pdf);
        FrmBelvoro->BtnDatos->click();
        FrmBelvoro->BitBtnPrelimin->click();
        return QFile::exists(pdf) ? pdfLines(pdf) : QStringList();
    }

    TestDatabase database;
    User user;
    const QString pdf = database.file("listing.pdf");
};

}  // namespace torvix
