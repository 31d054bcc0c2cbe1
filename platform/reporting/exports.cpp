/*
 * Writes a prepared report to disk as one PDF or as a JPEG for each page. Both build a file's
 * bytes fully in memory before `replaceFile` puts them at the path, so a failure while generating
 * one leaves the existing file alone. The PDF gets its document information appended after the
 * writer has finished, as that step needs the completed trailer.
 */
#include "platform/reporting/exports.h"

#include <QBuffer>
#include <QDateTime>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>

#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/reporting/prepared_report.h"
#include "platform/reporting/printing.h"
#include "platform/reporting/progress_window.h"

namespace torvix {
namespace {

// Gives a PDF hexadecimal string in big-endian UTF-16 after its byte order mark. `Añ` becomes
// `<FEFF004100f1>`, and brackets or backslashes need no escaping.
QString pdfText(const QString& text) {
    QString hex = "<FEFF";
    for (const QChar c : text)
        hex += u"%1"_s.arg(int(c.unicode()), 4, 16, QChar('0'));
    return hex + '>';
}

/// QPdfWriter can set neither author nor subject, so they go into an incremental update: a new
/// version of the information object, with its own cross-reference section.
void describeDocument(QByteArray& pdf, const QString& entries) {
    // Latin-1 maps each byte to one character and back, so binary data in the trailer survives.
    // Without a trailer the match fails and the error below is raised.
    const QString trailer =
        QString::fromLatin1(pdf.sliced(std::max<qsizetype>(pdf.lastIndexOf("trailer"), 0)));
    // Captures the trailer's entries, the number of the information object and the offset of the
    // previous cross-reference section.
    const auto parts =
        QRegularExpression(R"(<<([\s\S]*/Info (\d+) 0 R[\s\S]*)>>\s*startxref\s+(\d+))").match(trailer);
    if (!parts.hasMatch())
        throw Error("No se pudo generar el documento PDF.");
    const QString object = parts.captured(2);

    // Taken before the object is appended, so it is the object's own offset. The table needs ten
    // digits: 48213 becomes 0000048213.
    const QString objectOffset = QString::number(pdf.size()).rightJustified(10, '0');
    pdf += u"%1 0 obj\n<<%2>>\nendobj\n"_s.arg(object, entries).toLatin1();
    // The size is read before this append and so gives the offset of the new section. `/Prev`
    // links to the old one, which still locates the other objects.
    pdf +=
        u"xref\n0 1\n0000000000 65535 f \n%1 1\n%2 00000 n \ntrailer\n<<%3/Prev %4\n>>\nstartxref\n%5\n%%EOF\n"_s
            .arg(object, objectOffset, parts.captured(1), parts.captured(3), QString::number(pdf.size()))
            .toLatin1();
}

QByteArray jpegOf(const PreparedReport& report, int page) {
    constexpr double kPixelsPerMillimetre = 200 / 25.4;
    constexpr int kQuality = 90;
    // An A4 sheet of 210 by 297 mm gives 1654 by 2339 pixels. A new image holds undefined pixels,
    // hence the white fill.
    QImage image((report.sheetSize() * kPixelsPerMillimetre).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    report.paintPage(painter, page, kPixelsPerMillimetre);
    painter.end();
    image.setDotsPerMeterX(qRound(kPixelsPerMillimetre * 1000));
    image.setDotsPerMeterY(image.dotsPerMeterX());

    QBuffer jpeg;
    if (!image.save(&jpeg, "JPEG", kQuality))
        throw Error("No se pudo generar la imagen JPEG.");
    return jpeg.data();
}

// `list.jpg` with number 2 gives `list.2.jpg`, and `list` gives `list.2`.
QString numbered(const QString& path, int number) {
    const QString suffix = QFileInfo(path).suffix();
    return suffix.isEmpty() ? path + '.' + QString::number(number)
                            : path.chopped(suffix.size()) + QString::number(number) + '.' + suffix;
}

}  // namespace

void TfrxPDFExport::write(const PreparedReport& report, const QString& path) const {
    // Written in memory first: QPdfWriter would not notice a full disk.
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        // Declared after the buffer, the writer is destroyed before it. The block ends both before
        // `pdf` is read and extended.
        QPdfWriter writer(&buffer);
        writer.setResolution(720);
        writer.setPageLayout({report.sheet().pageSize(), report.sheet().orientation(), {}});
        paintAllPages(report, writer, "Exportando el reporte ...");
    }
    describeDocument(pdf, u"/Title %1 /Author %2 /Subject %3 /CreationDate (D:%4Z)"_s.arg(
                              pdfText(report.title()), pdfText(Author), pdfText(Subject),
                              QDateTime::currentDateTimeUtc().toString("yyyyMMddHHmmss")));
    replaceFile(path, pdf);
}

void TfrxJPEGExport::write(const PreparedReport& report, const QString& path) const {
    ProgressWindow progress("Exportando el reporte ...", report.pageCount());
    // Each page replaces its file at once, so after a failure the pages already written remain.
    for (int page = 0; page < report.pageCount(); ++page) {
        replaceFile(report.pageCount() == 1 ? path : numbered(path, page + 1), jpegOf(report, page));
        progress.step();
    }
}

}  // namespace torvix
