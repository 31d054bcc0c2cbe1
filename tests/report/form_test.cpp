/*
 * Drives the main form as a user would, by clicking its controls and reading back their state, the
 * grid and the messages shown. BtnDatos checks the period and the company, opens the list of
 * contracts and locks the criteria; BtnParametros unlocks them; DBQbe1 narrows the list by a
 * condition. Many tests change the database between two presses to show that nothing stale is
 * kept. The progress dialog is tested at the end without the module.
 */
#include <QCalendarWidget>
#include <QCoreApplication>
#include <QRadioButton>

#include "host/packages/installation.h"
#include "report/forms/frm_progress.h"
#include "tests/report/loaded_module.h"

namespace torvix {
namespace {

// The inherited constructor lets a derived fixture choose the database engine.
struct Form : LoadedModule {
    using LoadedModule::LoadedModule;

    /// Source, base, planilla, negative bases, employer rate; each with "+" if enabled.
    static QString state() {
        const auto& form = *FrmBelvoro;
        QStringList parts;
        for (const TRadioGroup* group : {form.RdoGrpFnt, form.RgrBase, form.Rdtipplan})
            parts << group->item(group->itemIndex()).text() + (group->isEnabled() ? "+" : "");
        for (const QCheckBox* box : {form.ChkBNegativas, form.ChkApoPatr})
            parts << (box->isChecked() ? u"on"_s : u"off"_s) + (box->isEnabled() ? "+" : "");
        return parts.join(' ');
    }

    /// Puts one condition in place of any earlier one, and returns the contracts then listed.
    QStringList filter(const QString& field, Comparison comparison, const QString& value) {
        // The handler refers to this call's arguments, so it is valid only until filter returns;
        // the next call replaces it.
        user.on["Conditions"] = [&](QDialog& dialog) {
            dialog.findChild<QComboBox*>("Field")->setCurrentText(field);
            // The index is the enumerator's value, so the entries of the combo box must stand in
            // the order of Comparison.
            dialog.findChild<QComboBox*>("Comparison")->setCurrentIndex(int(comparison));
            dialog.findChild<QLineEdit*>("Value")->setText(value);
            dialog.accept();
        };
        FrmBelvoro->DBQbe1->click();
        const QAbstractItemModel& grid = *FrmBelvoro->DBGFrm->model();
        QStringList names;
        for (int row = 0; row < grid.rowCount(); ++row)
            names << grid.index(row, 1).data().toString();
        return names;
    }

