#pragma once

#include <QTableView>
#include <span>

#include "platform/data/data_source.h"

namespace torvix {

struct GridColumn {
    const char* fieldName;
    int width = 0;  ///< 0 for as wide as its caption
};

/// A read-only view of a dataset. It reads only the records in sight and never moves the dataset's
/// cursor, so it may be scrolled while code walks the same dataset.
class TDBGrid : public QTableView {
public:
    explicit TDBGrid(QWidget* parent = nullptr);

    void setDataSource(TDataSource& source);
    void setColumns(std::span<const GridColumn> columns);
    /// Raises IndexError past the last column.
    QString fieldNameOf(int column) const;

private:
    class Model;
    void refresh();

    Model* model_;
};

}  // namespace torvix
