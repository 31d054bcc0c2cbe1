#include "general_library/error_report_template.h"

#include "general_library/report_style.h"
#include "platform/core/text.h"

namespace torvix {
namespace {

using namespace report_style;
using enum TextFit;

TfrxBand messages(const QString& name, const QString& memoName, const QString& dataSet) {
    return {.name = name,
            .kind = BandKind::Data,
            .height = 6,
            .stretches = true,
            .splits = true,
            .dataSet = dataSet,
            .memos = {{.name = memoName,
                       .box = {0, 1, 195.9, 5},
                       .text = uR"([%1."TXT_ERRO"])"_s.arg(dataSet),
                       .fit = Grow,
                       .allowTags = true,
                       .oddRowFill = QColor(233, 233, 233)}}};
}

}  // namespace

TfrxReportPage errorReportTemplate() {
    // clang-format off
    const TfrxBand header = withPageStamp({
        .name = "PageHeader1", .kind = BandKind::PageHeader, .height = 25, .stretches = true,
        .pictures = {{"Picture1", {0, 0, 40, 25}, "QryGnEmpre", "BMP_REPO"}},
        .memos = {
            {"QryGnEmpreNOM_EMPR", {40, 3, 120, 5},     R"([QryGnEmpre."NOM_EMPR"])",      kCompany, kLeft, Grow},
            {"QryGnEmpreNIT_EMPR", {110, 8, 50, 4},     R"(NIT: [QryGnEmpre."NIT_EMPR"])", kHeading, kLeft, Shrink, kShifts},
            {"Memo2",              {40, 11.97, 120, 4}, "[gStTituloReporte]",              kHeading, kLeft, Grow, kShifts},
            {"Memo1",              {40, 15.97, 120, 4}, "[gStRptDefinicion]",              kHeading, kLeft, Grow, kShifts},
        }}, {170, 8});
    // clang-format on
    return {.title = "Reporte Errores",
            .bands = {header, messages("MasterData1", "QryErroresTEX_EROR", "CdsRptErrores"),
                      messages("MasterData2", "Memo7", "QryGnDloge"), pageFooter()}};
}

}  // namespace torvix