    // Bound to the form that the base class has just loaded. After QOpUnLoadDll it refers to a
    // freed object, so a test that loads again must go through FrmBelvoro.
    TFrmBelvoro& form = *FrmBelvoro;
};

// SQLite accepts text of any form in a date or number column, which the test on badly formed
// values depends on.
struct FormOnSqlite : Form {
    FormOnSqlite() : Form(TestDatabase::kSqlite) {}
};

TEST_F(Form, EachChoiceEnablesAndSelectsTheOthers) {
    EXPECT_EQ(state(), "Prenómina+ Autoliquidación+ Normal off off");
    // The clicks build on one another, so a row shows the state left by the rows before it. The
    // second choice of RgrBase takes its caption from the source: it reads Prenómina, then
    // Histórico, then Acumulados. Choosing risk forces both groups to Autoliquidación, and leaving
    // risk disables Rdtipplan and ChkBNegativas without resetting them.
    const std::pair<QAbstractButton*, const char*> clicks[] = {
        {&form.RgrBase->item(1), "Prenómina+ Prenómina+ Normal off off+"},
        {form.ChkApoPatr, "Prenómina+ Prenómina+ Normal off on+"},
        {&form.RdoGrpFnt->item(kHistory), "Histórico+ Histórico+ Normal off on+"},
        {&form.RdoGrpConc->item(kRisk), "Autoliquidación Autoliquidación Normal+ off+ off"},
        {&form.Rdtipplan->item(kDifference), "Autoliquidación Autoliquidación Diferencia+ off+ off"},
        {form.ChkBNegativas, "Autoliquidación Autoliquidación Diferencia+ on+ off"},
        {form.BtnDatos, "Autoliquidación Autoliquidación Diferencia on+ off"},
        {form.BtnParametros, "Autoliquidación+ Autoliquidación+ Diferencia+ on+ off"},
        {&form.RdoGrpConc->item(kPension), "Prenómina+ Autoliquidación+ Diferencia on off"},
        {&form.RdoGrpFnt->item(kAccumulated), "Acumulados+ Autoliquidación+ Diferencia on off"},
        {&form.RgrBase->item(1), "Acumulados+ Acumulados+ Diferencia on off"},
    };
    for (const auto& [button, expected] : clicks) {
        button->click();
        EXPECT_EQ(state(), expected) << "after " << button->text();
    }
    // The plan type is still Diferencia although its group has been disabled since pension was
    // chosen.
    EXPECT_EQ(form.gsttipplan, "D");
}

TEST_F(Form, NoCaptionIsCutOffAndTabFollowsTheDesign) {
    form.show();
    FrmMenu->show();
    for (const QWidget* window : QWidgetList{&form, FrmMenu}) {
        for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            const bool hasIndicator = button->isCheckable();
            // TextShowMnemonic keeps the ampersand of a shortcut out of the measured width. The
            // extra 20 pixels leave room for the mark of a check box or radio button, the 8 for a
            // plain button's border.
            const int needed = button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width() +
                               (hasIndicator ? 20 : 8);
            EXPECT_TRUE(button->text().isEmpty() || needed <= button->width()) << button->text();
        }
    }
    QStringList order;
    // The focus chain is a ring, so the walk needs a stopping point: it ends at cmbEmpresa, which
    // is therefore not in the expected order.
    for (QWidget* stop = form.EdtFecInic; stop != form.cmbEmpresa; stop = stop->nextInFocusChain()) {
        // Hidden widgets are skipped, which is why the form is shown first. A radio button is
        // recorded under its group's name, and the repeats are removed afterwards.
        if (stop->focusPolicy() & Qt::TabFocus && stop->isVisible() && !stop->focusProxy())
            order << (qobject_cast<QRadioButton*>(stop) ? stop->parent() : stop)->objectName();
    }
    order.removeDuplicates();
    EXPECT_EQ(order.join(' '),
              "EdtFecInic EdtFecFina RdoGrpConc RdoGrpFnt EdtObsErva RgrBase ChkApoPatr BtnParametros "
              "BtnDatos DBGFrm DBQbe1 BitBtnPrelimin BitBtnImprimir ChkBNegativas Rdtipplan");
}

TEST_F(Form, DatosChecksThePeriodAndLeavesTheCriteriaLocked) {
    const struct {
        const char *start, *end;
        QStringList messages;
    } cases[] = {
        {"", "31/08/2017", {"Error en formato de la fecha inicial."}},
        {"01/08/2017", "32/08/2017", {"Error en formato de la fecha final."}},
        {"15/08/2017", "14/08/2017", {"Rango de Fechas Es Inconsistente!!"}},
        {"31/07/2017", "01/08/2017", {"Rango de Fechas Es Inconsistente!!"}},
        {"01/08/2016", "31/08/2017", {}},
        {"1/8/17", "01/08/2017", {}},
    };
    for (const auto& c : cases) {
        // The previous case left the criteria locked, even if it failed, so they are unlocked
        // before the dates are typed.
        form.BtnParametros->click();
        form.EdtFecInic->setText(c.start);
        form.EdtFecFina->setText(c.end);
        form.BtnDatos->click();
        EXPECT_EQ(std::exchange(user.messages, {}), c.messages);
        EXPECT_FALSE(form.EdtFecInic->isEnabled());
        EXPECT_EQ(form.LblNroReg->text(),
                  c.messages.isEmpty() ? "Número de Registros : 2" : "Número de Registros : 0");
        // After a failure the company can still be changed; after a success it is locked with the
        // list.
        EXPECT_EQ(form.cmbEmpresa->isEnabled(), !c.messages.isEmpty());
    }
}

TEST_F(Form, DatosNeedsAllFourConceptsOfTheChosenCompany) {
    form.cmbEmpresa->setCurrentIndex(1);
    // The columns stay NULL once cleared, yet each press names just the newest one. The check
    // therefore runs the other way, from cod_salu to cod_cscg, and stops at the first gap.
    for (const QString column : {"cod_cscg", "cod_fons", "cod_pens", "cod_salu"}) {
        database.run("UPDATE nm_parco SET " + column + " = NULL WHERE cod_empr = 332");
        form.BtnDatos->click();
    }
    EXPECT_THAT(user.messages,
                ElementsAre("Concepto De Fondo de Subsistencia No Definido.",
                            "Concepto De Fondo de Solidaridad No Definido.",
                            "Concepto De Pensión No Definido.", "Concepto De Salud No Definido."));
    EXPECT_EQ(DtmGnLibre->gSmCodigoEmpresa, 332);
}

TEST_F(Form, DatosSeesWhatWasCorrectedSinceTheLastListing) {
    database.run("DELETE FROM nm_cuent WHERE nro_cont = 'B-1'");  // which leaves a lone entity
    EXPECT_THAT(listing(), Contains(Mentions("A-1 1.000.000,50 39.000,00 86.002,00")));
    // Once the health concept is 999, the 39.000,00 is no longer found under it and moves to the
    // next column: 39.000 + 86.002 = 125.002.
    database.run(
        "UPDATE nm_parco SET cod_salu = 999;\nUPDATE nm_param SET pat_mefa = 9.5;\n"
        "UPDATE gn_empre SET nom_empr = 'Nueva', nit_empr = '900-2';\nUPDATE nm_entid SET nom_enti = 'Otra "
        "EPS'");
    const QString page = listing().join('\n');
    for (const char* text : {"A-1 1.000.000,50 0,00 125.002,00", "9,5 %", "Nueva", "NIT: 900-2", "Otra EPS"})
        EXPECT_THAT(page, Mentions(text));
    EXPECT_EQ(form.cmbEmpresa->currentText(), "1 - Nueva");
}

TEST_F(Form, AFailedDatosLeavesNoEarlierListToReport) {
    const std::pair<const char*, const char*> cases[] = {
        {"UPDATE nm_parco SET cod_salu = NULL", "Concepto De Salud No Definido."},
        {"DELETE FROM gn_empre", "La empresa 1 ya no existe."},
    };
    for (const auto& [change, message] : cases) {
        // Restores the concept that the first case removed, so that the press below opens a good
        // list before the change spoils the next one. The deleted companies are not restored, so
        // that case comes last.
        database.run("UPDATE nm_parco SET cod_salu = 701");
        form.BtnDatos->click();
        database.run(change);
        EXPECT_THAT(listing(), IsEmpty());
        // The first message comes from Datos and the second from the preview button, both pressed
        // by listing().
        EXPECT_THAT(std::exchange(user.messages, {}), ElementsAre(message, Mentions("No hay contratos")));
    }
}

TEST_F(Form, AFailedChangeOfCompanyLeavesNoneChosen) {
    database.run("DROP TABLE nm_param");
    form.cmbEmpresa->setCurrentIndex(1);
    EXPECT_THAT(listing(), IsEmpty());
    // One message for each step: the change of company, Datos, and the preview.
    EXPECT_THAT(user.messages,
                ElementsAre(Mentions("nm_param"), "Seleccione una empresa.", Mentions("No hay contratos")));
}

TEST_F(Form, ConditionsNarrowTheListAndAreNeverPastedIntoSql) {
    database.run("UPDATE nm_contr SET fec_deja = '2017-08-31 00:00:00' WHERE nro_cont = 'B-1'");
    // The ordering is in the statement before the first condition, so conditions have to be placed
    // ahead of it.
    listing();  // which adds the ordering

    EXPECT_THAT(filter("Identificación", Comparison::Equal, "80000000"), ElementsAre("Ana Muñoz"));
    EXPECT_THAT(filter("Entidad", Comparison::AtLeast, "1"), ElementsAre("Ana Muñoz", "Beto"));
    // A condition is added to the choice of company and does not replace it, so company 332
    // matches nothing while company 1 is listed.
    EXPECT_THAT(filter("Código Empresa", Comparison::Equal, "332"), IsEmpty());
    // The value is typed with a decimal comma, and the limit itself is included.
    EXPECT_THAT(filter("Sueldo Básico", Comparison::AtMost, "1000000,5"), ElementsAre("Ana Muñoz"));
    // Quotes and the percent sign count as ordinary characters of the value, so neither widens the
    // search. Contains ignores case, as "b-" finds B-1.
    EXPECT_THAT(filter("Nro. Contrato", Comparison::Equal, "x' or '1'='1"), IsEmpty());
    EXPECT_THAT(filter("Nro. Contrato", Comparison::Contains, "%"), IsEmpty());
    EXPECT_THAT(filter("Nro. Contrato", Comparison::Contains, "b-"), ElementsAre("Beto"));
    EXPECT_THAT(filter("Fecha de Retiro", Comparison::IsEmpty, ""), ElementsAre("Ana Muñoz"));
    EXPECT_THAT(filter("Fecha de Retiro", Comparison::Equal, "31/08/2017"), ElementsAre("Beto"));
    EXPECT_THAT(user.messages, IsEmpty());

    // A value that is not a number is refused with a message and the earlier condition on the
    // leaving date stays, so Beto remains. It also survives the next Datos, which reports one
    // employee.
    EXPECT_THAT(filter("Entidad", Comparison::Less, "1; drop"), ElementsAre("Beto"));
    EXPECT_THAT(user.messages, ElementsAre(Mentions("Entidad: '1; drop'")));
    EXPECT_THAT(listing().filter("Total Empleados:"),
                ElementsAre("Total Empleados: 1", "Total Empleados: 1"));
}

TEST_F(Form, SqlServerIsToldTheTypeOfAConditionsText) {
    gInstallation.database.DriverID = "MSSQL";
    // The statement is built first because restrictStatement adds its conditions to the text
    // already there. Here the first parameter is the company and the second the typed condition.
    DtmBelvoro->GenerarSql("", kHealth);
    restrictStatement(DtmBelvoro->QryNmContr, 1, {{"nro_cont", Comparison::Equal, QString(200, 'x')}});
    EXPECT_THAT(
        DtmBelvoro->QryNmContr.SQL().filter("QBE_"),
        ElementsAre(Mentions("a.cod_empr = :QBE_0"), Mentions("a.nro_cont = CAST(:QBE_1 AS NVARCHAR(MAX))")));
}

TEST_F(FormOnSqlite, AConditionOnValuesInAnotherFormIsRefused) {
    // Compared as text, these values would simply fail to match and the contract would vanish from
    // the list. The message has to name the table, the column and, where checked, the value.
    database.run(
        "UPDATE nm_contr SET fec_deja = '2017-08-31', sue_basi = '2.000.000' WHERE nro_cont = 'B-1';\n"
        "UPDATE nm_cuent SET fec_inic = '2017-08-01T00:00:00'");
    const struct {
        const char *field, *value, *message;
    } cases[] = {
        {"Fecha de Retiro", "31/08/2017", "nm_contr tiene en la columna fec_deja el valor '2017-08-31'"},
        {"Fecha Novedad", "01/08/2017", "nm_cuent tiene en la columna fec_inic"},
        {"Sueldo Básico", "2000000", "nm_contr tiene en la columna sue_basi el valor '2.000.000'"},
    };
    form.Habilitar(false);
    for (const auto& c : cases) {
        filter(c.field, Comparison::Equal, c.value);
        EXPECT_THAT(listing(), IsEmpty());
        // Exactly two messages are expected, so putting the condition is itself silent and the
        // complaint comes with the listing.
        EXPECT_THAT(std::exchange(user.messages, {}),
                    ElementsAre(Mentions(c.message), Mentions("No hay contratos")));
    }
}

TEST_F(Form, AConditionDoesNotOpenTheListAfterAFailedDatos) {
    // This press succeeds, so there is an earlier list that the condition must not bring back
    // after the failed one.
    form.BtnDatos->click();
    form.BtnParametros->click();
    form.EdtFecFina->setText("never");
    form.BtnDatos->click();
    EXPECT_THAT(filter("Entidad", Comparison::AtLeast, "1"), IsEmpty());
}

TEST_F(Form, TheGridTellsOfAFailedLookupOnce) {
    form.BtnDatos->click();
    database.run("DROP TABLE bi_emple");
    // Grabbing paints the grid, and painting looks up the names in the dropped table. Two
    // paintings must still give one message.
    form.DBGFrm->grab();
    form.DBGFrm->grab();
    QCoreApplication::processEvents();
    EXPECT_EQ(user.messages.size(), 1);
}

TEST_F(Form, ADateButtonChangesItsEditOnlyWhenADateIsPicked) {
    // No handler is set for this first dialog, so no date is picked and the edit keeps 01/08/2017.
    form.QvFecha1->click();
    user.on["QDialog"] = [](QDialog& popup) {
        popup.findChild<QCalendarWidget*>()->setSelectedDate({2018, 2, 3});
        popup.accept();
    };
    form.QvFecha2->click();
    EXPECT_EQ(form.EdtFecInic->text() + ' ' + form.EdtFecFina->text(), "01/08/2017 03/02/2018");
}

TEST_F(Form, StartsWithTestValuesInTheDevelopmentEnvironment) {
    QWidget builder, inspector;
    builder.setObjectName("TAppBuilder");
    inspector.setObjectName("TPropertyInspector");
    // The object names alone are not enough; the inspector must also carry its title.
    EXPECT_FALSE(EjecutandoEnDesarrollo());
    inspector.setWindowTitle("Object Inspector");
    // The test values are filled in while the module loads, so it has to be loaded again with both
    // windows present.
    QOpUnLoadDll();
    QOpLoadDllW(0, u"", u"", u"", u"", u"", u"", u"", u"");
    EXPECT_EQ(FrmBelvoro->EdtFecFina->text() + FrmBelvoro->EdtObsErva->text(), "31/08/2017Reporte de Prueba");
}

TEST(ProgressDialog, CountsUpToItsMaximumAndAsksBeforeCancelling) {
    TFrmProgress dialog;
    dialog.Inicializar(2);
    EXPECT_EQ(dialog.windowTitle(), "Torvix");
    for (const char* counter : {"1/2", "2/2", "2/2"}) {
        dialog.Siguiente("");
        // A step beyond the maximum leaves the counter at 2/2.
        EXPECT_EQ(dialog.LblRelacion->text(), counter);
    }
    // A negative maximum counts as zero.
    dialog.Inicializar(-5);
    dialog.Siguiente("");
    EXPECT_EQ(dialog.LblRelacion->text(), "0/0");
    dialog.Inicializar(100);
    dialog.Titulo("título");
    dialog.Estado("estado", 2, 3);
    // Two of three on a scale of 100 is 66.67, cut to 66.
    EXPECT_EQ(dialog.ProgressBar1->value(), 66);
    EXPECT_EQ(dialog.lblMensaje->text() + dialog.lblSubMensaje->text() + dialog.LblRelacion->text(),
              "títuloestado2/3");

    User user;
    // No comes first because Yes closes the dialog, and the first answer must find it open and
    // leave it so.
    for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
        user.on["QMessageBox"] = [&](QDialog& box) {
            static_cast<QMessageBox&>(box).button(answer)->click();
        };
        dialog.BtnCancel->click();
        EXPECT_EQ(dialog.gBoCancel, answer == QMessageBox::Yes);
        EXPECT_EQ(dialog.isVisible(), !dialog.gBoCancel);
    }
}

}  // namespace
}  // namespace torvix
