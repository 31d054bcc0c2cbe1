#pragma once

#include <QString>
#include <exception>
#include <string>

namespace torvix {

/// A failure whose message is fit to be shown to the user.
class Error : public std::exception {
public:
    explicit Error(const QString& message) : message_(message.toStdString()) {}

    const char* what() const noexcept override { return message_.c_str(); }
    QString message() const { return QString::fromStdString(message_); }
    void prefixMessage(const QString& prefix) { message_.insert(0, prefix.toStdString()); }

private:
    std::string message_;
};

/// A text that is no number or date, or parts that make no date or time.
struct ConversionError : Error {
    using Error::Error;
};

/// A variant that cannot be taken as the wanted kind.
struct VariantError : Error {
    using Error::Error;
};

/// An object that is not of the wanted class.
struct CastError : Error {
    using Error::Error;
};

struct IndexError : Error {
    explicit IndexError(qsizetype index) : Error(QString("Índice fuera de rango (%1)").arg(index)) {}
};

struct IoError : Error {
    using Error::Error;
};

/// A refused statement, or a dataset used in a state that does not allow it.
struct DatabaseError : Error {
    using Error::Error;
};

/// The database cannot be reached, whatever the statement.
struct ConnectionError : DatabaseError {
    using DatabaseError::DatabaseError;
};

}  // namespace torvix
