/*
 * Runs reports from dataset rows to finished pages and checks them as PDF text, as painted pixels,
 * in the preview and in exported files. A page design and its dataset links go into a TfrxReport,
 * prepare lays out the pages, and exporters, preview and page setup then work on that prepared
 * result. Tests that need dialogs register a handler before opening them, because the handler acts
 * while the dialog is shown. Lengths are in millimetres.
 */
#include <sys/resource.h>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTemporaryDir>
#include <csignal>

#include "platform/core/files.h"
#include "platform/data/client_dataset.h"
#include "platform/reporting/printing.h"
#include "platform/reporting/report.h"
#include "tests/support/pdf.h"

namespace torvix {
namespace {

constexpr FieldDef kFields[] = {{"GROUP", ftInteger}, {"TEXT", ftMemo}};

/// A page whose body holds five bands of 50 mm.
struct Reporting : testing::Test {
    Reporting() { data.createDataSet(); }

    void add(int group, const QString& text) {
        data.append();
        data.field("GROUP").setValue(group);
        data.field("TEXT").setValue(text);
        data.post();
    }

    // Twelve rows and a heading make thirteen bands, and with five to a page they need three
    // pages.
    void addThreePages() {
        for (int row = 1; row <= 12; ++row)
            add(1, u"row %1."_s.arg(row));
    }

    // Builds a fresh design on each call, so a test can change its copy freely. Tests reach the
    // data band as bands[1] and its text as memos[0], so the order here matters. The event refers
    // to the fixture, which must outlive any report made from the design.
    TfrxReportPage design() {
        const QRectF box(0, 0, 40, 5);
        return {.bands = {
                    {.name = "Heading",
                     .kind = BandKind::GroupHeader,
                     .height = 50,
                     .condition = R"(Data."GROUP")",
                     .memos = {{"Title", box, R"(group [Data."GROUP"])"}}},
                    {.name = "Rows",
                     .kind = BandKind::Data,
                     .height = 50,
                     .dataSet = "Data",
                     .onBeforePrint = [this](TfrxReport&) { ++events; },
                     .memos = {{"Cell", box, R"([Data."TEXT"])"}}},
                    {.name = "Foot",
                     .kind = BandKind::PageFooter,
                     .height = 5,
                     .memos = {{"Number", box, "page [PAGE#]"}}},
                }};
    }

    // Lays out the design in a report of its own, writes it to path and reads the texts back page
    // by page. Each call replaces the previous file, and an error in layout or export passes on to
    // the caller.
    QList<QStringList> pagesOf(TfrxReportPage page) {
        pdf.write(TfrxReport(std::move(page), {&link}, {}).prepare(), path);
        return pdfPages(path);
    }

