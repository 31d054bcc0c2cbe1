/*
 * Lets a host program load the report window, resize it, ask for the application server's identity
 * and take it all down again. Both load functions gather the host's texts and hand them to load(),
 * which fills the shared globals and then creates two data modules and two forms. DtmBelvoro is
 * set early in that creation and bars a second load, even after one that failed halfway.
 * gFrmReporte is set only once everything exists, and until then the resize calls do nothing.
 */
#include "report/entry/entry_points.h"

#include "general_library/dtm_gn_libre.h"
#include "host/packages/upararep.h"
#include "platform/core/errors.h"
#include "platform/core/number_text.h"
#include "platform/core/responsiveness.h"
#include "platform/core/text.h"
#include "platform/ui/dialog.h"
#include "report/data/dtm_belvoro.h"
#include "report/entry/hpv_parameters.h"
#include "report/forms/frm_belvoro.h"
#include "report/forms/frm_menu.h"
#include "report/forms/server_identity.h"

using namespace torvix;

namespace {

/// The report form, once the whole load has succeeded.
QPointer<TfrmFormaReporte> gFrmReporte;

// Both entry points fill this by position, and since each member is a QString the compiler would
// not notice two of them swapped.
struct LoadTexts {
    QString protocol, alias, server, user, password, company, parameters, versionAndDate;
};

// The forms' creation handlers use both data modules, so those come first.
void CrearFormas() {
    Application.CreateForm(DtmBelvoro);
    Application.CreateForm(DtmGnLibre);
    Application.CreateForm(FrmBelvoro);
    Application.CreateForm(FrmMenu);
    gFrmReporte = FrmBelvoro;
}

WindowHandle load(WindowHandle taskWindow, const LoadTexts& texts) {
    if (DtmBelvoro)
        throw Error("El módulo ya está cargado.");

    Application.Handle = gHandleTareas = taskWindow;
    gStParSrv = texts.server;
    gStParUsu = texts.user;
    gStParPas = texts.password;
    gStParEmp = texts.company;
    gStParHpv = texts.parameters;
    gStAliasCnx = texts.alias;
    // Works on gStParHpv in place, so afterwards the global holds only the condition found in it,
    // or nothing.
    if (!trim(gStParHpv).isEmpty())
        CargarParametrosHpv(gStParHpv);
    gStProtocolo = texts.protocol;
    gStServerGUID = QString::fromUtf16(server_identity::kGuid);
    gStServerName = QString::fromUtf16(server_identity::kName);
    gStServerGUIDNet = QString::fromUtf16(server_identity::kGuidNet);
    gStServerNameNet = QString::fromUtf16(server_identity::kNameNet);
    gStPublicKeyToken = QString::fromUtf16(server_identity::kPublicKeyToken);
    // The first ";" splits the text: "7;x" gives "7" and "x", and "7" alone gives an empty second
    // part. Further semicolons stay in the second part.
    gStVersionCliente = texts.versionAndDate.section(';', 0, 0);
    gStFechaCliente = texts.versionAndDate.section(';', 1);

    CrearFormas();
    return Application.handleOf(*gFrmReporte);
}

// The new text is allocated before the old one is released, so an allocation that raises leaves
// `*result` as it was. The caller must have initialised `*result`, since what it holds is freed.
void deliver(QStringView text, BSTR* result) {
    freeWideString(std::exchange(*result, allocateWideString(text)));
}

}  // namespace

WindowHandle QOpLoadDll(WindowHandle taskWindow, BSTR protocol, BSTR alias, BSTR server, BSTR user,
                        BSTR password, BSTR company, BSTR parameters, BSTR versionAndDate) {
    const auto copy = copyWideString;
    return load(taskWindow, {copy(protocol), copy(alias), copy(server), copy(user), copy(password),
                             copy(company), copy(parameters), copy(versionAndDate)});
}

WindowHandle QOpLoadDllW(WindowHandle taskWindow, const char16_t* protocol, const char16_t* alias,
                         const char16_t* server, const char16_t* user, const char16_t* password,
                         const char16_t* company, const char16_t* parameters,
                         const char16_t* versionAndDate) {
    const auto copy = [](const char16_t* text) { return QStringView(text).toString(); };
    return load(taskWindow, {copy(protocol), copy(alias), copy(server), copy(user), copy(password),
                             copy(company), copy(parameters), copy(versionAndDate)});
}

void QOpUnLoadDll() {
    // Both refusals come before anything is closed or deleted, so after one of them the module is
    // still whole and the host can try again later.
    if (DtmBelvoro && LongJob::isUnderWay())
        throw Error("El módulo no se puede descargar mientras genera un reporte.");
    if (DtmBelvoro && isWaitingForDialog())
        throw Error("El módulo no se puede descargar mientras tiene un diálogo abierto.");
    if (FrmBelvoro)
        FrmBelvoro->close();
    // Each reference clears itself as its object goes.
    delete FrmBelvoro;
    // The forms go before the data modules because FrmBelvoro's data source points into
    // DtmBelvoro. Deleting a null reference does nothing, which lets a partial load be unloaded by
    // the same path.
    delete FrmMenu;
    delete DtmGnLibre;
    delete DtmBelvoro;
}

void getServerGuidNet(BSTR* result) {
    deliver(server_identity::kGuidNet, result);
}

void getServerNameNet(BSTR* result) {
    deliver(server_identity::kNameNet, result);
}

void getServerPublicT(BSTR* result) {
    deliver(server_identity::kPublicKeyToken, result);
}

void getServerGuidNetW(const char16_t** result) {
    *result = server_identity::kGuidNet;
}

void getServerNameNetW(const char16_t** result) {
    *result = server_identity::kNameNet;
}

void getServerPublicTW(const char16_t** result) {
    *result = server_identity::kPublicKeyToken;
}

void CambiarAltura(qint32 height) {
    if (gFrmReporte)
        gFrmReporte->CambiarAltura(height);
}

void CambiarTamano(qint32 width, qint32 height) {
    if (gFrmReporte)
        gFrmReporte->CambiarTamano(width, height);
}

void CambiarTamanoW(const QString& width, const QString& height) {
    if (!gFrmReporte)
        return;
    // Parsed in a statement of its own because C++ does not fix the order in which arguments are
    // evaluated. With two bad texts the width's error is the one raised, and nothing has been
    // resized by then.
    const qint32 newWidth = parseInteger(width);
    CambiarTamano(newWidth, parseInteger(height));
}
