/*
 * Checks that decodePicture gives either the whole picture or none, whatever damage the file has.
 * Sound files come from Qt's own writers or are put together byte by byte, then compared with Qt's
 * decoder at full length and at every shorter length. Files that are closed properly but leave
 * pixels out are drawn as letters and compared row by row.
 */
#include "platform/reporting/picture.h"

#include <QBuffer>
#include <QDataStream>

#include "tests/support/helpers.h"

namespace torvix {
namespace {

/// Red, 4 by 4, with a blue corner.
const QByteArray kGif = QByteArray::fromHex(
    "47494638396104000400f00000ff00000000ff21f90400000000002c00000000040004000002040c8ea905003b");

// Draws a 24 by 16 picture whose colours change with column, row and pixel count, so that lost or
// shifted data shows up as a difference. The pixel format is converted before saving, which lets
// one drawing give bitmaps of several depths.
QByteArray saved(const char* format, QImage::Format pixels = QImage::Format_RGB32) {
    QImage image(24, 16, QImage::Format_RGB32);
    for (int i = 0; i < 24 * 16; ++i)
        image.setPixel(i % 24, i / 24, qRgb(i % 24 * 10, i / 24 * 16, i * 37));
    QBuffer file;
    EXPECT_TRUE(image.convertToFormat(pixels).save(&file, format)) << format;
    return file.data();
}

QByteArray littleEndian(std::initializer_list<qint32> numbers) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // QDataStream writes big-endian numbers unless told otherwise, while bitmaps and icons store
    // theirs little-endian.
    out.setByteOrder(QDataStream::LittleEndian);
    for (const qint32 number : numbers)
        out << number;
    return bytes;
}

// The order matters: the values 0, 1 and 2 are written straight into the header as the bitmap
// format's own compression codes.
enum Compression { kPlain, kRle8, kRle4 };

/// The header of a bitmap 4 pixels wide, and a palette of red and blue.
QByteArray bitmapHeader(int height, int bits, Compression compression, int colours = 2) {
    // Two 16-bit fields, the plane count and the bits per pixel, share one number: for 8 bits, 1 |
    // 8 << 16 is written as 01 00 08 00. The 40 is the header's own length, and the last two
    // numbers are the palette, making 48 bytes in all.
    return littleEndian(
        {40, 4, height, 1 | bits << 16, compression, 0, 0, 0, colours, 0, 0xFF0000, 0x0000FF});
}

/// Its size field matches, however few the pixels.
QByteArray bmp(int height, Compression compression, const char* hexPixels) {
    const QByteArray body =
        bitmapHeader(height, compression == kRle4 ? 4 : 8, compression) + QByteArray::fromHex(hexPixels);
    // "BM" and three numbers make a file header of 14 bytes. With the 48 bytes of bitmapHeader in
    // front of them, the pixels start at 62.
    return "BM" + littleEndian({14 + int(body.size()), 0, 62}) + body;
}

/// One row of pixels, and its mask.
QByteArray icon(int colours) {
    // The height passed on is 2 for a single row, because an icon's bitmap counts the mask as
    // well.
    return QByteArray::fromHex("0000 0100 0100 04010200 0100 0800 38000000 16000000") +
           bitmapHeader(2, 8, kPlain, colours) + QByteArray::fromHex("00010001 00000000");
}

/// Each row from the top, in the letters r(ed), b(lue), w(hite) and ? for any other colour.
QString rowsOf(const QImage& image) {
    const QHash<QRgb, char> letters = {{0xFFFF0000, 'r'}, {0xFF0000FF, 'b'}, {0xFFFFFFFF, 'w'}};
    // A null picture has height 0, so the result is an empty text, which the tests read as "no
    // picture".
    QStringList rows(image.height());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            rows[y] += letters.value(image.pixel(x, y), '?');
    }
    return rows.join(' ');
}

TEST(Picture, ASoundFileIsUnchangedAndNoPartOfItGivesAnotherPicture) {
    const QByteArray files[] = {saved("bmp"),
                                saved("bmp", QImage::Format_Indexed8),
                                saved("bmp", QImage::Format_Mono),
                                bmp(-2, kPlain, "00010001 01010101"),
                                bmp(2, kRle8, "0401 0000 0004 00010001 0001"),
                                bmp(2, kRle4, "0401 0000 0004 0110 0001"),
                                saved("jpeg"),
                                saved("png", QImage::Format_Mono),
                                saved("ppm"),
                                saved("xbm"),
                                icon(2),
                                kGif};
    for (const QByteArray& file : files) {
        SCOPED_TRACE(&file - files);
        const QImage whole = QImage::fromData(file);
        ASSERT_FALSE(whole.isNull());
        EXPECT_TRUE(decodePicture(file) == whole);
        // Each cut length must give no picture or exactly the whole one, so a partly filled
        // picture is never accepted. A whole one is allowed because the last bytes of some formats
        // carry no pixels.
        for (qsizetype length = 0; length < file.size(); ++length) {
            const QImage part = decodePicture(file.first(length));
            ASSERT_TRUE(part.isNull() || part == whole) << "cut at " << length;
        }
    }
}

TEST(Picture, SkippedPixelsAreWhiteAndDisguisedDamageGivesNoPicture) {
    const QByteArray jpeg = saved("jpeg");
    // Empty rows mean that no picture may come out. Bitmap rows run from the bottom unless the
    // height is negative: in the first case two reds and an end of line give the bottom row
    // "rrww", one blue gives "bwww", and the end of the bitmap leaves the top row white. The GIF
    // is cut 11 bytes from its comma, just after the image descriptor and the code size byte, and
    // given a short pixel stream of its own.
    const struct {
        const char* what;
        QByteArray file;
        const char* rows;
    } cases[] = {
        {"a line and the bitmap closed early", bmp(3, kRle8, "0200 0000 0101 0001"), "wwww bwww rrww"},
        {"a jump", bmp(2, kRle8, "0100 00020201 0101 0001"), "wwwb rwww"},
        {"a jump, top row first", bmp(-2, kRle8, "0100 00020201 0101 0001"), "rwww wwwb"},
        {"four bits a pixel", bmp(2, kRle4, "0301 0001"), "wwww rbrw"},
        {"a GIF closed after its first pixel",
         kGif.first(kGif.indexOf(',') + 11) + QByteArray::fromHex("01 0c 00 3b"), "bwww wwww wwww wwww"},
        {"a row missing", bmp(2, kPlain, "00010001"), ""},
        {"runs that just stop", bmp(2, kRle8, "0401 0000"), ""},
        {"a JPEG cut and closed", jpeg.chopped(40) + "\xFF\xD9", ""},
        {"an icon with a negative count of colours", icon(-1), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rowsOf(decodePicture(c.file)), c.rows) << c.what;
}

}  // namespace
}  // namespace torvix
