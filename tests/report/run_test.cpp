/*
 * Runs the whole report and checks which contracts it lists, what it prints and how it ends when
 * something goes wrong. A run presses Datos, accepts the options, walks the rows while the
 * progress dialog is shown and exports the preview to a PDF. The Walk tests compare the rows left
 * in QryData; the ReportRun tests look at the printed lines, the options and the locking of the
 * form. Shared totals and the report template must start afresh for a second run.
 */
#include "platform/core/files.h"
#include "report/forms/frm_progress.h"
#include "tests/report/loaded_module.h"

namespace torvix {
namespace {

struct Walk : LoadedModule {
    using LoadedModule::LoadedModule;

    /// A contract of company 1 and of company 332, in EPS 2, with a base of 100. The values are SQL.
    void addContract(int employee, const QString& activity, const QString& left,
                     const QString& accountStart = "NULL", const QString& previousEntity = "NULL") {
        // The @ stands for the company and is filled in at the end, so one script serves both
        // companies. The parenthesis stays open because further values follow in each statement.
        const QString contract = u"(%1, %2, 'X'"_s.arg("@", QString::number(employee));
        const QString script =
            "INSERT INTO nm_contr (cod_empr, cod_empl, nro_cont, ind_acti, fec_deja) VALUES " + contract +
            ", " + activity + ", " + left +
            ");\n"
            "INSERT INTO nm_cuent VALUES " +
            contract + ", 'EPS', 2, " + accountStart + ", " + previousEntity +
            ", NULL);\n"
            "INSERT INTO nm_autol (cod_empr, cod_empl, nro_cont, fec_proc, tip_plan, ing_salu) VALUES " +
            contract + ", '2017-08-15 00:00:00', 'N', 100);\n";
        database.run(QString(script).replace('@', "1") + QString(script).replace('@', "332"));
    }

