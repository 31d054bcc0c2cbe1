#pragma once

#include "platform/core/wide_string.h"
#include "platform/ui/application.h"

// All that the module exports. An error reaches the host as a torvix::Error. All but the identity
// entry points must be called on the host's user-interface thread.

extern "C" {

/// Creates the report form and returns its handle. The caller keeps its texts; a null one is empty.
/// `versionAndDate` is the client's version and date, joined by ";". Raises if already loaded, and a
/// load that failed must be unloaded too.
torvix::WindowHandle QOpLoadDll(torvix::WindowHandle taskWindow, torvix::BSTR protocol, torvix::BSTR alias,
                                torvix::BSTR server, torvix::BSTR user, torvix::BSTR password,
                                torvix::BSTR company, torvix::BSTR parameters, torvix::BSTR versionAndDate);
/// The same with zero-terminated texts.
torvix::WindowHandle QOpLoadDllW(torvix::WindowHandle taskWindow, const char16_t* protocol,
                                 const char16_t* alias, const char16_t* server, const char16_t* user,
                                 const char16_t* password, const char16_t* company,
                                 const char16_t* parameters, const char16_t* versionAndDate);
/// Frees whatever is loaded. Raises during a run, which the host must wait for.
void QOpUnLoadDll();

// The .NET application server's identity. These free the text that `result` held, and put a new one
// there for the caller to free.
void getServerGuidNet(torvix::BSTR* result);
void getServerNameNet(torvix::BSTR* result);
void getServerPublicT(torvix::BSTR* result);

// The same as constants of the module, not to be freed or changed.
void getServerGuidNetW(const char16_t** result);
void getServerNameNetW(const char16_t** result);
void getServerPublicTW(const char16_t** result);

// With nothing loaded these do nothing.
void CambiarAltura(qint32 height);
void CambiarTamano(qint32 width, qint32 height);
/// Raises unless both texts are integers.
void CambiarTamanoW(const QString& width, const QString& height);
}
