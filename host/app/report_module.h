#pragma once

#include <QLibrary>

#include "platform/ui/application.h"

namespace torvix {

/// The report module, found beside the host program and used through its entry points alone.
class ReportModule {
public:
    /// Raises when the file cannot be loaded.
    ReportModule();
    ~ReportModule();

    /// Returns the report form, which belongs to the module.
    QWidget& load(QWidget& taskWindow);
    void resize(QSize size);
    void unload();

private:
    template <class Function>
    Function* entryPoint(const char* name);

    QLibrary library_;
};

}  // namespace torvix