    /// "entity:employee" of each row of the listing.
    QString rows() {
        listing();
        QStringList result;
        // The rows stay readable after the report has finished, so they are walked again from the
        // first.
        TDataSet& data = DtmBelvoro->QryData;
        for (data.first(); !data.eof(); data.next())
            result << data.field("COD_ENTI").asString() + ':' + data.field("COD_EMPL").asString();
        return result.join(' ');
    }
};

struct WalkOnSqlite : Walk {
    WalkOnSqlite() : Walk(TestDatabase::kSqlite) {}
};

using ReportRun = LoadedModule;
using ReportRunOnSqlite = WalkOnSqlite;

TEST_F(Walk, ListsEndedContractsForSixtyDaysAndAlwaysForCompany332) {
    // 2 June is exactly 60 days before 1 August and is still listed; one second earlier is not. An
    // inactive contract without a leaving date is left out too, whereas 'i' and NULL do not count
    // as inactive.
    addContract(1, "'I'", "'2017-06-02 00:00:00'");
    addContract(2, "'I'", "'2017-06-01 23:59:59'");
    addContract(3, "'I'", "NULL");
    addContract(4, "'i'", "NULL");
    addContract(5, "NULL", "NULL");
    database.run("DELETE FROM nm_autol WHERE nro_cont = 'B-1'");
    EXPECT_EQ(rows(), "1:80000000 2:1 2:4 2:5");
    // The company is locked after a listing and must be released before it can be changed.
    FrmBelvoro->BtnParametros->click();
    FrmBelvoro->cmbEmpresa->setCurrentIndex(1);
    EXPECT_EQ(rows(), "1:80000000 2:1 2:2 2:3 2:4 2:5 2:80000000");
    EXPECT_THAT(user.messages, IsEmpty());
}

TEST_F(Walk, AnAccountThatBeginsAfterThePeriodCountsForThePreviousEntity) {
    const QString later = "'2017-09-01 00:00:00'";
    // Employee 1 moves to entity 12, with zeros and the blank ignored. Employee 2 keeps entity 2,
    // as the account begins on the last day of the period. '1A' and NULL name no previous entity
    // and also leave 2, but '1,5' and '65537' drop the row with a message.
    addContract(1, "'A'", "NULL", later, "'0012 '");
    addContract(2, "'A'", "NULL", "'2017-08-31 00:00:00'", "'12'");
    addContract(3, "'A'", "NULL", later, "'1A'");
    addContract(4, "'A'", "NULL", later, "NULL");
    addContract(5, "'A'", "NULL", later, "'1,5'");
    addContract(6, "'A'", "NULL", later, "'65537'");
    database.run(
        "INSERT INTO nm_cuent (cod_empr, cod_empl, nro_cont, tip_enti, cod_enti) VALUES (1, 4, 'X', 'EPS', "
        "1)");
    EXPECT_EQ(rows(), "1:4 1:80000000 2:2 2:3 2:4 2:1020304050 12:1");
    EXPECT_THAT(user.messages, testing::UnorderedElementsAre(Mentions("'1,5'"), Mentions("'65537'")));
    EXPECT_THAT(pdfLines(pdf),
                Contains("ENTIDAD Código 12 NIT"));  // of which the company lists only a branch
}

TEST_F(WalkOnSqlite, WhenItBreaksOffItSaysSoAndReportsTheRowsSoFar) {
    // For company 1 the subtraction gives -9223372036854775808, whose absolute value does not fit
    // in 64 bits, so SQLite raises an error on Beto's row. Ana's row is read before it.
    database.run(
        "ALTER TABLE bi_emple RENAME TO names;\n"
        "CREATE VIEW bi_emple AS SELECT cod_empr, cod_empl, nom_empl, "
        "CASE WHEN nom_empl = 'Beto' THEN abs(-9223372036854775807 - cod_empr) END AS ape_empl FROM names");
    EXPECT_EQ(rows(), "1:80000000");
    EXPECT_THAT(user.messages, ElementsAre(Mentions("overflow")));
    EXPECT_THAT(pdfLines(pdf), Contains("Total Empleados: 1"));
}

TEST_F(WalkOnSqlite, AContractNumberThatWouldBeCutIsNotListedAsZero) {
    // The three tables change together, so the contract still joins and reaches the check on its
    // length.
    for (const QString table : {"nm_contr", "nm_cuent", "nm_autol"})
        database.run("UPDATE " + table + " SET nro_cont = '1234567890123' WHERE nro_cont = 'B-1'");
    EXPECT_EQ(rows(), "1:80000000");
    EXPECT_THAT(user.messages, ElementsAre(Mentions("1234567890123")));
}

TEST_F(Walk, ASecondRunSeesRowsAddedSinceTheFirst) {
    // With no row of plan type N the first run is empty, so the row found later can only come from
    // a fresh query.
    database.run("DELETE FROM nm_cuent WHERE nro_cont = 'A-1';\nUPDATE nm_autol SET tip_plan = 'C'");
    EXPECT_EQ(rows(), "");
    database.run("UPDATE nm_autol SET tip_plan = 'N'");
    EXPECT_EQ(rows(), "2:1020304050");
}

TEST_F(ReportRun, EachStartsFromTheStoredTemplateAndZeroTotals) {
    // The summary runs first, so the detail lines it leaves out must come back in the second run.
    // Totals carried over would read 6.000.001,00 instead of 3.000.000,50.
    FrmMenu->RdoGrpOpciones->setItemIndex(1);
    const QStringList summary = listing();
    FrmMenu->RdoGrpOpciones->setItemIndex(0);
    const QStringList detail = listing();
    EXPECT_THAT(detail, Contains(Mentions("Ana Muñoz")));
    EXPECT_THAT(summary.filter("TOTALES"), ElementsAre(Mentions("3.000.000,50")));
    EXPECT_EQ(detail.filter("TOTALES"), summary.filter("TOTALES"));

    FrmBelvoro->BtnParametros->click();
    FrmBelvoro->RdoGrpConc->setItemIndex(kRisk);
    listing();
    EXPECT_EQ(DtmBelvoro->frxBelvoro.FindObject("mmTitulo_4_1")->text, "Total");
}

TEST_F(ReportRun, ADisabledControlStillSteersTheFormulas) {
    FrmBelvoro->RdoGrpFnt->setItemIndex(kSelfAssessment);
    FrmBelvoro->Rdtipplan->setItemIndex(kDifference);
    // Changing the source disables Rdtipplan but leaves Diferencia selected, and the formulas
    // still follow it.
    FrmBelvoro->RdoGrpFnt->setItemIndex(kAccumulated);
    EXPECT_THAT(listing(), Contains(Mentions("A-1 200.000,00 41.000,00 0,00")));
}

TEST_F(ReportRun, CancellingTheOptionsBuildsNothingAndKeepsOnlyTheLayout) {
    // This listing leaves a PDF behind; the next call deletes it, so an empty result means that
    // nothing new was exported.
    listing();
    user.on["FrmMenu"] = [](QDialog&) {
        FrmMenu->RdoGrpOpciones->item(1).click();
        FrmMenu->chkSaltoPagina->click();
        FrmMenu->BitBtn2->click();
    };
    EXPECT_THAT(listing(), IsEmpty());
    EXPECT_FALSE(DtmBelvoro->gBoDetalle);
    // The choices made before cancelling are kept, here the summary and the page break.
    EXPECT_TRUE(DtmBelvoro->gBoSaltoPagina);
}

TEST_F(ReportRun, SaysSoWhenThereIsNoListOrNoPrinter) {
    // No list is open yet, so the preview asks for Datos. The three actions after it reach the
    // printer check.
    FrmBelvoro->PresentacinPreliminar1->trigger();
    FrmBelvoro->BtnDatos->click();
    FrmBelvoro->BitBtnImprimir->click();
    FrmBelvoro->Imprimir1->trigger();
    FrmBelvoro->PrepararPgina1->trigger();
    const QString noPrinter = "No hay ninguna impresora instalada.";
    EXPECT_THAT(user.messages, ElementsAre(Mentions("Presione \"Datos\""), noPrinter, noPrinter, noPrinter));
    EXPECT_FALSE(QFile::exists(pdf));
    // A run disables the form, which must be usable again even when it gives up.
    EXPECT_TRUE(FrmBelvoro->isEnabled());
}

TEST_F(ReportRunOnSqlite, APayrollBaseIsCheckedUnderTheSelfAssessmentSourceToo) {
    // The badly written date is in nm_acumu, which the payroll base draws on whatever the source
    // is.
    database.run("UPDATE nm_acumu SET fec_acum = '15/08/2017'");
    FrmBelvoro->RdoGrpFnt->setItemIndex(kSelfAssessment);
    FrmBelvoro->BtnParametros->click();  // which enables the choice of base again
    FrmBelvoro->RgrBase->item(kPayrollBase).click();
    EXPECT_THAT(listing(), IsEmpty());
    EXPECT_THAT(user.messages, ElementsAre(Mentions("nm_acumu tiene en la columna fec_acum")));
}

TEST_F(ReportRunOnSqlite, ThePreviewDoesNotExportOntoTheDatabaseOrItsLog) {
    // In this mode SQLite keeps recent changes in a "-wal" file beside the database, which must
    // not be overwritten either.
    database.rows("PRAGMA journal_mode = WAL");
    const QString payroll = database.hostOptions()[1], alias = database.file("alias.pdf");
    // The alias is a link to the database, so comparing names alone would not recognise it.
    // Cutting its last four characters tests the same name without ".pdf".
    QFile::link(payroll, alias);
    user.on["Preview"] = [&](QDialog& preview) {
        for (const QString& name : QStringList{payroll, payroll + "-wal", alias, alias.chopped(4)})
            exportFrom(preview, user, name);
    };
    listing();
    EXPECT_THAT(user.messages,
                testing::AllOf(testing::SizeIs(4), testing::Each(Mentions("base de datos en uso"))));
    EXPECT_TRUE(readFile(payroll).startsWith("SQLite format 3"));
}

TEST_F(ReportRun, NothingThatItReadsCanBeChangedWhileItIsUnderWay) {
    int walks = 0;
    user.on["FrmProgress"] = [&](QDialog&) {
        ++walks;
        EXPECT_FALSE(FrmProgress->BtnCancel->isEnabled());
        // Neither trigger may start a second run or release the criteria, although both bypass the
        // disabled look of the form.
        FrmBelvoro->Imprimir1->trigger();
        FrmBelvoro->BtnParametros->click();
        for (const QWidget* control : FrmBelvoro->findChildren<QWidget*>())
            EXPECT_FALSE(control->isEnabled()) << control->objectName();
        EXPECT_THROW(QOpUnLoadDll(), Error);
    };
    EXPECT_THAT(listing(), Contains("Total Empleados: 2"));
    // Also proves that the handler ran at all; otherwise the checks inside it would pass unseen.
    EXPECT_EQ(walks, 1);
    EXPECT_THAT(user.messages, IsEmpty());
    EXPECT_TRUE(FrmBelvoro->BitBtnPrelimin->isEnabled());
}

TEST_F(ReportRun, TheOrderingIsAddedOnceAndKeepsWhatStandsBeforeIt) {
    SClientDataSet list(nullptr,
                        {"List", "DtsPTemporal", "select cod_empr from gn_empre\nwhere 1 = 1 ORDER BY 1"});
    list.RemoteServer = &FrmBelvoro->DCOMCnction;
    // The old ORDER BY is found whatever its case and replaced, while the where clause on the same
    // line stays.
    DtmBelvoro->VerOrd("order by 1 desc", list);
    EXPECT_THAT(list.SQL(), ElementsAre("select cod_empr from gn_empre", "where 1 = 1 order by 1 desc"));
    // Repeating the same ordering does not query again: the table is now empty, yet 332, first in
    // descending order, can still be read.
    database.run("DELETE FROM gn_empre");
    DtmBelvoro->VerOrd("order by 1 desc", list);
    EXPECT_EQ(list.field("cod_empr").asInteger(), 332);
}

}  // namespace
}  // namespace torvix
