#pragma once

#include "platform/data/connection.h"
#include "platform/data/remote_server.h"

namespace torvix {

/// The payroll application server. It runs in the host's process, on a connection of its own.
class ApplicationServer : public AppServer {
public:
    static constexpr const char* kProgId = "QBelvoro.QBelvoroDmr";

    explicit ApplicationServer(const ConnectionParams& database);

    ResultSet fetch(const QString& provider, const QString& commandText, const TParams& params) override;

    /// Both methods answer 0, or 1 with the reason in `message`.
    /// - "EjecutarSQL": `in` is a statement followed by the values of its parameters.
    /// - "DiviPol": `in` is the codes of a country and, if wanted, its department, municipality and
    ///   locality; `out` receives their names, empty for a code of 0 and "NO EXISTE" for an unknown one.
    Variant call(const QString& method, Variant& in, Variant& out, QString& message) override;

private:
    Variant EjecutarSQL(const VariantArray& request);
    Variant DiviPol(const VariantArray& codes);

    TADConnection database_;
};

}  // namespace torvix
