#include "general_library/report_style.h"

namespace torvix::report_style {

TfrxBand withPageStamp(TfrxBand header, QPointF corner) {
    constexpr FontDef kStamp{FontFamily::Arial, 6, true};
    constexpr std::pair<const char*, const char*> kLines[] = {
        {"SysMemo1", "Página: [PAGE#]"}, {"SysMemo2", "Fecha: [DATE]"}, {"SysMemo3", "Hora: [TIME]"}};
    QRectF box(corner, QSizeF(26, 4));
    for (const auto& [name, text] : kLines) {
        header.memos.push_back({name, box, text, kStamp, Qt::AlignVCenter});
        box.translate(0, box.height());
    }
    return header;
}

TfrxBand pageFooter() {
    constexpr FontDef kFooter{FontFamily::Arial, 8};
    return {.name = "PageFooter1",
            .kind = BandKind::PageFooter,
            .height = 4,
            .memos = {{"Memo3", {0, 0, 40, 4}, "Torvix: [gStNomProg]", kFooter, kRight},
                      {"Memo4", {60, 0, 50, 4}, "Usuario: [gStCodUsua]", kFooter}}};
}

}  // namespace torvix::report_style
