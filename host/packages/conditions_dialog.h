#pragma once

#include <QDialog>

#include "host/packages/conditions.h"

class QComboBox;
class QLineEdit;
class QVBoxLayout;

namespace torvix {

/// Edits a list of conditions, one to a row. It is accepted only when every value suits its field.
class ConditionsDialog : public QDialog {
public:
    ConditionsDialog(std::vector<const TField*> fields, const QList<Condition>& conditions, QWidget* parent);

    QList<Condition> conditions() const;
    void accept() override;

private:
    struct ConditionRow {
        QComboBox* field;
        QComboBox* comparison;
        QLineEdit* value;
    };

    void addRow(const Condition& condition);

    std::vector<const TField*> fields_;
    std::vector<ConditionRow> rows_;
    QVBoxLayout* rowLayout_;
};

}  // namespace torvix
