#pragma once

#include <QPushButton>

#include "host/packages/conditions.h"

namespace torvix {

/// The button with which the user narrows a list. The conditions last until the user changes them,
/// and the list is always narrowed to the current company as well.
class TQVDBQbe : public QPushButton {
public:
    explicit TQVDBQbe(QWidget* parent);

    int Tag = 0;
    /// Fields on which no condition is offered. Nor is one on a calculated field.
    QStringList ExcludedFields;

    void SetDataset(SClientDataSet& dataSet) { dataSet_ = &dataSet; }
    /// Opens the dataset anew with the conditions applied to its statement. Audit users get the same list.
    void Inicializar(bool isAuditUser);

private:
    SClientDataSet& dataSet() const;
    void editConditions();
    void reopen();

    QPointer<SClientDataSet> dataSet_;
    QList<Condition> conditions_;
};

}  // namespace torvix
