/*
 * Streams rows into an XML packet and back. One table of types serves both ways: writing looks up
 * the field type, reading the names found in the packet. Columns must come before rows, because a
 * row's attributes are matched to columns by name and converted by the column's type. Errors met
 * while reading stay in the XML reader, which then stops, and `readDataPacket` raises them at the
 * end, so no partial result gets out.
 */
#include "platform/data/data_packet.h"

#include <QBuffer>
#include <QLocale>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "platform/core/errors.h"
#include "platform/core/responsiveness.h"
#include "platform/core/text.h"

namespace torvix {
namespace {

struct PacketType {
    TFieldType type;
    QStringView name;
    QStringView subtype;
};

// A field type that is not listed cannot be written. `subtype` tells apart entries that share a
// name, such as ftString and ftFixedChar.
constexpr PacketType kPacketTypes[] = {
    {ftString, u"string"},
    {ftFixedChar, u"string", u"FixedChar"},
    {ftSmallint, u"i2"},
    {ftInteger, u"i4"},
    {ftFloat, u"r8"},
    {ftDateTime, u"dateTime"},
    {ftMemo, u"bin.hex", u"Text"},
};

constexpr QStringView kDateFormat = u"yyyyMMdd";
constexpr QStringView kTimeFormat = u"HH:mm:sszzz";

QString withoutForbiddenCharacters(QString text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        // XML 1.0 bars U+FFFE and U+FFFF as well as most control characters. Surrogates pass, so
        // characters outside the basic plane survive.
        if ((c < u' ' && c != u'\t' && c != u'\n' && c != u'\r') || c >= 0xFFFE)
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

QString packetText(const Variant& value) {
    // The fewest digits that read back as the same double, with a point and no exponent, whatever
    // the user's locale.
    if (const auto* number = value.getIf<double>())
        return QString::number(*number, 'f', QLocale::FloatingPointShortest);
    // The milliseconds follow the seconds without a point: 14:05:09.250 is written as 14:05:09250.
    if (const auto* moment = value.getIf<TDateTime>())
        return moment->date().toString(kDateFormat) + u'T' + moment->time().toString(kTimeFormat);
    return withoutForbiddenCharacters(value.toText());
}

Variant packetValue(QStringView text, TFieldType type) {
    if (type == ftDateTime) {
        // The date fills positions 0 to 7 and the T is at 8, so the clock starts at 9. One without
        // milliseconds, 14:05:09, is padded to the format's 11 characters: 14:05:09000.
        const QString clock = text.mid(9).toString().leftJustified(kTimeFormat.size(), u'0');
        return TDateTime::from(QDate::fromString(text.left(8), kDateFormat),
                               text.size() > 8 ? QTime::fromString(clock, kTimeFormat) : QTime(0, 0));
    }
    bool isNumber = false;
    // Integers are read as doubles too, which hold every 32-bit integer exactly.
    const bool numeric = type == ftFloat || type == ftInteger || type == ftSmallint;
    const double number = numeric ? text.toDouble(&isNumber) : 0;
    return isNumber ? Variant(number) : text.toString();  // the field refuses what does not suit it
}

void writeField(QXmlStreamWriter& xml, const Column& column) {
    const auto* type = std::ranges::find(kPacketTypes, column.type, &PacketType::type);
    if (type == std::end(kPacketTypes))
        throw DatabaseError(u"El campo '%1' no puede ir en un paquete de datos"_s.arg(column.name));
    xml.writeEmptyElement("FIELD");
    xml.writeAttribute("attrname", column.name);
    xml.writeAttribute("fieldtype", type->name.toString());
    if (!type->subtype.isEmpty())
        xml.writeAttribute("SUBTYPE", type->subtype.toString());
    // A size of 0 is left out, and `readField` gets 0 back from the missing attribute.
    if (column.size > 0)
        xml.writeAttribute("WIDTH", QString::number(column.size));
}

Column readField(const QXmlStreamAttributes& attributes) {
    Column column{attributes.value("attrname").toString(), ftUnknown, attributes.value("WIDTH").toInt()};
    for (const PacketType& known : kPacketTypes) {
        // A missing SUBTYPE compares as empty and so matches the entries without one. A pair that
        // is not in the table leaves the type ftUnknown.
        if (attributes.value("fieldtype") == known.name && attributes.value("SUBTYPE") == known.subtype)
            column.type = known.type;
    }
    return column;
}

Row readRow(const QXmlStreamAttributes& attributes, const QList<Column>& columns) {
    // A column without an attribute in the packet stays null.
    Row row(columns.size(), Null);
    qsizetype column = 0;
    for (const QXmlStreamAttribute& attribute : attributes) {
        // The search goes on from the last match, since attributes mostly come in the columns' order.
        for (qsizetype tried = 0; tried < columns.size(); ++tried) {
            // With columns A, B and C and a row that lacks B, the match of A leaves `column` at 1,
            // so C is found on the second try. An attribute of no column goes once round and
            // leaves `column` where it was.
            const qsizetype candidate = column;
            column = (column + 1) % columns.size();
            if (sameName(columns[candidate].name, attribute.qualifiedName())) {
                row[candidate] = packetValue(attribute.value(), columns[candidate].type);
                break;
            }
        }
    }
    return row;
}

/// Calls `read` on each child element of that name and skips all others.
template <class Read>
void forEachChild(QXmlStreamReader& xml, QStringView name, Read read) {
    // This ends at the parent's end tag, so `read` must leave the reader at the end of its child,
    // by skipping it or by a nested `forEachChild`.
    while (xml.readNextStartElement()) {
        if (xml.qualifiedName() == name)
            read();
        else
            xml.skipCurrentElement();
    }
}

void readContent(QXmlStreamReader& xml, ResultSet& result) {
    while (xml.readNextStartElement()) {
        // Once columns are known, a further METADATA is skipped, so the rows already read keep
        // their layout.
        if (xml.qualifiedName() == u"METADATA" && result.columns.isEmpty()) {
            forEachChild(xml, u"FIELDS", [&] {
                forEachChild(xml, u"FIELD", [&] {
                    result.columns << readField(xml.attributes());
                    xml.skipCurrentElement();
                });
            });
        } else if (xml.qualifiedName() == u"ROWDATA") {
            // Rows mean nothing without columns; the caller reports the missing fields.
            if (result.columns.isEmpty())
                return;
            forEachChild(xml, u"ROW", [&] {
                result.rows.push_back(readRow(xml.attributes(), result.columns));
                xml.skipCurrentElement();
                keepResponsive();
            });
        } else {
            xml.skipCurrentElement();
        }
    }
}

}  // namespace

QString writeDataPacket(const QList<Column>& columns, const std::vector<Row>& rows) {
    QString packet;
    QXmlStreamWriter xml(&packet);
    xml.writeStartDocument("1.0", true);
    xml.writeStartElement("DATAPACKET");
    xml.writeAttribute("Version", "2.0");
    xml.writeStartElement("METADATA");
    xml.writeStartElement("FIELDS");
    for (const Column& column : columns)
        writeField(xml, column);
    xml.writeEndElement();
    xml.writeEndElement();

    xml.writeStartElement("ROWDATA");
    for (const Row& row : rows) {
        xml.writeEmptyElement(u"ROW"_s);
        for (qsizetype i = 0; i < columns.size(); ++i) {
            // A null shows only by its missing attribute, while an empty text is written as an
            // empty one, so a text column keeps the two apart.
            if (row[i].hasValue())
                xml.writeAttribute(columns[i].name, packetText(row[i]));
        }
        // Event handlers may run here, and `rows` is only a reference, so nothing they do may
        // change it.
        keepResponsive();
    }
    // Also closes ROWDATA and DATAPACKET, which are still open.
    xml.writeEndDocument();
    return packet;
}

ResultSet readDataPacket(const QString& packet) {
    // From a device the reader decodes a little at a time; from a text, a second copy all at once.
    // The declaration is skipped: the packet is text already, whatever encoding it names.
    static const QRegularExpression kDeclaration(R"(^\x{FEFF}?<\?xml\s[^>]*\?>)");
    // Only the text up to the first '>' is searched. Without one, indexOf gives -1, the prefix is
    // empty and nothing is skipped.
    const qsizetype declaration = kDeclaration.match(packet.first(packet.indexOf('>') + 1)).capturedLength();
    QByteArray bytes = QStringView(packet).sliced(declaration).toUtf8();
    // The buffer reads from `bytes` and the reader from the buffer, so both must outlive the
    // reader.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QXmlStreamReader xml(&buffer);
    // Names then count as written, and an undeclared prefix is no error.
    xml.setNamespaceProcessing(false);
    // Moves on to the root element. Raising an error also makes `atEnd` true, which ends the loop.
    while (!xml.atEnd() && !xml.isStartElement()) {
        if (xml.readNext() == QXmlStreamReader::DTD)
            xml.raiseError("no se admite una DTD");
    }
    if (!xml.hasError() && xml.qualifiedName() != u"DATAPACKET")
        xml.raiseError("falta DATAPACKET");

    ResultSet result;
    readContent(xml, result);
    // Checked only without an earlier error, whose message would otherwise be replaced.
    if (!xml.hasError() && result.columns.isEmpty())
        xml.raiseError("no declara campos");
    // Reading on to the end brings out faults after the rows, such as a missing end tag or a
    // second root.
    while (!xml.atEnd())
        xml.readNext();
    if (xml.hasError())
        throw DatabaseError("El paquete de datos no es válido: " + xml.errorString());
    return result;
}

}  // namespace torvix
