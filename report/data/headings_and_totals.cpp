/*
 * Writes the texts that depend on the concept or the entity and keeps the running totals. Detail
 * amounts enter through the numeric setValueMemoFrx, which adds them to both arrays;
 * ConsultarEntidad clears the entity's array at each heading, and the two Imprimir functions print
 * the sums. Heading, details and footer must therefore come in that order. Nothing here clears the
 * grand totals, so they must be zero when a run starts.
 */
#include "general_library/dtm_gn_libre.h"
#include "platform/core/number_text.h"
#include "platform/core/text.h"
#include "report/data/concepts.h"
#include "report/data/dtm_belvoro.h"

namespace torvix {
namespace {

// Null leaves the template's text standing, while "" blanks it: for pension, mmTitulo_4_1 keeps
// "Total".
constexpr const char* kAsDesigned = nullptr;

/// For health, pension and occupational risk. "%" and a field name stand for that rate of the company.
constexpr struct {
    const char* memo;
    // Indexed by the Concept value in AjustarTitulos, so the three texts must keep that
    // enumeration's order.
    const char* texts[3];
} kTitles[] = {
    // clang-format off
    {"mmTitulo_1_1", {"Salud",     "Pensión",     "Riesgos"}},
    {"mmTitulo_1_3", {"%emp_mefa", "%emp_pens",   ""}},
    {"mmTitulo_2_3", {"%pat_mefa", "%pat_pens",   ""}},
    {"mmTitulo_3_1", {"Valor",     "Pension",     ""}},
    {"mmTitulo_3_2", {"UPC",       "Alto Riesgo", ""}},
    {"mmTitulo_4_1", {"Neto",      kAsDesigned,   kAsDesigned}},
    {"mmTitulo_4_2", {"Salud",     "Afil + Patr", "Riesgos"}},
    {"mmTitulo_5_1", {"Valor",     "Cotización",  ""}},
    {"mmTitulo_5_2", {"IGE",       "Fondo Sol.",  ""}},
    {"mmTitulo_5_3", {"",          "%emp_fonp",   ""}},
    {"mmTitulo_6_1", {"Valor",     "Cotización",  ""}},
    {"mmTitulo_6_2", {"LMA",       "Fondo Subs.", ""}},
    {"mmTitulo_7_1", {"Neto",      "Total Afil.", ""}},
    {"mmTitulo_7_2", {"Patrono",   "Pen + Fond",  ""}},
    // clang-format on
};

/// The value column of a detail memo, or -1 for any other name.
int detailColumnOf(QStringView memoName) {
    constexpr QStringView kDetail = u"mmDetalle";
    bool isNumber = false;
    // "mmDetalle3" gives 3. "mmDetalle8" is out of range and "mmTotal3" lacks the prefix, so both
    // end as -1 and are not added up.
    const int column = memoName.startsWith(kDetail) ? memoName.sliced(kDetail.size()).toInt(&isNumber) : 0;
    return isNumber && column >= 0 && column < kValueColumns ? column : -1;
}

}  // namespace

void TDtmBelvoro::setValueMemoFrx(TfrxReport& pReporte, const QString& pMemoName,
                                  const QString& pMemoValue) const {
    TfrxMemoView* memo = pReporte.FindObject(pMemoName);
    if (!memo)
        return;
    memo->setText(pMemoValue);
    // Rules off the entity's sums only when detail lines stand above them. "mmGranTotal0" does not
    // contain "mmTotal", so the grand totals keep the template's frame.
    if (pMemoName.contains(u"mmTotal"))
        memo->frame = gBoDetalle ? Frame::Top : Frame::None;
}

void TDtmBelvoro::setValueMemoFrx(const QString& pMemoName, const QString& pMemoValue) {
    setValueMemoFrx(frxBelvoro, pMemoName, pMemoValue);
}

void TDtmBelvoro::setValueMemoFrx(const QString& pMemoName, Extended pMemoValue) {
    // Comes before the additions, so a value refused here reaches neither total.
    checkedAmount(pMemoValue);
    if (const int column = detailColumnOf(pMemoName); column >= 0) {
        // Details of 100 and 50 bring both arrays to 150; after the next entity's heading this one
        // restarts at 0 while the other goes on from 150.
        gArrayTotales[column] += pMemoValue;
        gArrayGranTotales[column] += pMemoValue;
    }
    setValueMemoFrx(pMemoName, amountText(pMemoValue));
}

bool TDtmBelvoro::AjustarTitulos() {
    const Concept shown = gChConc == 'P' ? kPension : gChConc == 'R' ? kRisk : kHealth;
    for (const auto& [memo, texts] : kTitles) {
        const char* text = texts[shown];
        // Compares pointers, and must precede the look at the first character. "%emp_mefa" then
        // reads the field emp_mefa, and a value of 4 shows as "4 %".
        if (text != kAsDesigned)
            setValueMemoFrx(memo,
                            *text == '%' ? QryNmParam.field(text + 1).asString() + " %" : QString(text));
    }
    return true;
}

bool TDtmBelvoro::ConsultarEntidad() {
    const auto* codes = std::ranges::find(kConcepts, gChConc, &ConceptCodes::letter);
    // A letter that kConcepts does not hold queries with an empty entity type.
    const char* entityType = codes == std::end(kConcepts) ? "" : codes->entityType;
    DtmGnLibre->ReConsultar(
        QryCuent, {DtmGnLibre->gSmCodigoEmpresa, entityType, QryData.field("COD_ENTI").asInteger()});
    // Without a row both read as empty.
    setValueMemoFrx("mmNombreEntidad", QryCuent.field("nom_enti").asString());
    setValueMemoFrx("mmNITEntidad", QryCuent.field("nit_enti").asString());
    // Done here because the heading runs before the entity's first contract line.
    gArrayTotales.fill(0);
    return true;
}

bool TDtmBelvoro::ImprimirTotales() {
    // Goes through the same setter as the details, but the "mmTotal" names match no detail column,
    // so printing the sums does not change them.
    for (int i = 0; i < kValueColumns; ++i)
        setValueMemoFrx("mmTotal" + QString::number(i), gArrayTotales[i]);
    return true;
}

bool TDtmBelvoro::ImprimirGranTotales() {
    for (int i = 0; i < kValueColumns; ++i)
        setValueMemoFrx("mmGranTotal" + QString::number(i), gArrayGranTotales[i]);
    return true;
}

}  // namespace torvix
