/*
 * Builds the listing's landscape page as data and ties small event functions to its bands. The
 * events do no arithmetic: they call the data module's functions by name through the report and
 * read its variables, so names here must match those the module registers and answers. In return,
 * the module writes titles and amounts into the memos by the names given here. One layout serves
 * both the detailed and the summary listing, with events hiding what the summary leaves out.
 */
#include "report/data/listing_template.h"

#include "general_library/report_style.h"
#include "platform/core/text.h"
#include "platform/reporting/report.h"

namespace torvix {
namespace {

// ---- The script ----

bool isDetailed(TfrxReport& report) {
    // Answered by the module's frxBelvoroGetValue, so the flag is read while printing and not when
    // the template is built.
    return report.variable(u"gBoDetalle"_s).toBool();
}

void showOnlyInDetail(TfrxReport& report, std::initializer_list<const char*> memos) {
    // The result of FindObject is used directly, so each name passed in must be a memo of the
    // layout below.
    for (const char* memo : memos)
        report.FindObject(memo)->visible = isDetailed(report);
}

// Hangs on the page, so the group heading's break is settled before the first heading prints. The
// page-break option counts only in a detailed listing; in a summary the entities follow one
// another.
void Page1OnBeforePrint(TfrxReport& report) {
    report.band("GroupHeader1").startsNewPage =
        isDetailed(report) && report.variable("gBoSaltoPagina").toBool();
}

void Header1OnBeforePrint(TfrxReport& report) {
    report.callFunction("AjustarTitulos");
    // These three title the identification columns of the contract lines, which a summary does not
    // print.
    showOnlyInDetail(report, {"mmId", "mmNombre", "mmcontrato"});
}

// Besides fetching the entity's name and NIT, the call clears its subtotals, so it has to run
// before the group's first contract line.
void GroupHeader1OnBeforePrint(TfrxReport& report) {
    report.callFunction("ConsultarEntidad");
}

void MasterData1OnBeforePrint(TfrxReport& report) {
    report.callFunction(u"ImprimirDetalle"_s);  // also when hidden, since the totals come from it
    if (!isDetailed(report))
        report.band(u"MasterData1"_s).visible = false;
}

// Prints the sums before the next heading clears them. In a summary only the labels and the count
// go; the eight amounts stay, as they are the entity's result.
void GroupFooter1OnBeforePrint(TfrxReport& report) {
    report.callFunction("ImprimirTotales");
    showOnlyInDetail(report, {"mmTotales", "mmTotalEmpleados", "mmT1"});
}

void ReportSummary1OnBeforePrint(TfrxReport& report) {
    report.callFunction("ImprimirGranTotales");
    // The "TOTALES" label and the amounts are not in this list and so show in both kinds of
    // listing.
    showOnlyInDetail(report, {"mmGranTotalEmpleados", "mmT2"});
}

// ---- The layout ----

constexpr FontDef kNarrow{FontFamily::ArialNarrow, 9};
constexpr FontDef kNarrowBold{FontFamily::ArialNarrow, 9, true};
constexpr FontDef kLabel{FontFamily::Arial, 9, true};
constexpr FontDef kPublisher{FontFamily::Arial, 8, false, true};

using namespace report_style;
using enum TextFit;

// One left edge for each value column, shared by titles, details and totals so that they line up.
// The narrowest step is 22, from 124.9 to 146.9, so a column width above that would make
// neighbours overlap. There must be kValueColumns entries: the module writes that many, and an
// amount without a memo is dropped silently.
constexpr double kColumnLefts[] = {80.1, 102.4, 124.9, 146.9, 169.0, 192.1, 214.7, 237.7};
constexpr double kColumnWidth = 21;

/// Adds the eight amounts, named `prefix` and a digit.
TfrxBand withAmounts(TfrxBand band, const QString& prefix, double top, const FontDef& font, Frame frame) {
    for (int column = 0; const double left : kColumnLefts) {
        // The digit is the column's index: "mmDetalle" gives mmDetalle0 at 80.1 up to mmDetalle7
        // at 237.7. The "xxx" is only a placeholder that the module overwrites.
        band.memos.push_back({.name = prefix + QString::number(column++),
                              .box = {left, top, kColumnWidth, 5},
                              .text = "xxx",
                              .font = font,
                              .align = kRight,
                              .fit = Shrink,
                              .frame = frame});
    }
    return band;
}

/// Adds each value column's titles, which end on the lowest of three rows.
TfrxBand withTitles(TfrxBand band) {
    constexpr double kRowTops[] = {2.4, 7.3, 12.3};
    // These are design texts, most of which AjustarTitulos replaces for the concept shown. "%%%"
    // holds the place of a company rate, so the columns that kTitles gives a third line need three
    // lines here.
    const QStringList titles[] = {
        {"Pensión", "Cotiz. Afil.", "%%%"},   {"Cotización", "Patrono", "%%%"},
        {"Pensión", "Alto Riesgo"},           {"Total", "Afl. + Patr."},
        {"Cotización", "Fdo. Solid.", "%%%"}, {"Cotización", "Fdo. Subs."},
        {"Total Afil.", "Pen. + Fon"},
    };
    // Starts at 1 because column 0 has a title of its own, mmTitulo_0_1, in the header band.
    for (int column = 1; const QStringList& lines : titles) {
        for (int line = 0; line < lines.size(); ++line) {
            // Counts rows from the bottom: two lines start at index 3 - 2 + 0 = 1 and stand at 7.3
            // and 12.3, while three lines start at 2.4.
            const QRectF box(kColumnLefts[column], kRowTops[3 - lines.size() + line], kColumnWidth, 5);
            band.memos.push_back({u"mmTitulo_%1_%2"_s.arg(column).arg(line + 1), box, lines[line],
                                  kNarrowBold, kCentre, Shrink});
        }
        ++column;
    }
    return band;
}

}  // namespace

// Texts in square brackets are worked out while printing: a quoted field comes from the data set
// named before it, and a bare name such as gObservaciones from frxBelvoroGetValue.
TfrxReportPage listingTemplate() {
    // clang-format off
    const TfrxBand pageHeader = withPageStamp({
        .name = "PageHeader1", .kind = BandKind::PageHeader, .height = 26, .stretches = true,
        .pictures = {{"Picture1", {0, 0, 40, 25}, "QryGnEmpre", "BMP_REPO"}},
        .memos = {
            {"QryGnEmpreNOM_EMPR", {40, 0, 219, 5},      R"([QryGnEmpre."NOM_EMPR"])",           kCompany, kLeft, Grow},
            {"QryGnEmpreNIT_EMPR", {110, 8, 50, 4},      R"(NIT: [QryGnEmpre."NIT_EMPR"])",      kHeading, kLeft, Shrink, kShifts},
            {"Memo1",              {40, 12.2, 120, 4},   "NOMINA - Listado de Seguridad Social", kHeading, kLeft, Grow, kShifts},
            {"Memo2",              {40, 16.2, 155, 4},   "[gDescripcionReporte]",                kHeading, kLeft, Grow, kShifts},
            {"Memo7",              {40.5, 20.7, 155, 4}, "[gObservaciones]",                     kHeading, kLeft, Grow, kShifts},
        }}, {232, 10.9});

    // "Base Liquidación" suits every concept, so it has no entry in kTitles and stays as written
    // here.
    const TfrxBand columnHeader = withTitles({
        .name = "Header1", .kind = BandKind::ColumnHeader, .height = 20,
        .fill = QColor(192, 192, 192), .frame = Frame::All, .onBeforePrint = Header1OnBeforePrint,
        .memos = {
            {"mmId",         {1.5, 12.9, 20, 5},  "Identificación",   kNarrowBold, kCentre, Shrink},
            {"mmNombre",     {22.3, 12.9, 40, 5}, "Nombre Empleado",  kNarrowBold, kCentre, Shrink},
            {"mmcontrato",   {63, 12.9, 16, 5},   "Contrato",         kNarrowBold, kCentre, Shrink},
            {"mmTitulo_0_1", {80.1, 8.4, 21, 9},  "Base Liquidación", kNarrowBold, kCentre, Wrap},
        }});

    // A group begins whenever COD_ENTI differs from the row before, which relies on the index the
    // module gives QryData. ConsultarEntidad replaces both "xxxx" texts.
    const TfrxBand entityHeading = {
        .name = "GroupHeader1", .kind = BandKind::GroupHeader, .height = 7,
        .fill = QColor(255, 207, 106), .frame = Frame::All,
        .condition = R"(QryData."COD_ENTI")", .onBeforePrint = GroupHeader1OnBeforePrint,
        .memos = {
            {"Memo8",           {3, 0.8, 21, 5},     "ENTIDAD",                 kLabel, kCentre},
            {"Memo9",           {25.3, 0.8, 15, 5},  "Código",                  kLabel, kCentre},
            {"Memo10",          {41.9, 0.8, 21, 5},  R"([QryData."COD_ENTI"])", kLabel, kCentre},
            {"mmNombreEntidad", {64.5, 0.8, 115, 5}, "xxxx",                    kLabel, kLeft},
            {"Memo11",          {181.4, 0.8, 20, 5}, "NIT",                     kLabel, kCentre},
            {"mmNITEntidad",    {202.8, 0.8, 32, 5}, "xxxx",                    kLabel, kLeft, Shrink},
        }};

    // Prints once for each row of QryData. The "mmDetalle" prefix is also what detailColumnOf
    // recognises, so renaming it on one side alone would stop the totals from adding up.
    const TfrxBand contractLine = withAmounts({
        .name = "MasterData1", .kind = BandKind::Data, .height = 5,
        .dataSet = "QryData", .onBeforePrint = MasterData1OnBeforePrint,
        .memos = {
            {"QryDataCOD_EMPL", {1.5, 0, 20, 5},  R"([QryData."COD_EMPL"])", kNarrow, kLeft,   Shrink},
            {"QryDataNOM_EMPL", {22.3, 0, 40, 5}, R"([QryData."NOM_EMPL"])", kNarrow, kLeft,   Clip},
            {"QryDataNRO_CONT", {63, 0, 16, 5},   R"([QryData."NRO_CONT"])", kNarrow, kCentre, Shrink},
        }}, "mmDetalle", 0, kNarrow, Frame::None);

    // COUNT(MasterData1) counts the contract lines of this entity. The frame given here is
    // provisional, since setValueMemoFrx sets it again for "mmTotal" names.
    const TfrxBand entityTotals = withAmounts({
        .name = "GroupFooter1", .kind = BandKind::GroupFooter, .height = 16,
        .onBeforePrint = GroupFooter1OnBeforePrint,
        .memos = {
            {"mmTotales",        {42, 2.4, 31, 5}, "Totales Entidad:",     kLabel, kRight},
            {"mmTotalEmpleados", {42, 9, 31, 5},   "Total Empleados:",     kLabel, kRight},
            {"mmT1",             {80, 9, 31, 5},   "[COUNT(MasterData1)]", kLabel, kLeft},
        }}, "mmTotal", 2.4, kNarrowBold, Frame::Top);

    // The same COUNT expression covers the whole listing when it stands in the summary band.
    const TfrxBand grandTotals = withAmounts({
        .name = "ReportSummary1", .kind = BandKind::Summary, .height = 16,
        .fill = QColor(228, 228, 228), .onBeforePrint = ReportSummary1OnBeforePrint,
        .memos = {
            {"Memo20",               {42, 4.3, 31, 5}, "TOTALES",              kLabel, kCentre},
            {"mmGranTotalEmpleados", {42, 10, 31, 5},  "Total Empleados:",     kLabel, kRight},
            {"mmT2",                 {80, 10, 31, 5},  "[COUNT(MasterData1)]", kLabel, kLeft},
        }}, "mmGranTotal", 4.3, kNarrowBold, Frame::Top);
    // clang-format on

    TfrxBand footer = pageFooter();
    footer.memos.push_back({"Memo6", {160, 0, 36, 4}, "Torvix Gestión Humana", kPublisher});

    return {
        .title = "Listado de Seguridad Social",
        .orientation = QPageLayout::Landscape,
        .onBeforePrint = Page1OnBeforePrint,
        .bands = {pageHeader, columnHeader, entityHeading, contractLine, entityTotals, grandTotals, footer}};
}

}  // namespace torvix
