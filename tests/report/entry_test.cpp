/*
 * Exercises the functions through which a host loads, resizes and unloads the module. Loading
 * copies the host's arguments into globals and creates the forms and data modules; unloading frees
 * them and is refused while one of the module's own dialogs is still running. The fixture has
 * already loaded the module, so tests that need their own load call QOpUnLoadDll first.
 */
#include <QCoreApplication>

#include "host/packages/upararep.h"
#include "report/entry/hpv_parameters.h"
#include "tests/report/loaded_module.h"

namespace torvix {
namespace {

using EntryPoints = LoadedModule;

// Elements that begin with "and", in either case, leave the list: the first is handed back through
// the argument and later ones are dropped, as "and x = 2" is. A tab does not separate, and an
// empty pair of quotes still counts as an element.
TEST(HpvParameters, AreCutAtBlanksAndTheFirstConditionIsKeptApart) {
    const QString longWord(40000, 'w');
    const struct {
        QString text;
        QStringList elements;
        QString condition;
    } cases[] = {
        {"  a b\tc  d ", {"a", "b\tc", "d"}, ""},
        {R"(cod_empl "AND cod_empr = 1" "and x = 2")", {"cod_empl"}, "AND cod_empr = 1"},
        {R"("x y"z "a  b " "")", {"x y", "z", "a  b", ""}, ""},
        {"Andes x AND", {"x"}, "Andes"},
        {R"(ab"cd "ef gh)", {"abcd", "ef", "gh"}, ""},
        {longWord + " z", {longWord, "z"}, ""},
    };
    // The binding is a copy because CargarParametrosHpv overwrites its argument with the
    // condition.
    for (auto [text, elements, condition] : cases) {
        CargarParametrosHpv(text);
        EXPECT_EQ(*gSlParams, elements);
        EXPECT_EQ(text, condition);
    }
}

TEST_F(EntryPoints, TheLoadHandsItsArgumentsToTheHostsGlobals) {
    QOpUnLoadDll();
    std::vector<BSTR> texts;
    for (const QString text :
         {"proto", "alias", "server", "user", "secret", "332", "a \"AND b\"", "1.0;2017;08"})
        texts.push_back(allocateWideString(text));
    const WindowHandle form =
        QOpLoadDll(77, texts[0], texts[1], texts[2], texts[3], texts[4], texts[5], texts[6], texts[7]);
    // The caller's strings are freed before the checks, so the globals must hold their own text.
    std::ranges::for_each(texts, freeWideString);

    EXPECT_EQ(Application.windowOf(form), FrmBelvoro);
    EXPECT_EQ(std::tuple(gHandleTareas, Application.Handle, Application.Tag), std::tuple(77U, 77U, 332));
    // The version text is cut at its first semicolon, which leaves "2017;08" whole as the date.
    EXPECT_THAT((QStringList{gStProtocolo, gStAliasCnx, gStParSrv, gStParUsu, gStParPas, gStParEmp, gStParHpv,
                             gStVersionCliente, gStFechaCliente, gStNombProg}),
                ElementsAre("proto", "alias", "server", "user", "secret", "332", "AND b", "1.0", "2017;08",
                            "QBelvoro"));
    EXPECT_EQ(gStServerGUID, FrmBelvoro->DCOMCnction.ServerGUID);

    // A load on top of a loaded module throws before it touches the globals.
    EXPECT_THROW(QOpLoadDllW(1, u"", u"", u"other", u"", u"", u"", u"", u""), Error);
    EXPECT_EQ(gStParSrv, "server");

    QOpUnLoadDll();
    // Null arguments become empty texts. A parameter text of blanks alone is kept as it is and
    // leaves gSlParams with the "a" of the earlier load.
    QOpLoadDllW(0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, u"  ", u"2.0");
    EXPECT_THAT((QStringList{gStParSrv, gStParHpv, gStVersionCliente, gStFechaCliente}),
                ElementsAre("", "  ", "2.0", ""));
    EXPECT_THAT(*gSlParams, ElementsAre("a"));
}

TEST_F(EntryPoints, UnloadFreesWhatAFailedLoadLeft) {
    QOpUnLoadDll();
    // Without nm_param the load fails midway, after the data modules and the form have been
    // created.
    database.run("DROP TABLE nm_param");
    EXPECT_THROW(QOpLoadDllW(0, u"", u"", u"", u"", u"", u"", u"", u""), DatabaseError);
    EXPECT_TRUE(DtmBelvoro && DtmGnLibre && FrmBelvoro);
    QOpUnLoadDll();
    EXPECT_FALSE(DtmBelvoro || DtmGnLibre || FrmBelvoro || FrmMenu);
}

TEST_F(EntryPoints, UnloadIsRefusedUntilADialogsCallerHasReturned) {
    // The order matters: the preview answers with a message box while no list is open, and the
    // third case opens one.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"QDialog", [] { FrmBelvoro->QvFecha1->click(); }},
        {"QMessageBox", [] { FrmBelvoro->PresentacinPreliminar1->trigger(); }},
        {"Conditions",
         [] {
             FrmBelvoro->BtnDatos->click();
             FrmBelvoro->DBQbe1->click();
         }},
        {"Preview",
         [] {
             DtmGnLibre->InicLog();
             DtmGnLibre->GenerarRptError(1, FrmBelvoro->CdsGnEmpre, true);
         }},
    };
    for (const auto& [name, open] : cases) {
        QStringList refusals;
        user.on = {{name, [&](QDialog& dialog) {
                        refusals << errorOf(QOpUnLoadDll);
                        dialog.reject();
                        // Rejecting the dialog does not yet end the code that opened it, so
                        // unloading here would free objects still in use.
                        refusals << errorOf(QOpUnLoadDll);
                    }}};
        open();
        ASSERT_THAT(refusals, ElementsAre(Mentions("diálogo abierto"), Mentions("diálogo abierto"))) << name;
    }

    user.on = {{"QDialog", [](QDialog&) { QOpUnLoadDll(); }}};
    QDialog().exec();  // the host's own
    EXPECT_FALSE(FrmBelvoro);
}

TEST_F(EntryPoints, ResizeTheFormAndItsGrid) {
    FrmBelvoro->show();
    EXPECT_EQ(FrmBelvoro->DBGFrm->geometry(), QRect(32, 160, 604, 150));
    CambiarTamanoW("768", "600");
    CambiarAltura(560);
    EXPECT_THROW(CambiarTamanoW("900", "x"), ConversionError);
    QCoreApplication::processEvents();
    // The failed call changes nothing, so the width stays 768 and the height is the later 560. The
    // grid follows the form: 768 - 64 = 704 wide and 560 - 310 = 250 high.
    EXPECT_EQ(FrmBelvoro->size(), QSize(768, 560));
    EXPECT_EQ(FrmBelvoro->DBGFrm->size(), QSize(704, 250));
}

}  // namespace
}  // namespace torvix
