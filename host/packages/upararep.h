#pragma once

#include <QStringList>
#include <memory>

#include "platform/ui/application.h"

// The logged-in user's connection, shared by the host and the report module that it has loaded.

namespace torvix {

// Set by the host.
extern QString gStCodiUsua;
extern QString gStDriver;
extern bool gBoUsuaAudi;

// Set by the module's load, from its arguments.
extern WindowHandle gHandleTareas;
extern QString gStProtocolo, gStAliasCnx;
extern QString gStParSrv, gStParUsu, gStParPas, gStParEmp;
/// An additional query condition. It is stored, and never run.
extern QString gStParHpv;
extern std::shared_ptr<QStringList> gSlParams;
extern QString gStVersionCliente, gStFechaCliente;

// Set by the module's load: the identity of its application server.
extern QString gStServerGUID, gStServerName;
extern QString gStServerGUIDNet, gStServerNameNet, gStPublicKeyToken;

// Set by the report form.
extern QString gStNombProg;

}  // namespace torvix
