/*
 * Keeps the user's conditions and applies them, with the current company, to the list's dataset.
 * `Inicializar` and an accepted dialog both end in `reopen`, the one place where the statement is
 * rewritten.
 */
#include "host/packages/query_by_example.h"

#include "host/packages/conditions_dialog.h"
#include "platform/core/errors.h"
#include "platform/core/text.h"
#include "platform/ui/application.h"
#include "platform/ui/dialog.h"
#include "platform/ui/handlers.h"

namespace torvix {

TQVDBQbe::TQVDBQbe(QWidget* parent) : QPushButton("Filtrar", parent) {
    setToolTip("Condiciones sobre los campos de la lista");
    onClick(this, [this] { editConditions(); });
}

SClientDataSet& TQVDBQbe::dataSet() const {
    // The pointer is also null once the dataset has been destroyed.
    if (!dataSet_)
        throw DatabaseError(objectName() + ": falta el conjunto de datos");
    return *dataSet_;
}

void TQVDBQbe::Inicializar(bool) {
    reopen();
}

void TQVDBQbe::reopen() {
    // Closed before the checks, so if one of them raises, the list stays closed and does not show
    // rows that ignore the new conditions.
    dataSet().close();
    requireComparableFields(dataSet(), Application.Tag, conditions_);
    restrictStatement(dataSet(), Application.Tag, conditions_);
    dataSet().open();
}

void TQVDBQbe::editConditions() {
    std::vector<const TField*> offered;
    for (const TField& field : dataSet().fields()) {
        if (field.kind() != FieldKind::Calculated &&
            !ExcludedFields.contains(field.name(), Qt::CaseInsensitive))
            offered.push_back(&field);
    }
    ConditionsDialog dialog(offered, conditions_, window());
    if (showModal(dialog) != QDialog::Accepted)
        return;
    // `accept` has already tested these values. Cancelling leaves the earlier conditions in force.
    conditions_ = dialog.conditions();
    setText(conditions_.isEmpty() ? u"Filtrar"_s : u"Filtrar (%1)"_s.arg(conditions_.size()));
    // A closed list stays closed: its statement may be left over from criteria that no longer hold.
    if (dataSet().isActive())
        reopen();
}

}  // namespace torvix
