#pragma once

#include <QObject>
#include <functional>
#include <optional>
#include <span>

#include "platform/data/field.h"

namespace torvix {

/// Rows held in memory under a cursor. Subclasses say where the rows come from.
///
/// With persistent fields the dataset has exactly those, and opening it on a result that lacks one
/// raises. Without them it takes the result's columns each time it opens.
class TDataSet : public QObject {
    Q_OBJECT

public:
    TDataSet(QObject* owner, const QString& name, std::span<const FieldDef> persistentFields);

    /// Fills the calculated fields. It runs for each record that is visited, and for no other.
    std::function<void(TDataSet&)> OnCalcFields;

    /// Does nothing when the dataset is open; leaves it closed when it fails.
    void open();
    void close();
    bool isActive() const { return active_; }

    int recordCount() const { return int(rows_.size()); }
    bool isEmpty() const { return rows_.empty(); }
    /// Past the last record, which remains the current one.
    bool eof() const { return eof_; }
    void first();
    void next();
    void last();

    /// Moves to the first record whose fields ("A;B") equal `values` exactly. A null matches nothing.
    bool Locate(const QString& keyFields, VariantArray values);
    /// A copy of a record, with its calculated fields. The cursor stays where it is.
    Row recordAt(int position);

    const std::vector<TField>& fields() const { return fields_; }
    /// Names ignore case; an unknown one raises.
    TField& field(QAnyStringView name);
    TField* findField(QAnyStringView name);

    /// Orders the records by these fields ("A;B"); equal ones stay in the order they came in.
    void setIndexFieldNames(const QString& fieldNames);
    /// From the next opening on, leaves out the rows that fail a test of the form "field > 0".
    void setFilter(const QString& filter) { filter_ = filter; }

    /// Starts a new record of nulls, which `post` adds and `cancel` drops.
    void append();
    void post();
    void cancel() { draft_.reset(); }

    /// Holds back `dataChanged` and `rowsChanged` until `enableControls`.
    void disableControls() { ++controlsDisabled_; }
    void enableControls();

Q_SIGNALS:
    /// Opened, closed, or its records changed.
    void rowsChanged();
    /// The same, or the cursor moved.
    void dataChanged();

protected:
    virtual ResultSet fetch() = 0;
    virtual void afterAppend(const Row&) {}

    /// Opens the dataset on `result`. What it held stays untouched if the result does not fit.
    void load(ResultSet result);
    void removeAllRows();
    const std::vector<Row>& orderedRows();

private:
    friend class TField;
    const Variant& cell(int index) const;
    Variant& writableCell(int index);

    void requireActive() const;
    void requireDraft() const;
    void conform(ResultSet& result) const;
    void applyFilter();
    void moveTo(int position);
    void calculate(Row& row);
    void sortIfNeeded();
    std::vector<int> indexesOf(const QString& fieldNames);
    void noteRowsChanged();

    /// Positions of the records in the order of the key that `Locate` used last.
    struct SearchIndex {
        QString fieldNames;
        std::vector<int> fields;
        std::vector<int> positions;
    };

    std::vector<TField> fields_;
    const bool hasPersistentFields_;
    std::vector<Row> rows_;
    int cursor_ = 0;
    bool active_ = false;
    bool eof_ = true;
    std::optional<Row> draft_;
    Row* calculating_ = nullptr;
    QString indexFieldNames_;
    bool sorted_ = true;
    std::optional<SearchIndex> searchIndex_;
    QString filter_;
    int controlsDisabled_ = 0;
    bool changedWhileDisabled_ = false;
};

}  // namespace torvix
