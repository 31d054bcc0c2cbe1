/*
 * Answers dataset requests and two remote methods over one database connection that the object
 * holds. A fetch finds its provider by name in a fixed table, which decides whether the client's
 * statement or a fixed one runs. A call picks its method by name, and both methods bind their
 * values by position before the connection runs the statement. An unknown name is raised as an
 * Error, while an Error inside a known method becomes an answer of 1 with its message.
 */
#include "host/server/application_server.h"

#include "platform/core/errors.h"
#include "platform/core/text.h"

namespace torvix {
namespace {

struct Provider {
    QString name;
    QString ownStatement;  ///< if empty, it runs the one that its client sends
};

// An entry with just a name leaves ownStatement empty, so the client's statement runs. The last
// two disregard the statement that arrives but still take the client's parameters, which have to
// suit the names written here.
const Provider kProviders[] = {
    {"DtsPParco"},
    {"DtsPNmParam"},
    {"DtsPCuent"},
    {"DtsPNmContr"},
    {"DtsPNmAutol"},
    {"DtsPBase"},
    {"DtsPAutol"},
    {"DtsPAutolSn"},
    {"DtsPNmPasso"},
    {"DtsPNmCaaut"},
    {"DtsPTemporal"},
    {"DtsPBiEmple",
     "SELECT NOM_EMPL, APE_EMPL FROM BI_EMPLE WHERE COD_EMPR = :P_COD_EMPR AND COD_EMPL = :P_COD_EMPL"},
    {"DtsPGnDloge",
     "SELECT COD_EMPR, RMT_LOGP, COD_USUA, COD_PROG, FEC_PROC, RMT_ERRO, TXT_ERRO FROM GN_DLOGE "
     "WHERE COD_EMPR = :PSM_COD_EMPR AND RMT_LOGP = :PIN_RMT_LOGP ORDER BY RMT_ERRO"},
};

/// One for each level of the political division; each takes the codes down to its own.
constexpr const char* kDivisionNames[] = {
    "SELECT nom_pais FROM gn_paise WHERE cod_pais = :pais",
    "SELECT nom_mpio FROM gn_divip WHERE cod_pais = :pais AND cod_dpto = :dpto AND cod_mpio = 0",
    "SELECT nom_mpio FROM gn_divip WHERE cod_pais = :pais AND cod_dpto = :dpto AND cod_mpio = :mpio "
    "AND cod_loca = 0",
    "SELECT nom_mpio FROM gn_divip WHERE cod_pais = :pais AND cod_dpto = :dpto AND cod_mpio = :mpio "
    "AND cod_loca = :loca",
};

TParams byPosition(const QString& sql, std::span<const Variant> values) {
    TParams params;
    // Has to come first: the count checked and the slots filled below are those of this statement.
    params.adoptStatement(sql);
    if (params.count() != std::ssize(values)) {
        throw Error(u"La sentencia tiene %1 parámetros y se recibieron %2 valores"_s.arg(params.count())
                        .arg(values.size()));
    }
    for (int i = 0; i < params.count(); ++i)
        params.at(i).value = values[i];
    return params;
}

}  // namespace

ApplicationServer::ApplicationServer(const ConnectionParams& database)
    : database_(nullptr, "DBServer", database) {}

ResultSet ApplicationServer::fetch(const QString& provider, const QString& commandText,
                                   const TParams& params) {
    for (const Provider& known : kProviders) {
        if (sameName(known.name, provider))
            return database_.select(known.ownStatement.isEmpty() ? commandText : known.ownStatement, params);
    }
    throw Error(u"El servidor de aplicaciones no tiene el proveedor '%1'"_s.arg(provider));
}

// An unknown method is raised outside the try, so it does not become an answer of 1. When a known
// one fails, `out` keeps its earlier value, since it is assigned only after the method has
// returned.
Variant ApplicationServer::call(const QString& method, Variant& in, Variant& out, QString& message) {
    const bool runsSql = sameName(method, "EjecutarSQL");
    if (!runsSql && !sameName(method, "DiviPol"))
        throw Error(u"El servidor de aplicaciones no tiene el método '%1'"_s.arg(method));
    try {
        out = runsSql ? EjecutarSQL(in.toArray()) : DiviPol(in.toArray());
        return 0;
    } catch (const Error& error) {
        message = error.message();
        return 1;
    }
}

Variant ApplicationServer::EjecutarSQL(const VariantArray& request) {
    if (request.empty())
        throw Error("No se recibió ninguna sentencia");
    const QString sql = request.front().toText();
    return database_.ExecSQL(sql, byPosition(sql, std::span(request).subspan(1)));
}

Variant ApplicationServer::DiviPol(const VariantArray& codes) {
    if (codes.size() > std::size(kDivisionNames))
        throw Error("La división política tiene cuatro niveles: país, departamento, municipio y localidad");
    VariantArray numbers, names;
    for (const Variant& code : codes) {
        // Chosen before the push, while the size is still the level, 0 for the country. After the
        // push there are as many values as the statement has names: three codes run the first
        // three statements with one, two and three values.
        const char* sql = kDivisionNames[numbers.size()];
        numbers.push_back(code.toInt());
        // A code of 0 runs no query but stays in `numbers`, because the statements of the levels
        // below need its position filled.
        if (numbers.back() == 0) {
            names.push_back("");
            continue;
        }
        const ResultSet found = database_.select(sql, byPosition(sql, numbers));
        names.push_back(found.rows.empty() ? "NO EXISTE" : found.rows.front().front().toText());
    }
    return names;
}

}  // namespace torvix
