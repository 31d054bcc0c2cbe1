#pragma once

#include <QString>

namespace torvix {

class PreparedReport;

/// A file format that the preview offers. An export shows its progress, replaces an existing file
/// without asking, and on failure raises and leaves that file whole.
class ExportFormat {
public:
    virtual ~ExportFormat() = default;

    virtual QString description() const = 0;
    virtual QString extension() const = 0;
    virtual void write(const PreparedReport& report, const QString& path) const = 0;
};

/// Searchable text in embedded fonts, pictures without loss, no outline and no restrictions.
class TfrxPDFExport : public ExportFormat {
public:
    QString Author;
    QString Subject;

    QString description() const override { return "Documento PDF"; }
    QString extension() const override { return "pdf"; }
    void write(const PreparedReport& report, const QString& path) const override;
};

/// One file for each page: name.jpg for a single page, else name.1.jpg, name.2.jpg and so on.
class TfrxJPEGExport : public ExportFormat {
public:
    QString description() const override { return "Imagen JPEG"; }
    QString extension() const override { return "jpg"; }
    void write(const PreparedReport& report, const QString& path) const override;
};

}  // namespace torvix
