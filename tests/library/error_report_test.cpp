/*
 * Covers the life of an error log after it is written: deletion of a process's rows, import of a
 * peer's error list as an XML packet, and printing to PDF. Each test fills real tables or the
 * client list through the library, calls one operation and compares what is left or printed. The
 * failure cases also check that earlier data stays untouched.
 */
#include <QRegularExpression>

#include "tests/library/library_fixture.h"
#include "tests/support/pdf.h"

namespace torvix {
namespace {

using CleanUp = LibraryOnDatabase;
using ErrorReport = LibraryOnDatabase;

TEST_F(CleanUp, DeletesOnlyTheProcessesOwnRowsAndStopsAtAFailure) {
    startLog();
    library.GrabarLogQ2("m");
    // One row belongs to company 7 and process 40; the others differ from it in just the company
    // or the process, so a condition left out of the DELETE would show.
    for (const QString table : {"gn_logpr", "gn_rgpro"})
        database.run("INSERT INTO " + table +
                     " VALUES (7, 40, 'ana', 'Nomina'), (7, 41, 'ana', 'Nomina'), "
                     "(6, 40, 'ana', 'Nomina'), (8, 40, 'ana', 'Nomina')");
    // Case and surrounding blanks of the user and program must not matter, as the rows hold 'ana'
    // and 'Nomina'.
    const auto cleanLog = [&] { library.LimpiarLogErrores(server, 7, 40, " Ana  ", "nomina"); };
    const auto cleanRegistry = [&] { library.LimpiarRegistroProc(server, 7, 40, "ANA", "nomina"); };

    // With the detail table away the first deletion fails, and all four rows of gn_logpr must
    // survive. That holds only while the detail is deleted before its parent rows.
    database.run("ALTER TABLE gn_dloge RENAME TO away");
    EXPECT_THAT(errorOf(cleanLog),
                Mentions("Error al Borrar el Detalle del Log de Errores: Error de la base"));
    EXPECT_EQ(database.rows("SELECT * FROM gn_logpr").size(), 4);

    database.run("ALTER TABLE away RENAME TO gn_dloge");
    cleanLog();
    cleanRegistry();
    EXPECT_THAT(database.rows("SELECT * FROM gn_dloge"), IsEmpty());
    for (const QString kept : {"rmt_logp FROM gn_logpr", "rmt_ipro FROM gn_rgpro"})
        EXPECT_THAT(database.rows("SELECT cod_empr, " + kept + " ORDER BY 1"),
                    ElementsAre("6|40", "7|41", "8|40"));

    // gn_dloge is still there, so the detail step succeeds and the error comes from the second
    // step.
    database.run("DROP TABLE gn_logpr;\nDROP TABLE gn_rgpro");
    EXPECT_THAT(errorOf(cleanLog), Mentions("Error al Borrar el Log de Errores: "));
    EXPECT_THAT(errorOf(cleanRegistry), Mentions("Error al Borrar el Registro del Proceso: "));
}

TEST_F(ErrorReport, CopiesAPeersPacketOrNothingOfIt) {
    // The attributes of a row come in another order than the fields, so they have to be matched by
    // name. The second row has no TEX_EROR and yields an empty text.
    const QString packet = R"(<DATAPACKET Version="2.0"><METADATA><FIELDS>
        <FIELD attrname="N" fieldtype="i4"><PARAM Name="PROVFLAGS" Value="7"/></FIELD>
        <FIELD attrname="TEX_EROR" fieldtype="bin.hex" SUBTYPE="Text"/></FIELDS><PARAMS LCID="0"/></METADATA>
        <ROWDATA><ROW RowState="4" TEX_EROR="año&#013;&#010;dbo.x" N="1"/><ROW N="2"/></ROWDATA></DATAPACKET>)";
    const QStringList expected = {"first", "año\r\ndbo.x", ""};
    // The packet is already decoded text, so the encoding it declares must not be applied again,
    // or "año" would be garbled.
    for (const QString& declaration : {uR"(<?xml version="1.0" encoding="windows-1252" standalone="yes"?>)"_s,
                                       u"<?xml\r\nversion='1.0' encoding='ISO-8859-1'?>"_s,
                                       u"\uFEFF<?xml version='1.0' encoding='UTF-16'?>"_s, u"\uFEFF"_s}) {
        library.InicLog();
        library.GrabarLogQ2Cli("first");
        library.CopiarErrores(declaration + packet);
        EXPECT_EQ(errorList(), expected) << declaration;
    }

    // Some of these packets start with usable rows and break later, so nothing may reach the list
    // until the whole packet is accepted. The list still holds the result of the last good copy.
    for (const QString& bad : QStringList{"", "<OTHER/>", packet.chopped(5), packet + "<more/>",
                                          "<!DOCTYPE DATAPACKET [<!ENTITY a 'b'>]>" + packet,
                                          QString(packet).replace("TEX_EROR", "OTHER")}) {
        EXPECT_THROW(library.CopiarErrores(bad), DatabaseError) << bad;
        EXPECT_EQ(errorList(), expected);
    }
}

TEST_F(ErrorReport, PrintsTheListAndThenTheLogWithNoLineLost) {
    database.addPayroll();
    SClientDataSet company(nullptr, {"Company", "DtsPTemporal", "SELECT * FROM gn_empre WHERE cod_empr = 1"});
    company.RemoteServer = &server;
    company.open();
    // This line goes to process 41 and must not show up in the report on process 40.
    library.InicLog("NOMINA", 7, 41, database.connection(), "ana", now(), "", 2);
    library.GrabarLogQ2("of another process");
    startLog();
    library.gStTituloRpt = " ";
    library.gStRptDefinicion = "Cierre de mes";
    // The tags for bold and italics are formatting and vanish in print, while other angle brackets
    // and the bracketed word have to appear as typed.
    library.GrabarLogCli(7, "a < b <img src=x> [DATE] <I>it</I>");
    QStringList expected = {"7 a < b <img src=x> [DATE] it"};
    // Enough lines for three pages, so that one lost at a page break is noticed.
    for (int line = 1; line <= 150; ++line) {
        library.GrabarLog(line, "falla");
        expected << u"%1 falla"_s.arg(line);
    }

    User user;
    const QString pdf = database.file("errors.pdf");
    // Has to be in place before the report is generated, since it acts on the preview dialog that
    // opens during that call.
    user.on["Preview"] = [&](QDialog& preview) { exportFrom(preview, user, pdf); };
    library.GenerarRptError(40, company, true);

    // The pattern keeps numbered lines and drops headings; it also keeps "another", so that a
    // foreign line would spoil the comparison.
    EXPECT_EQ(pdfLines(pdf).filter(QRegularExpression("^\\d+ |another")), expected);
    const QList<QStringList> pages = pdfPages(pdf);
    ASSERT_EQ(pages.size(), 3);
    for (const char* text : {"Empresa Uno", "NIT: 900-1", "Reporte Errores", "Cierre de mes", "Página: 3",
                             "Torvix: Nomina Usuario: ana"})
        EXPECT_THAT(pages[2], Contains(Mentions(text)));
}

}  // namespace
}  // namespace torvix
