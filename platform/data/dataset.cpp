/*
 * Turns a fetched result into rows with one value for each field and moves a cursor over them.
 * `load` conforms and filters the rows, then stands on the first; sorting waits until a method
 * needs the order. Fields read and write through `cell` and `writableCell`, which choose between
 * the row under calculation, the draft and the current record. Changes to the set of rows end in
 * `noteRowsChanged`, which drops the search index and tells the controls, or remembers to tell
 * them later.
 */
#include "platform/data/dataset.h"

#include <QScopedValueRollback>
#include <numeric>

#include "platform/core/errors.h"
#include "platform/core/number_text.h"
#include "platform/core/text.h"

namespace torvix {
namespace {

// The first key field that differs decides. Rows equal in the whole key answer false both ways,
// which is what lets a stable sort leave them in their order.
bool comesBefore(const Row& left, const Row& right, const std::vector<int>& keyFields) {
    for (const int field : keyFields) {
        if (const auto order = left[field] <=> right[field]; order != 0)
            return order < 0;
    }
    return false;
}

/// Codes and marks mostly repeat from row to row; in a long list one copy of each saves much memory.
void shareEqualTexts(Row& row, const Row& previous) {
    for (size_t i = 0; i < row.size(); ++i) {
        if (row[i].is<QString>() && previous[i].is<QString>() && row[i] == previous[i])
            row[i] = previous[i];
    }
}

// The field's own position is tried before a search by name. When a result has columns A, A, this
// keeps field 1 on the second one, where the search would stop at the first.
int columnOf(const TField& field, const QList<Column>& columns) {
    if (field.index() < columns.size() && sameName(field.name(), columns[field.index()].name))
        return field.index();
    const auto found = std::ranges::find_if(columns, [&](auto& c) { return sameName(field.name(), c.name); });
    return found == columns.end() ? -1 : int(found - columns.begin());
}

}  // namespace

TDataSet::TDataSet(QObject* owner, const QString& name, std::span<const FieldDef> persistentFields)
    : QObject(owner), hasPersistentFields_(!persistentFields.empty()) {
    setObjectName(name);
    for (const FieldDef& field : persistentFields) {
        fields_.emplace_back(*this, int(fields_.size()), Column{field.name, field.type, field.size},
                             field.label ? field.label : field.name, field.kind);
    }
}

// Opening and closing

void TDataSet::open() {
    if (!active_)
        load(fetch());
}

// A second close changes nothing and sends no signal.
void TDataSet::close() {
    if (std::exchange(active_, false))
        removeAllRows();
}

// Without persistent fields each load destroys and rebuilds the fields, so a pointer from
// `findField` does not outlive it. The old rows go first, because they were laid out for the old
// fields.
void TDataSet::load(ResultSet result) {
    if (!hasPersistentFields_) {
        close();
        fields_.clear();
        for (const Column& column : std::as_const(result.columns))
            fields_.emplace_back(*this, int(fields_.size()), column, column.name, FieldKind::Data);
    }
    // Comes before the rows are replaced: with persistent fields, a throw here leaves an open
    // dataset as it was.
    conform(result);

    rows_ = std::move(result.rows);
    draft_.reset();
    // Has to be set before `first`, which raises in a closed dataset.
    active_ = true;
    cursor_ = 0;
    sorted_ = indexFieldNames_.isEmpty();
    try {
        applyFilter();
        noteRowsChanged();
        first();
    } catch (...) {
        // A filter on an unknown field or a throwing OnCalcFields ends here, with the new rows
        // dropped again.
        close();
        throw;
    }
}

/// Rewrites each row as one value for each field, of the field's type.
void TDataSet::conform(ResultSet& result) const {
    QVarLengthArray<int, 64> sources;
    for (const TField& field : fields_) {
        const bool calculated = field.kind() == FieldKind::Calculated;
        sources << (calculated ? -1 : columnOf(field, result.columns));
        // The -1 of a calculated field makes its cells start as null, for OnCalcFields to fill.
        // For other kinds a missing column raises.
        if (sources.back() < 0 && !calculated)
            throw DatabaseError(u"%1: no se encontró el campo '%2'"_s.arg(objectName(), field.name()));
    }
    const Row* previous = nullptr;
    for (Row& row : result.rows) {
        Row values;
        values.reserve(fields_.size());
        for (const TField& field : fields_) {
            const int source = sources[field.index()];
            values.push_back(source < 0 ? Null : field.fromStorage(std::move(row[source])));
        }
        row = std::move(values);
        if (previous)
            shareEqualTexts(row, *previous);
        previous = &row;
    }
}

void TDataSet::applyFilter() {
    if (filter_.isEmpty())
        return;
    // With "A > 0", the part before the sign names the field and the rest gives the limit: a row
    // whose A is 0 goes, one with 1 stays.
    const int tested = field(trim(filter_.section('>', 0, 0))).index();
    const Variant limit = parseInteger(filter_.section('>', 1));
    std::erase_if(rows_, [&](const Row& row) { return !(row[tested] > limit); });
}

void TDataSet::removeAllRows() {
    // A fresh vector gives the memory back, which `clear` would keep as capacity.
    rows_ = std::vector<Row>();
    draft_.reset();
    cursor_ = 0;
    eof_ = true;
    noteRowsChanged();
}

void TDataSet::requireActive() const {
    if (!active_)
        throw DatabaseError(u"%1: el conjunto de datos está cerrado"_s.arg(objectName()));
}

void TDataSet::requireDraft() const {
    if (!draft_)
        throw DatabaseError(u"%1: el conjunto de datos no está en modo de edición"_s.arg(objectName()));
}

// Moving

void TDataSet::first() {
    sortIfNeeded();
    moveTo(0);
}

void TDataSet::next() {
    // A pending sort takes the cursor along with its record, so the next position can only be
    // worked out afterwards.
    sortIfNeeded();
    moveTo(cursor_ + 1);
}

void TDataSet::last() {
    sortIfNeeded();
    // An empty dataset asks for position 0, not -1, and `moveTo` takes that as the end.
    moveTo(std::max(recordCount() - 1, 0));
}

void TDataSet::moveTo(int position) {
    requireActive();
    if (draft_)
        throw DatabaseError(u"%1: hay un registro sin grabar"_s.arg(objectName()));
    // With three records, `next` from position 2 asks for 3: eof is set, the cursor stays on 2 and
    // no signal is sent.
    eof_ = position >= recordCount();
    if (eof_)
        return;
    cursor_ = position;
    calculate(rows_[cursor_]);
    if (controlsDisabled_ == 0)
        Q_EMIT dataChanged();
}

Row TDataSet::recordAt(int position) {
    // A closed dataset holds no rows, so every position raises there too.
    if (position < 0 || position >= recordCount())
        throw IndexError(position);
    Row row = orderedRows()[position];
    calculate(row);
    return row;
}

void TDataSet::calculate(Row& row) {
    if (!OnCalcFields)
        return;
    // While this points at the row, the fields read and write that row. The earlier pointer comes
    // back even if the handler throws.
    const QScopedValueRollback<Row*> visit(calculating_, &row);
    OnCalcFields(*this);
}

// Ordering and searching

void TDataSet::setIndexFieldNames(const QString& fieldNames) {
    indexFieldNames_ = fieldNames;
    sorted_ = fieldNames.isEmpty();
}

const std::vector<Row>& TDataSet::orderedRows() {
    requireActive();
    sortIfNeeded();
    return rows_;
}

// Posting only marks the order as stale, so filling a dataset costs one sort and not one a row.
void TDataSet::sortIfNeeded() {
    if (sorted_ || rows_.empty())
        return;
    const std::vector<int> key = indexesOf(indexFieldNames_);
    // Moving a row keeps its buffer, so the buffer's address still finds the current record after
    // the sort.
    const Variant* current = rows_[cursor_].data();
    std::ranges::stable_sort(rows_, [&](const Row& a, const Row& b) { return comesBefore(a, b, key); });
    cursor_ =
        int(std::ranges::find_if(rows_, [&](Row& row) { return row.data() == current; }) - rows_.begin());
    // The index holds positions, and the rows have just changed theirs.
    searchIndex_.reset();
    sorted_ = true;
}

bool TDataSet::Locate(const QString& keyFields, VariantArray values) {
    const std::vector<Row>& rows = orderedRows();
    // Repeated searches on the same key share one sort, and each then costs only a binary search.
    if (!searchIndex_ || searchIndex_->fieldNames != keyFields) {
        SearchIndex index{keyFields, indexesOf(keyFields), std::vector<int>(rows.size())};
        std::iota(index.positions.begin(), index.positions.end(), 0);
        // Stable, so that among equal keys the earliest record comes first and is the one found.
        std::ranges::stable_sort(index.positions,
                                 [&](int a, int b) { return comesBefore(rows[a], rows[b], index.fields); });
        searchIndex_ = std::move(index);
    }
    const auto& [names, key, positions] = *searchIndex_;
    if (values.size() != key.size())
        throw IndexError(std::ssize(values));

    // A row of full width with only the key filled in, so that it can be compared like a stored
    // one.
    Row wanted(fields_.size());
    for (size_t i = 0; i < key.size(); ++i) {
        if (!values[i].hasValue())
            return false;
        wanted[key[i]] = fields_[key[i]].isText() ? values[i].toText() : std::move(values[i]);
    }
    // Finds the first position that is not before the wanted key. In 10, 20, 20, 30 a search for
    // 20 stops at the first 20; one for 25 stops at 30, which the equality test below rejects.
    const auto found = std::ranges::partition_point(
        positions, [&](int position) { return comesBefore(rows[position], wanted, searchIndex_->fields); });
    if (found == positions.end() ||
        std::ranges::any_of(key, [&](int f) { return rows[*found][f] != wanted[f]; }))
        return false;
    moveTo(*found);
    return true;
}

// Fields

TField* TDataSet::findField(QAnyStringView name) {
    for (TField& field : fields_) {
        if (sameName(field.name(), name))
            return &field;
    }
    return nullptr;
}

TField& TDataSet::field(QAnyStringView name) {
    if (TField* found = findField(name))
        return *found;
    throw DatabaseError(u"%1: no se encontró el campo '%2'"_s.arg(objectName(), name.toString()));
}

std::vector<int> TDataSet::indexesOf(const QString& fieldNames) {
    std::vector<int> indexes;
    for (const QString& name : fieldNames.split(';'))
        indexes.push_back(field(name).index());
    return indexes;
}

const Variant& TDataSet::cell(int index) const {
    static const Variant kNull = Null;
    requireActive();
    // Comes before the draft, because `recordAt` can calculate another record while a new one is
    // being filled in.
    if (calculating_)
        return (*calculating_)[index];
    if (draft_)
        return (*draft_)[index];
    return rows_.empty() ? kNull : rows_[cursor_][index];
}

Variant& TDataSet::writableCell(int index) {
    if (calculating_)
        return (*calculating_)[index];
    // Outside a calculation only the draft can be written; records already posted cannot.
    requireDraft();
    return (*draft_)[index];
}

// Editing

void TDataSet::append() {
    requireActive();
    // Replaces a draft that was still open, whose values are lost.
    draft_.emplace(fields_.size(), Null);
}

void TDataSet::post() {
    requireDraft();
    // The fields read from the draft here. A missing value raises before anything changes, so the
    // draft remains to be completed.
    for (const TField& field : fields_) {
        if (field.kind() == FieldKind::Required && field.isNull())
            throw DatabaseError(u"El campo '%1' debe tener un valor"_s.arg(field.name()));
    }
    afterAppend(*draft_);
    // Taken before the row is added, this is the index that the new row gets.
    cursor_ = recordCount();
    rows_.push_back(std::move(*draft_));
    draft_.reset();
    eof_ = false;
    sorted_ = indexFieldNames_.isEmpty();
    noteRowsChanged();
}

// Telling the controls

void TDataSet::noteRowsChanged() {
    searchIndex_.reset();
    changedWhileDisabled_ = controlsDisabled_ > 0;
    if (changedWhileDisabled_)
        return;
    Q_EMIT rowsChanged();
    Q_EMIT dataChanged();
}

void TDataSet::enableControls() {
    // Calls nest: going from 2 to 1 does nothing. At 0, `noteRowsChanged` sends the signals and
    // clears the flag.
    if (--controlsDisabled_ == 0 && changedWhileDisabled_)
        noteRowsChanged();
}

}  // namespace torvix
