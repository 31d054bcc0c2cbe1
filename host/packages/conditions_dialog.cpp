/*
 * Shows each condition as a row of field, comparison and value, and reads the rows back into a
 * list. `addRow` builds the rows, both for the conditions passed in and for new ones. `accept`
 * runs `conditions()` as a test and closes the dialog only if it does not raise, so the caller can
 * read the same list afterwards. The dialog keeps pointers to the fields, which must outlive it.
 */
#include "host/packages/conditions_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/handlers.h"

namespace torvix {

ConditionsDialog::ConditionsDialog(std::vector<const TField*> fields, const QList<Condition>& conditions,
                                   QWidget* parent)
    : QDialog(parent), fields_(std::move(fields)), rowLayout_(new QVBoxLayout) {
    setObjectName("Conditions");
    setWindowTitle("Filtrar registros");

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &ConditionsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    onClick(buttons->addButton("Otra condición", QDialogButtonBox::ResetRole), [this] { addRow({}); });

    auto* layout = new QVBoxLayout(this);
    // Makes the dialog grow by itself when a row is added.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(new QLabel("Se listan los registros que cumplen todas las condiciones."));
    layout->addLayout(rowLayout_);
    layout->addWidget(buttons);

    for (const Condition& condition : conditions)
        addRow(condition);
    // There is always an empty row at the end to start with; left alone, it yields no condition.
    addRow({});
}

void ConditionsDialog::addRow(const Condition& condition) {
    const ConditionRow row{new QComboBox, new QComboBox, new QLineEdit(condition.value)};
    row.field->setObjectName("Field");
    row.field->addItem("(sin condición)", QString());
    for (const TField* field : fields_)
        row.field->addItem(field->label().trimmed(), field->name());
    // `findData` gives -1 for a field that is not on offer. The row then shows "(sin condición)",
    // and `conditions()` leaves it out.
    row.field->setCurrentIndex(std::max(row.field->findData(condition.fieldName), 0));
    row.comparison->setObjectName("Comparison");
    row.comparison->addItems(comparisonCaptions());
    row.comparison->setCurrentIndex(int(condition.comparison));
    row.value->setObjectName("Value");
    row.value->setMinimumWidth(160);

    // Captures the row's pointers by value, since `rows_` may move its elements when it grows.
    const auto enableWhatApplies = [row] {
        const bool inUse = row.field->currentIndex() > 0;
        row.comparison->setEnabled(inUse);
        row.value->setEnabled(inUse && takesValue(Comparison(row.comparison->currentIndex())));
    };
    connect(row.field, &QComboBox::currentIndexChanged, this, enableWhatApplies);
    connect(row.comparison, &QComboBox::currentIndexChanged, this, enableWhatApplies);
    enableWhatApplies();

    auto* line = new QHBoxLayout;
    // Joined to the dialog's layout before it gets its widgets, so that they become the dialog's
    // children at once. `setTabOrder` needs both widgets in one window.
    rowLayout_->addLayout(line);
    line->addWidget(row.field);
    line->addWidget(row.comparison);
    line->addWidget(row.value);
    if (!rows_.empty())
        setTabOrder(rows_.back().value, row.field);
    setTabOrder(row.field, row.comparison);
    setTabOrder(row.comparison, row.value);
    row.field->setFocus();
    rows_.push_back(row);
}

QList<Condition> ConditionsDialog::conditions() const {
    QList<Condition> result;
    for (const ConditionRow& row : rows_) {
        if (row.field->currentIndex() == 0)
            continue;
        // Entry 0 is "(sin condición)", so entry 3 stands for `fields_[2]`.
        const TField& field = *fields_[row.field->currentIndex() - 1];
        result << Condition{field.name(), Comparison(row.comparison->currentIndex()), row.value->text()};
        boundValue(result.back(), field);  // raises for a value that does not suit
    }
    return result;
}

void ConditionsDialog::accept() {
    if (guarded([this] { conditions(); }))
        QDialog::accept();
}

}  // namespace torvix
