#pragma once

#include <QPointer>

#include "platform/data/dataset.h"

namespace torvix {

/// What data-aware controls listen to, so that a form can give them their dataset later.
class TDataSource : public QObject {
    Q_OBJECT

public:
    TDataSource(QObject* owner, const QString& name);

    TDataSet* dataSet() const { return dataSet_; }
    void setDataSet(TDataSet* dataSet);

Q_SIGNALS:
    void rowsChanged();
    void dataChanged();

private:
    QPointer<TDataSet> dataSet_;
};

}  // namespace torvix
