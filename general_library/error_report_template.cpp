#include "general_library/error_report_template.h"

#include "platform/core/text.h"

namespace torvix {
namespace {

constexpr FontDef kCompany{FontFamily::Arial, 10, true};
constexpr FontDef kHeading{FontFamily::Arial, 8, true};
constexpr FontDef kStamp{FontFamily::Arial, 6, true};
constexpr FontDef kFooter{FontFamily::Arial, 8};

constexpr auto kLeft = Qt::AlignLeft;
constexpr auto kMiddle = Qt::AlignVCenter;
constexpr bool kShifts = true;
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
    const TfrxBand header = {
        .name = "PageHeader1", .kind = BandKind::PageHeader, .height = 25, .stretches = true,
        .pictures = {{"Picture1", {0, 0, 40, 25}, "QryGnEmpre", "BMP_REPO"}},
        .memos = {
            {"QryGnEmpreNOM_EMPR", {40, 3, 120, 5},     R"([QryGnEmpre."NOM_EMPR"])",      kCompany, kLeft, Grow},
            {"QryGnEmpreNIT_EMPR", {110, 8, 50, 4},     R"(NIT: [QryGnEmpre."NIT_EMPR"])", kHeading, kLeft, Shrink, kShifts},
            {"Memo2",              {40, 11.97, 120, 4}, "[gStTituloReporte]",              kHeading, kLeft, Grow, kShifts},
            {"Memo1",              {40, 15.97, 120, 4}, "[gStRptDefinicion]",              kHeading, kLeft, Grow, kShifts},
            {"SysMemo1",           {170, 8, 26, 4},     "Página: [PAGE#]",                 kStamp,   kMiddle},
            {"SysMemo2",           {170, 12, 26, 4},    "Fecha: [DATE]",                   kStamp,   kMiddle},
            {"SysMemo3",           {170, 16, 26, 4},    "Hora: [TIME]",                    kStamp,   kMiddle},
        }};
    const TfrxBand footer = {
        .name = "PageFooter1", .kind = BandKind::PageFooter, .height = 4,
        .memos = {
            {"Memo3", {0, 0, 40, 4},  "Torvix: [gStNomProg]",  kFooter, Qt::AlignRight},
            {"Memo4", {60, 0, 50, 4}, "Usuario: [gStCodUsua]", kFooter},
        }};
    // clang-format on
    return {.title = "Reporte Errores",
            .bands = {header, messages("MasterData1", "QryErroresTEX_EROR", "CdsRptErrores"),
                      messages("MasterData2", "Memo7", "QryGnDloge"), footer}};
}

}  // namespace torvix
