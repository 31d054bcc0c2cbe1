/*
 * Shows a dataset as a read-only table, through a private model between the data source and the Qt
 * view. A new source, new columns or changed rows lead to a refresh, in which the model drops its
 * cached records, counts the rows anew and resets before the column widths are set. Records are
 * fetched while cells are painted, so an error met there is shown only later.
 */
#include "platform/ui/db_grid.h"

#include <QCache>
#include <QHeaderView>
#include <QTimer>

#include "platform/core/errors.h"
#include "platform/ui/application.h"

namespace torvix {

class TDBGrid::Model : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Becomes null if the source is destroyed before the grid; the cells then turn blank.
    QPointer<TDataSource> source;
    std::vector<GridColumn> columns;

    void reload() {
        beginResetModel();
        records_.clear();
        failed_ = false;
        // A snapshot: the view is told this number until the next reload, even if the dataset
        // changes in between.
        rowCount_ = dataSet() ? dataSet()->recordCount() : 0;
        endResetModel();
    }

    int rowCount(const QModelIndex&) const override { return rowCount_; }
    int columnCount(const QModelIndex&) const override { return int(columns.size()); }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        const TField* field = fieldOf(section);
        return field ? field->label() : columns[section].fieldName;
    }

    QVariant data(const QModelIndex& index, int role) const override {
        const TField* field = fieldOf(index.column());
        if (field && role == Qt::TextAlignmentRole)
            return int(Qt::AlignVCenter | (field->isText() ? Qt::AlignLeft : Qt::AlignRight));
        // A field implies a dataset. The row is compared with the current count because the
        // dataset may have shrunk since the last reload.
        if (field && role == Qt::DisplayRole && index.row() < dataSet()->recordCount())
            return cellText(index.row(), *field);
        return {};
    }

private:
    TDataSet* dataSet() const { return source ? source->dataSet() : nullptr; }

    const TField* fieldOf(int column) const {
        return dataSet() ? dataSet()->findField(columns[column].fieldName) : nullptr;
    }

    // Called while painting, so an error waits for the event loop. It is told once, and no more
    // records are read until the rows change: each attempt might wait for a server that is gone.
    QString cellText(int position, const TField& field) const {
        try {
            if (!records_.contains(position) && !failed_)
                records_.insert(position, new Row(dataSet()->recordAt(position)));
            // After a failure, records still in the cache are shown as before and the others read
            // as a question mark.
            const Row* record = records_.object(position);
            return record ? (*record)[field.index()].toText() : "?";
        } catch (const std::exception& error) {
            // The model is the timer's context, so the message is dropped if the model is
            // destroyed first.
            if (!std::exchange(failed_, true))
                QTimer::singleShot(0, this, [message = QString(error.what())] { showError(message); });
            return "?";
        }
    }

    int rowCount_ = 0;
    mutable QCache<int, Row> records_{500};
    mutable bool failed_ = false;
};

TDBGrid::TDBGrid(QWidget* parent) : QTableView(parent), model_(new Model(this)) {
    setModel(model_);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setHorizontalScrollMode(ScrollPerPixel);
    setAlternatingRowColors(true);
    setTabKeyNavigation(false);
    setWordWrap(false);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->hide();
    // Otherwise the style's minimum could override the default below, which is 21 pixels for a
    // font 15 pixels high.
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
}

void TDBGrid::setDataSource(TDataSource& source) {
    model_->source = &source;
    connect(&source, &TDataSource::rowsChanged, this, &TDBGrid::refresh);
    refresh();
}

void TDBGrid::setColumns(std::span<const GridColumn> columns) {
    model_->columns.assign(columns.begin(), columns.end());
    refresh();
}

QString TDBGrid::fieldNameOf(int column) const {
    if (column < 0 || column >= std::ssize(model_->columns))
        throw IndexError(column);
    return model_->columns[column].fieldName;
}

void TDBGrid::refresh() {
    model_->reload();
    int index = 0;
    for (const GridColumn& column : model_->columns) {
        // A width below what the caption needs gives way to it: 40 against a hint of 62 becomes
        // 62.
        setColumnWidth(index, std::max(column.width, horizontalHeader()->sectionSizeHint(index)));
        ++index;
    }
}

}  // namespace torvix
