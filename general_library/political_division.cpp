#include "general_library/dtm_gn_libre.h"
#include "platform/core/errors.h"

namespace torvix {
namespace {

QString nameIn(TDataSet& list, const QString& keyFields, const VariantArray& codes, const char* nameField) {
    return list.Locate(keyFields, codes) ? list.field(nameField).asString() : "NO EXISTE";
}

}  // namespace

void TDtmGnLibre::LocalQuerys(TCustomRemoteServer& DComConnection, const Variant& Pais, const Variant& Dpto,
                              const Variant& Mpio, const Variant& Loca, QString& NomPais, QString& NomDpto,
                              QString& NomMpio, QString& NomLoca) {
    for (SClientDataSet* list : {&QryPais, &QryDpto, &QryMpio, &QryLoca}) {
        if (list->isActive())
            continue;
        list->RemoteServer = &DComConnection;
        list->ProviderName = "DtsPTemporal";
        list->open();
    }
    NomPais = nameIn(QryPais, "cod_pais", {Pais}, "nom_pais");
    NomDpto = nameIn(QryDpto, "cod_pais;cod_dpto", {Pais, Dpto}, "nom_mpio");
    NomMpio = nameIn(QryMpio, "cod_pais;cod_dpto;cod_mpio", {Pais, Dpto, Mpio}, "nom_mpio");
    NomLoca.clear();
    if (!Loca.isNull() && Loca != 0)
        NomLoca =
            nameIn(QryLoca, "cod_pais;cod_dpto;cod_mpio;cod_loca", {Pais, Dpto, Mpio, Loca}, "nom_mpio");
}

void TDtmGnLibre::DiviPol(TCustomRemoteServer& connection, TDataSet& dataSet, VariantArray values,
                          const QStringList& fieldNames) const {
    std::ranges::replace_if(values, &Variant::isNull, Variant(0));
    Variant request = std::move(values);
    Variant answer = VariantArray();
    QString message;
    if (connection.appServer().call("DiviPol", request, answer, message) != 0)
        throw Error(message);
    for (qsizetype i = 0; i < fieldNames.size(); ++i)
        dataSet.field(fieldNames[i]).setValue(answer.at(i).toText());
}

}  // namespace torvix
