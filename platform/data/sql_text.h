#pragma once

#include <QStringList>

namespace torvix {

struct PositionalSql {
    QString text;       ///< with "?" in place of each parameter
    QStringList names;  ///< one for each "?"
};

/// Finds the `:name` parameters, passing over quoted texts, comments and `::` casts. Line
/// comments are dropped, since Qt would look for parameters and quotes in them.
PositionalSql toPositional(const QString& sql);

/// Keeps the content of each `{IF driver}...{fi}` block that names `driver` and drops the others.
QString expandConditionals(const QString& sql, const QString& driver);

/// A text parameter that is joined or compared and may be long, with conditionals for `expandConditionals`.
/// From 127 characters on it reaches SQL Server as `ntext`, which can be neither unless it is cast.
QString longTextParameter(const QString& name);

/// The lines as one text, each followed by a line break.
QString joinLines(const QStringList& lines);

}  // namespace torvix