    TClientDataSet data{nullptr, "Data", kFields};
    TfrxDBDataset link{"Data", &data};
    TfrxPDFExport pdf;
    TfrxJPEGExport jpeg;
    int events = 0;
    // The report keeps to the objects declared above it: members are built in order of declaration
    // and destroyed in reverse, so link and the exporters exist for as long as it does.
    TfrxReport report{design(), {&link}, {&pdf, &jpeg}};
    QTemporaryDir folder;
    QString path = folder.filePath("out.pdf");
    User user;
};

TEST_F(Reporting, AHeadingIsNeverLastOnAPageAndDataIsNeverATemplate) {
    // Data that looks like an expression, markup or a line break must come out as ordinary text.
    // The heading and these three rows fill four of the five places, so the second heading would
    // fit alone in the fifth; it must move on to stay with its row.
    for (const QString text : {"[DATE]", "<b>x</b>", "two\nlines"})
        add(1, text);
    add(2, "Ωж");
    EXPECT_THAT(pagesOf(design()),
                ElementsAre(ElementsAre("group 1", "[DATE]", "<b>x</b>", "two lines", "page 1"),
                            ElementsAre("group 2", "Ωж", "page 2")));
}

TEST_F(Reporting, TextThatIsTooWideIsClippedOrShrunkWithinItsBox) {
    const QString wide = "111.222.333.444.555.666.777,88";
    add(1, wide);
    // By default the text is cut at the edge of its 40 mm box and the rest is lost.
    EXPECT_EQ(pagesOf(design())[0][1], "111.222.333.444.555.66");

    TfrxReportPage shrinking = design();
    shrinking.bands[1].memos[0].fit = TextFit::Shrink;
    EXPECT_EQ(pagesOf(shrinking)[0][1], wide);
    TfrxReport shrunk(shrinking, {&link}, {});
    // The box begins 10 mm from the paper's left edge and is 40 mm wide, so shrunk text must end
    // by 50.
    EXPECT_LE(shrunk.prepare().find(0, wide).at(0).right(), 10 + 40);
}

TEST_F(Reporting, AGrowingMemoPushesDownOnlyWhatLiesUnderIt) {
    add(1, "one two three four five six seven eight nine ten last");
    TfrxReportPage page = design();
    page.bands[1].memos[0].fit = TextFit::Grow;
    // Both extra memos may shift, but only this one, from 20 to 50 mm across, overlaps the growing
    // text at 0 to 40. The one at 60 mm has nothing above it and must stay in place.
    page.bands[1].memos.push_back({.name = "Under", .box = {20, 5, 30, 5}, .text = "under", .shifts = true});
    page.bands[1].memos.push_back(
        {.name = "Beside", .box = {60, 5, 30, 5}, .text = "beside", .shifts = true});
    TfrxReport grown(page, {&link}, {});
    const PreparedReport& prepared = grown.prepare();
    // The last word marks where the wrapped text ends, whatever number of lines it took.
    const double end = prepared.find(0, "last").at(0).bottom();
    EXPECT_GE(prepared.find(0, "under").at(0).top(), end);
    EXPECT_LT(prepared.find(0, "beside").at(0).top(), end);
}

TEST_F(Reporting, OnlyOddRowsAreFilled) {
    addThreePages();
    TfrxReportPage page = design();
    page.bands[1].memos[0].oddRowFill = Qt::red;
    TfrxReport striped(page, {&link}, {});
    QImage sheet(216, 280, QImage::Format_RGB32);  // a pixel to the millimetre
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    striped.prepare().paintPage(painter, 0, 1);
    // The points lie one band apart, near the right end of each box, where the short text does not
    // reach and only the fill can colour them.
    for (int row = 1; row <= 4; ++row)
        EXPECT_EQ(sheet.pixelColor(45, 12 + 50 * row), QColor(row % 2 ? Qt::red : Qt::white)) << row;
}

TEST_F(Reporting, WhatCanNeverFitOrIsUnknownIsAnError) {
    add(1, "x");
    TfrxReportPage page = design();
    // A band of 300 mm is taller than the whole sheet, so starting a new page would never help;
    // layout must stop with an error and not go on adding pages.
    page.bands[1].height = 300;
    EXPECT_THAT(errorOf([&] { pagesOf(page); }), Mentions("no cabe"));
    page = design();
    page.bands[1].memos[0].text = "[nobody]";
    EXPECT_THAT(errorOf([&] { pagesOf(page); }), Mentions("'nobody'"));
}

TEST_F(Reporting, ThePreviewNavigatesFindsAndExportsWithoutRunningAnEventAgain) {
    addThreePages();
    user.on["Preview"] = [&](QDialog& preview) {
        // Triggers the action with this object name and returns the page number then shown,
        // counted from 1. The grab makes the window paint itself, so drawing the page is tested as
        // well.
        const auto pageAfter = [&](const char* action) {
            preview.findChild<QAction*>(action)->trigger();
            preview.grab();
            return preview.findChild<QSpinBox*>("Page")->value();
        };
        EXPECT_EQ(pageAfter("LastPage"), 3);
        // Changing the zoom must not change the page: going back from page 3 still leads to 2.
        preview.findChild<QComboBox*>("Zoom")->setCurrentText("25 %");
        EXPECT_EQ(pageAfter("PreviousPage"), 2);
        EXPECT_EQ(pageAfter("FirstPage"), 1);
        EXPECT_EQ(pageAfter("NextPage"), 2);
        preview.findChild<QLineEdit*>("FindText")->setText("ROW 1");
        // The search ignores case, starts from page 2 and stops at each match, even when several
        // are on one page.
        for (const int page : {3, 3, 3, 1})  // rows 10, 11 and 12, and round to row 1
            EXPECT_EQ(pageAfter("Find"), page);
        // A text that is not found and a print without a printer each produce one message, in the
        // order checked below.
        preview.findChild<QLineEdit*>("FindText")->setText("nothing");
        pageAfter("Find");
        pageAfter("Print");
        // "out" gains the ending .pdf and so names the same file as "out.pdf", while the
        // upper-case ending is kept as typed. The ".2027" is not taken for an ending, so .pdf is
        // added after it. The picture export writes one numbered file for each page.
        for (const char* name : {"out", "out.pdf", "OUT.PDF", "Salud 01.2027"})
            exportFrom(preview, user, folder.filePath(name), "ExportPDF");
        exportFrom(preview, user, folder.filePath("Salud 01.2027"), "ExportJPG");
    };
    report.ShowReport(true);

    // One event for each row: moving about, searching and exporting all use the pages prepared
    // once.
    EXPECT_EQ(events, 12);
    EXPECT_THAT(user.messages, ElementsAre(Mentions("nothing"), "No hay ninguna impresora instalada."));
    EXPECT_THAT(
        QDir(folder.path()).entryList(QDir::Files),
        testing::UnorderedElementsAre("out.pdf", "OUT.PDF", "Salud 01.2027.pdf", "Salud 01.2027.1.jpg",
                                      "Salud 01.2027.2.jpg", "Salud 01.2027.3.jpg"));
    const auto picture = [&](int page) {
        return QImage(folder.filePath(u"Salud 01.2027.%1.jpg"_s.arg(page)));
    };
    // This matches letter paper at 200 dots per inch: 8.5 times 200 is 1700 and 11 times 200 is
    // 2200.
    EXPECT_EQ(picture(3).size(), QSize(1700, 2200));
    EXPECT_TRUE(picture(1) != picture(2) && picture(2) != picture(3) && picture(3) != picture(1));
    EXPECT_EQ(pdfPages(path).size(), 3);
}

TEST_F(Reporting, OnSmallerPaperThePagesAreReducedToFit) {
    addThreePages();
    PreparedReport& prepared = report.prepare();
    user.on["QPageSetupDialog"] = [](QDialog& dialog) {
        // The name belongs to a widget inside Qt's own page setup dialog.
        auto* paper = dialog.findChild<QComboBox*>("pageSizeCombo");
        paper->setCurrentIndex(paper->findText("A5"));
        dialog.accept();
    };
    setUpPage(prepared, nullptr);
    // A5 is 210 mm high, so the footer must have moved up with the reduced page; on the original
    // sheet it would lie far lower.
    EXPECT_LT(prepared.find(2, "page 3").at(0).bottom(), 200);
    pdf.write(prepared, path);
    EXPECT_THAT(runProgram("pdfinfo", {path}).output, Mentions("(A5)"));
}

TEST_F(Reporting, MarginsThatLeaveNoRoomAreRefused) {
    add(1, "x");
    PreparedReport& prepared = report.prepare();
    // A refused layout must change nothing, so the sheet is kept here for comparison after each
    // attempt.
    const QPageLayout before = prepared.sheet();
    // Opposite margins are raised in pairs, to use up first the width and then the height.
    for (const QStringList& margins :
         {QStringList{"leftMargin", "rightMargin"}, QStringList{"topMargin", "bottomMargin"}}) {
        user.on["QPageSetupDialog"] = [&](QDialog& dialog) {
            for (const QString& name : margins)
                dialog.findChild<QDoubleSpinBox*>(name)->setValue(150);
            dialog.accept();
        };
        EXPECT_THAT(errorOf([&] { setUpPage(prepared, nullptr); }), Mentions("márgenes"));
        EXPECT_EQ(prepared.sheet(), before);
    }
}

TEST_F(Reporting, AnExportToAFullDiskSaysSoAndLeavesTheEarlierFile) {
    add(1, "x");
    const PreparedReport& prepared = report.prepare();
    // The earlier file gives both failed exports something they could wrongly overwrite.
    replaceFile(path, "earlier");

    // A limit on file size stands in for a full disk: writing past it fails in the same way for
    // the program.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // The guard copies the limit before it is lowered, so it restores the original value even if
    // the test stops early. Without it, later tests in this process could not write larger files.
    const auto restore = qScopeGuard([limit] { setrlimit(RLIMIT_FSIZE, &limit); });
    // Passing the limit raises this signal, which would end the process by default. Once it is
    // ignored, the write returns an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered, because an ordinary process may raise it again as long as
    // the hard limit stays.
    limit.rlim_cur = 1000;
    setrlimit(RLIMIT_FSIZE, &limit);
    EXPECT_THROW(pdf.write(prepared, path), IoError);
    EXPECT_THROW(jpeg.write(prepared, path), IoError);
    EXPECT_EQ(readFile(path), "earlier");
    // Neither a temporary file nor a first picture page may remain.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1);
}

}  // namespace
}  // namespace torvix
