#include "platform/reporting/picture.h"

#include <QImageReader>
#include <QScopeGuard>
#include <QtEndian>

namespace torvix {
namespace {

/// A file in memory that notes when it is asked for more than it has.
class WatchedFile : public QIODevice {
public:
    explicit WatchedFile(const QByteArray& bytes) : bytes_(bytes) { open(ReadOnly | Unbuffered); }

    qint64 size() const override { return bytes_.size(); }

    bool gaveTooLittle = false;
    bool gaveNothing = false;

private:
    qint64 readData(char* data, qint64 wanted) override {
        const QByteArray part = bytes_.mid(pos(), wanted);
        std::ranges::copy(part, data);
        gaveTooLittle |= part.size() < wanted;
        gaveNothing |= part.isEmpty() && wanted > 0;
        return part.size();
    }
    qint64 writeData(const char*, qint64) override { return -1; }

    const QByteArray bytes_;
};

/// Several of Qt's decoders report success when their data run out; the others refuse by themselves.
bool ranOut(const QByteArray& format, const WatchedFile& file) {
    if (format == "bmp")  // it asks for exactly what it needs, these others for a block at a time
        return file.gaveTooLittle;
    return (format == "jpeg" || format == "gif" || format == "xbm") && file.gaveNothing;
}

/// The icon decoder brings its own, unfilled canvas, and leaves most of it unwritten when the bitmap's
/// count of colours is negative.
bool isIconWithNegativePalette(const QByteArray& format, const QByteArray& bytes) {
    constexpr qint64 kOffsetOfFirstBitmap = 18, kColourCountInBitmap = 32;
    const auto numberAt = [&](qint64 at) {
        return at >= 0 && at + 4 <= bytes.size() ? qFromLittleEndian<qint32>(bytes.constData() + at) : -1;
    };
    if (format != "ico" && format != "cur")
        return false;
    const qint64 bitmap = numberAt(kOffsetOfFirstBitmap);
    return bytes.mid(bitmap, 4) != "\x89PNG" && numberAt(bitmap + kColourCountInBitmap) < 0;
}

/// Decodes into `canvas`, provided that it has the picture's size and format. Null if that fails.
QImage decode(const QByteArray& bytes, QImage canvas = {}) {
    // A JPEG that was cut and then closed properly is finished in grey. Only a warning tells of it.
    static thread_local bool endedEarly;
    endedEarly = false;
    const QtMessageHandler usualHandler =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& warning) {
            endedEarly |= warning.contains(u"premature end");
        });
    const auto restore = qScopeGuard([usualHandler] { qInstallMessageHandler(usualHandler); });

    WatchedFile file(bytes);
    QImageReader reader(&file);
    const QByteArray format = reader.format();
    if (isIconWithNegativePalette(format, bytes))
        return {};
    file.gaveTooLittle = file.gaveNothing = false;  // telling the format may look past a small file's end
    return reader.read(&canvas) && !ranOut(format, file) && !endedEarly ? canvas : QImage();
}

QImage canvasLike(const QImage& picture, uchar filling) {
    QImage canvas(picture.size(), picture.format());
    std::fill_n(canvas.bits(), canvas.sizeInBytes(), filling);
    return canvas;
}

/// Whether the decoder wrote this pixel, judging by its work on two canvases that were filled differently.
bool wasWritten(const QImage& onZeros, const QImage& onOnes, int x, int y) {
    if (onZeros.colorCount() > 0)
        return onZeros.pixelIndex(x, y) == onOnes.pixelIndex(x, y);
    // The GIF decoder brings its own canvas of zeros, which would print black. A written pixel is opaque.
    if (onZeros.format() == QImage::Format_RGB32 &&
        qAlpha(reinterpret_cast<const QRgb*>(onZeros.constScanLine(y))[x]) == 0)
        return false;
    return onZeros.pixel(x, y) == onOnes.pixel(x, y);
}

}  // namespace

QImage decodePicture(const QByteArray& file) {
    // Never painted: it only tells size and format, which QImageReader does not always foretell rightly.
    const QImage trial = decode(file);
    if (trial.isNull())
        return {};
    const QImage onZeros = decode(file, canvasLike(trial, 0x00));
    const QImage onOnes = decode(file, canvasLike(trial, 0xFF));
    if (onZeros.size() != trial.size() || onOnes.size() != trial.size())
        return {};

    QImage picture = onZeros;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (!wasWritten(onZeros, onOnes, x, y)) {
                picture.convertTo(QImage::Format_ARGB32);  // a palette may have no white
                picture.setPixelColor(x, y, Qt::white);
            }
        }
    }
    return picture;
}

}  // namespace torvix
