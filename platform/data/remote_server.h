#pragma once

#include <QObject>

#include "platform/data/params.h"

namespace torvix {

/// What a client may ask of an application server. An unknown provider or method raises.
class AppServer {
public:
    virtual ~AppServer() = default;

    virtual ResultSet fetch(const QString& provider, const QString& commandText, const TParams& params) = 0;
    virtual Variant call(const QString& method, Variant& in, Variant& out, QString& message) = 0;
};

/// A connection to an application server.
class TCustomRemoteServer : public QObject {
public:
    using QObject::QObject;

    /// Raises when the server cannot be reached.
    virtual AppServer& appServer() = 0;
};

}  // namespace torvix
