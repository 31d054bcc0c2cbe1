/*
 * Keeps a stored template apart from a working copy, runs that copy to get pages, and answers by
 * name what events and expressions ask for. Print(), and ShowReport() when it needs new pages, go
 * through prepare(), which restores the copy, calls runReport() and keeps the result. During that
 * run the events come back here for memos, bands, functions, variables and datasets.
 */
#include "platform/reporting/report.h"

#include "platform/core/errors.h"
#include "platform/core/text.h"
#include "platform/reporting/preview_window.h"
#include "platform/reporting/printing.h"
#include "platform/reporting/report_run.h"
#include "platform/ui/dialog.h"

namespace torvix {
namespace {

[[noreturn]] void unknown(const QString& what, const QString& name) {
    throw Error(u"El reporte no conoce %1 '%2'"_s.arg(what, name));
}

}  // namespace

TfrxReport::TfrxReport(TfrxReportPage stored, std::vector<const TfrxDBDataset*> dataSets,
                       std::vector<const ExportFormat*> exports)
    : stored_(std::move(stored)), dataSets_(std::move(dataSets)), exports_(std::move(exports)) {
    restoreTemplate();
}

// Assigning page_ can move its memos, so the pointers in memos_ are rebuilt with it. As prepare()
// calls this too, a change made to an object before a run is lost; it has to come from an event.
void TfrxReport::restoreTemplate() {
    page_ = stored_;
    memos_.clear();
    for (TfrxBand& band : page_.bands) {
        for (TfrxMemoView& memo : band.memos)
            memos_.insert(memo.name, &memo);
    }
}

void TfrxReport::AddFunction(const QString& declaration) {
    // From "Function Suma: Double;" the first cut leaves "Suma: Double;" and the second "Suma".
    functions_ << declaration.section(' ', 1).section(':', 0, 0).trimmed();
}

TfrxMemoView* TfrxReport::FindObject(const QString& name) {
    if (TfrxMemoView* exact = memos_.value(name))
        return exact;
    const auto found = std::ranges::find_if(memos_, [&](auto* memo) { return sameName(memo->name, name); });
    return found == memos_.end() ? nullptr : *found;
}

TfrxBand& TfrxReport::band(const QString& name) {
    for (TfrxBand& candidate : page_.bands) {
        if (sameName(candidate.name, name))
            return candidate;
    }
    unknown("la banda", name);
}

Variant TfrxReport::callFunction(const QString& name) {
    if (!OnUserFunction || !functions_.contains(name, Qt::CaseInsensitive))
        unknown("la función", name);
    return OnUserFunction(name, {});
}

Variant TfrxReport::variable(const QString& name) {
    Variant value;
    if (OnGetValue)
        OnGetValue(name, value);
    // An empty value counts as no answer, so OnGetValue cannot reply with an empty Variant.
    if (value.isEmpty())
        unknown("la variable", name);
    return value;
}

TDataSet& TfrxReport::dataSet(const QString& name) const {
    for (const TfrxDBDataset* link : dataSets_) {
        // A dataset deleted meanwhile has cleared its QPointer; the search then goes on to the
        // next link.
        if (sameName(link->UserName, name) && link->DataSet)
            return *link->DataSet;
    }
    unknown("el conjunto de datos", name);
}

PreparedReport& TfrxReport::prepare() {
    prepared_.reset();  // a run that fails must not leave the earlier pages to be taken for its own
    restoreTemplate();
    return prepared_.emplace(runReport(*this, page_));
}

void TfrxReport::ShowReport(bool clearLastReport) {
    PreviewWindow preview(clearLastReport || !prepared_ ? prepare() : *prepared_, exports_);
    showModal(preview);
}

void TfrxReport::Print() {
    printOnDefaultPrinter(prepare());
}

}  // namespace torvix
