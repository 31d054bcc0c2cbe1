/*
 * Loads the report module's library and calls its functions by name. The constructor loads the
 * library, load() opens the form, and the destructor unloads the module through its own entry
 * point.
 */
#include "host/app/report_module.h"

#include <QCoreApplication>

#include "host/packages/installation.h"
#include "host/packages/upararep.h"
#include "platform/core/date_text.h"
#include "platform/core/errors.h"
#include "platform/ui/handlers.h"
#include "report/entry/entry_points.h"

namespace torvix {

ReportModule::ReportModule() : library_(QCoreApplication::applicationDirPath() + "/CBelvoro.vbzq") {
    if (!library_.load())
        throw Error("No se pudo cargar el módulo: " + library_.errorString());
}

ReportModule::~ReportModule() {
    // An exception leaving a destructor would end the program, and unload() raises if its entry
    // point is not found.
    guarded([this] { unload(); });
}

template <class Function>
Function* ReportModule::entryPoint(const char* name) {
    // The cast is unchecked: Function comes from the declarations in entry_points.h, which must
    // match those the module was built with.
    if (const QFunctionPointer function = library_.resolve(name))
        return reinterpret_cast<Function*>(function);
    throw Error("El módulo no es válido: " + library_.errorString());
}

QWidget& ReportModule::load(QWidget& taskWindow) {
    // Gives a pointer into the string's own buffer, without a copy. Each string passed must
    // therefore outlive the call, as `client` does.
    const auto wide = [](const QString& text) { return reinterpret_cast<const char16_t*>(text.utf16()); };
    const ConnectionParams& database = gInstallation.database;
    const QString client = QCoreApplication::applicationVersion() + ';' + dateText(now());
    // This host has no login, and so no user's password to pass on.
    const WindowHandle form = entryPoint<decltype(QOpLoadDllW)>("QOpLoadDllW")(
        Application.handleOf(taskWindow), u"Local", wide(database.DATABASE), wide(database.SERVER),
        wide(gStCodiUsua), nullptr, nullptr, nullptr, wide(client));
    if (QWidget* window = Application.windowOf(form))
        return *window;
    throw Error("El módulo no devolvió su ventana.");
}

void ReportModule::resize(QSize size) {
    entryPoint<decltype(CambiarTamano)>("CambiarTamano")(size.width(), size.height());
}

void ReportModule::unload() {
    entryPoint<decltype(QOpUnLoadDll)>("QOpUnLoadDll")();
}

}  // namespace torvix
