#pragma once

#include <QObject>

namespace torvix {

/// A named owner of components that have no window.
class TDataModule : public QObject {
public:
    explicit TDataModule(const QString& name) { setObjectName(name); }
};

}  // namespace torvix
