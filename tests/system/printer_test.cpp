/*
 * Sends listings through a print queue and checks what comes out: page sizes, the place of each
 * word and the options of the job. The tests work the form or its preview as a user would, then
 * wait for the queue's output file. That file is the sign that a job got through, so the fixture
 * removes an old one before each test.
 */
#include <QAction>
#include <QDeadlineTimer>
#include <QInputDialog>
#include <QRegularExpression>
#include <QSpinBox>
#include <QThread>

#include "platform/core/files.h"
#include "tests/report/loaded_module.h"

namespace torvix {
namespace {

/// Needs TORVIX_TEST_CUPS: the socket of a print server whose default queue "paper" writes each job to
/// printed.pdf beside the socket, and whose queue "refusing" takes no jobs.
struct Printer : LoadedModule {
    Printer() { QFile::remove(printed); }

    bool waitForJob() const {
        // Looks every 50 ms for at most 20 seconds, as the queue may write the file after the
        // print action has returned.
        for (const QDeadlineTimer deadline(20'000); !QFile::exists(printed) && !deadline.hasExpired();)
            QThread::msleep(50);
        return QFile::exists(printed);
    }

    void choose(const QString& queue) {
        // Stays in `user.on` until the next call replaces it, and therefore holds its own copy of
        // the queue's name.
        user.on["QInputDialog"] = [queue](QDialog& dialog) {
            static_cast<QInputDialog&>(dialog).setTextValue(queue);
            dialog.accept();
        };
        FrmBelvoro->PrepararPgina1->trigger();
    }

    /// Each page's size and each word's place, to the point. The time of day is left out.
    static QStringList layoutOf(const QString& path) {
        // Groups 1 and 2 belong to a page, 3 to 5 to a word. The last group admits no colon, so a
        // word such as "10:45" does not match at all.
        const QRegularExpression item(
            R"re(<page width="(\d+).*height="(\d+)|xMin="([\d.]+)" yMin="([\d.]+)".*>([^:<]+)</word)re");
        QStringList items;
        for (const auto& match : item.globalMatch(runProgram("pdftotext", {"-bbox", path, "-"}).output)) {
            // Adding 0.05 moves the rounding border from .5 to .45: 100.46 and 100.52 both give
            // 101, so tiny differences around a half do not break the comparison.
            items << (match.hasCaptured(1) ? "page " + match.captured(1) + 'x' + match.captured(2)
                                           : u"%1 at %2,%3"_s.arg(match.captured(5))
                                                 .arg(qRound(match.captured(3).toDouble() + 0.05))
                                                 .arg(qRound(match.captured(4).toDouble() + 0.05)));
        }
        return items;
    }

    const QString printed = QFileInfo(qEnvironmentVariable("TORVIX_TEST_CUPS")).path() + "/printed.pdf";
};

TEST_F(Printer, GetsTheSamePagesAsThePdfAtTrueSize) {
    listing();
    FrmBelvoro->BitBtnImprimir->click();
    EXPECT_THAT(user.messages, IsEmpty());
    ASSERT_TRUE(waitForJob());
    EXPECT_THAT(layoutOf(printed).filter("page "), ElementsAre("page 792x612", "page 792x612"));
    EXPECT_THAT(layoutOf(printed), Contains(Mentions("3.000.000,50")));
    // Compares words, places and order, so a page scaled to fit the paper would fail here even
    // with the right size.
    EXPECT_EQ(layoutOf(printed), layoutOf(pdf));
    EXPECT_THAT(QString(readFile(printed + ".options")), Mentions("media=Letter"));
}

TEST_F(Printer, PrintsFromThePreviewAfterItsDialog) {
    user.on["QPrintDialog"] = [](QDialog& dialog) {
        dialog.findChild<QAbstractButton*>("printRange")->click();
        // The first page is left as the dialog has it; the range 1-2 expected below relies on that
        // being 1.
        dialog.findChild<QSpinBox*>("to")->setValue(2);
        dialog.findChild<QSpinBox*>("copies")->setValue(3);
        dialog.findChild<QAbstractButton*>("reverse")->click();
        dialog.accept();
    };
    user.on["Preview"] = [](QDialog& preview) { preview.findChild<QAction*>("Print")->trigger(); };
    listing();
    EXPECT_THAT(user.messages, IsEmpty());
    ASSERT_TRUE(waitForJob());
    // Copies and order are expected as options of the job, so the file holds two pages and not
    // six.
    EXPECT_THAT(layoutOf(printed).filter("page "), ElementsAre("page 792x612", "page 792x612"));
    for (const char* option : {"page-ranges=1-2", "outputorder=reverse", "copies=3"})
        EXPECT_THAT(QString(readFile(printed + ".options")), Mentions(option));
}

TEST_F(Printer, ARefusedJobIsNotTakenForPrinted) {
    choose("refusing");
    FrmBelvoro->BtnDatos->click();
    FrmBelvoro->Imprimir1->trigger();
    choose("paper");
    FrmBelvoro->Imprimir1->trigger();
    // Exactly one message may be there, so the second job, sent to the working queue, must add
    // none.
    EXPECT_THAT(user.messages, ElementsAre(Mentions("La impresora no aceptó el reporte")));
    EXPECT_TRUE(waitForJob());
}

}  // namespace
}  // namespace torvix
