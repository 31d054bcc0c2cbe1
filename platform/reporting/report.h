#pragma once

#include <QHash>
#include <QPointer>

#include "platform/data/dataset.h"
#include "platform/reporting/exports.h"
#include "platform/reporting/prepared_report.h"

namespace torvix {

/// Offers a dataset to a template under a name. A run leaves the dataset open.
struct TfrxDBDataset {
    QString UserName;
    QPointer<TDataSet> DataSet;
};

/// A template with its data. Every run starts from the stored template, whatever the last one changed.
class TfrxReport {
public:
    TfrxReport(TfrxReportPage stored, std::vector<const TfrxDBDataset*> dataSets,
               std::vector<const ExportFormat*> exports);
    Q_DISABLE_COPY_MOVE(TfrxReport)

    std::function<Variant(const QString& name, const Variant& parameters)> OnUserFunction;
    std::function<void(const QString& name, Variant& value)> OnGetValue;

    /// Lets the template's events call a function, declared as "Function Name: Type;".
    void AddFunction(const QString& declaration);

    // For the template's events. Names of objects and functions ignore case.

    /// The memo of that name, or nullptr.
    TfrxMemoView* FindObject(const QString& name);
    TfrxBand& band(const QString& name);
    /// These three raise for a name that nobody declared or answers.
    Variant callFunction(const QString& name);
    Variant variable(const QString& name);
    TDataSet& dataSet(const QString& name) const;

    /// Runs the template over its data, and so its events, once.
    PreparedReport& prepare();
    /// Shows the preview and waits until it is closed. Unless told to clear the last report, it shows
    /// the pages prepared before.
    void ShowReport(bool clearLastReport);
    /// Prepares the pages and sends them to the default printer.
    void Print();

private:
    void restoreTemplate();

    const TfrxReportPage stored_;
    TfrxReportPage page_;
    QHash<QString, TfrxMemoView*> memos_;
    std::vector<const TfrxDBDataset*> dataSets_;
    std::vector<const ExportFormat*> exports_;
    QStringList functions_;
    std::optional<PreparedReport> prepared_;
};

}  // namespace torvix
