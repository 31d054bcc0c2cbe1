/*
 * Gives the session globals their single storage; until they are assigned, the texts are empty,
 * the handle is 0 and gSlParams is null.
 */
#include "host/packages/upararep.h"

namespace torvix {

QString gStCodiUsua, gStDriver;
bool gBoUsuaAudi = false;

WindowHandle gHandleTareas = 0;
QString gStProtocolo, gStAliasCnx, gStParSrv, gStParUsu, gStParPas, gStParEmp, gStParHpv;
std::shared_ptr<QStringList> gSlParams;
QString gStVersionCliente, gStFechaCliente;

QString gStServerGUID, gStServerName, gStServerGUIDNet, gStServerNameNet, gStPublicKeyToken;

QString gStNombProg;

}  // namespace torvix
