/*
 * Relays the change signals of whichever dataset is attached, so that listeners stay connected
 * while it is swapped; each swap, even to null, announces both changes at once.
 */
#include "platform/data/data_source.h"

namespace torvix {

TDataSource::TDataSource(QObject* owner, const QString& name) : QObject(owner) {
    setObjectName(name);
}

void TDataSource::setDataSet(TDataSet* dataSet) {
    if (dataSet_)
        dataSet_->disconnect(this);
    dataSet_ = dataSet;
    if (dataSet) {
        connect(dataSet, &TDataSet::rowsChanged, this, &TDataSource::rowsChanged);
        connect(dataSet, &TDataSet::dataChanged, this, &TDataSource::dataChanged);
    }
    Q_EMIT rowsChanged();
    Q_EMIT dataChanged();
}

}  // namespace torvix
