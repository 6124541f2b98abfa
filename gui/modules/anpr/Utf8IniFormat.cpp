/*
 * Converts between a QSettings map and INI text in UTF-8. Reading cuts each line at its separators
 * while it is still raw, then trims, unquotes and unescapes every piece and turns it into a
 * variant; writing goes the other way, from variant to text to escaped bytes. The two directions
 * must stay in step: whatever the reader treats as special, the writer has to quote or escape.
 * QSettings reaches the reader and the writer through the registered format, and nothing but that
 * registration is kept between calls.
 */
#include "gui/modules/anpr/Utf8IniFormat.h"

#include <QDataStream>
#include <QIODevice>
#include <QKeySequence>
#include <QStringList>
#include <QTextStream>

namespace GXM {

namespace {

bool IsHex(QChar c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool IsOctal(QChar c)
{
    return c >= '0' && c <= '7';
}

// Trims outside the quotes only, so blanks inside them survive: a quoted " a " keeps both. One
// pair is removed at most, and the size check stops a lone quote from serving as both the opening
// and the closing one.
QString Unquoted(QString text)
{
    text = text.trimmed();
    if (text.size() >= 2 && text.startsWith('"') && text.endsWith('"'))
        text = text.mid(1, text.size() - 2);
    return text;
}

// The streamed variant's type is one whose reading allocates no more than
// the bytes it reads (texts and byte arrays are read in steps).
bool IsStreamableType(const QByteArray& bytes)
{
    QDataStream stream(bytes);
    stream.setVersion(QDataStream::Qt_4_0);
    quint32 type = 0;
    stream >> type;
    // Fewer than four bytes cannot hold the type number, so "@Variant()" is refused here and stays
    // text.
    if (stream.status() != QDataStream::Ok)
        return false;
    switch (static_cast<QMetaType::Type>(type)) {
        case QMetaType::UnknownType:
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
        case QMetaType::Float:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
        case QMetaType::QChar:
        case QMetaType::QString:
        case QMetaType::QByteArray:
        case QMetaType::QDate:
        case QMetaType::QTime:
        case QMetaType::QDateTime:
        case QMetaType::QRect:
        case QMetaType::QRectF:
        case QMetaType::QSize:
        case QMetaType::QSizeF:
        case QMetaType::QLine:
        case QMetaType::QLineF:
        case QMetaType::QPoint:
        case QMetaType::QPointF:
        case QMetaType::QColor:
            return true;
        default:
            return false;
    }
}

QVariant ValueOf(const QString& piece)
{
    return TextToVariant(UnescapeIniValue(Unquoted(piece)));
}

// The digits are not padded: 1 becomes \x1 and 31 becomes \x1f. A hex digit written straight after
// would be read as part of the number, which is why EscapeIniValue tracks what it wrote last.
QByteArray HexEscape(ushort code)
{
    return "\\x" + QByteArray::number(code, 16);
}

// A partial write counts as a failure, just like the -1 of a device error.
bool Put(QIODevice& device, const QByteArray& bytes)
{
    return device.write(bytes) == bytes.size();
}

}  // namespace

QSettings::Format Utf8IniFormat()
{
    // A function-local static: registered once, also when threads race to it.
    static const QSettings::Format format =
        QSettings::registerFormat("ini", &ReadUtf8Ini, &WriteUtf8Ini, Qt::CaseSensitive);
    return format;
}

// Works in one pass and never fails: malformed escapes are dropped. Each branch leaves i on the
// last character it consumed, since the loop's own ++i steps to the next one.
QString UnescapeIniValue(const QString& strValue)
{
    QString out;
    const int n = strValue.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = strValue.at(i);
        if (c != '\\') {
            out += c;
            continue;
        }
        // A lone backslash at the end is dropped.
        if (i + 1 >= n)
            break;
        const QChar e = strValue.at(++i);
        switch (e.unicode()) {
            case 'a':
                out += QChar(7);
                continue;
            case 'b':
                out += QChar(8);
                continue;
            case 'f':
                out += QChar(12);
                continue;
            case 'n':
                out += QChar(10);
                continue;
            case 'r':
                out += QChar(13);
                continue;
            case 't':
                out += QChar(9);
                continue;
            case 'v':
                out += QChar(11);
                continue;
            case '"':
            case '?':
            case '\'':
            case '\\':
                out += e;
                continue;
            default:
                break;
        }
        if (e == 'x') {
            if (i + 1 >= n)
                break;
            if (!IsHex(strValue.at(i + 1))) {
                ++i;  // the character after the x goes too
                continue;
            }
            // Takes as many hex digits as follow, without a limit, and keeps the low 16 bits:
            // \x12345 gives 0x2345.
            ushort code = 0;
            while (i + 1 < n && IsHex(strValue.at(i + 1)))
                code = static_cast<ushort>(code * 16 + QString(strValue.at(++i)).toUShort(nullptr, 16));
            out += QChar(code);
            continue;
        }
        if (IsOctal(e)) {
            // Octal digits are open-ended too: \101 runs 1, 8, 65 and gives "A". The writer's \0
            // for a zero character is read here as well, so a digit 0 to 7 behind it would join
            // the number.
            ushort code = static_cast<ushort>(e.unicode() - '0');
            while (i + 1 < n && IsOctal(strValue.at(i + 1)))
                code = static_cast<ushort>(code * 8 + (strValue.at(++i).unicode() - '0'));
            out += QChar(code);
            continue;
        }
        // An unknown escape: it and the character after it are dropped.
        ++i;
    }
    return out;
}

QByteArray EscapeIniValue(const QString& strValue)
{
    // Outside quotes ReadUtf8Ini would split the value at a comma and end it at ";" or "#". Quotes
    // inside the text are written escaped, so they do not close the pair added at the end.
    const bool bQuotes =
        strValue.contains(';') || strValue.contains(',') || strValue.contains('=') || strValue.contains('#');
    QByteArray out;
    bool bAfterNumeric = false;
    for (const QChar c : strValue) {
        const ushort u = c.unicode();
        // A hex digit behind a numeric escape is escaped itself, and the flag stays set for the
        // next one: a zero character followed by "12" becomes \0\x31\x32. Written plainly it would
        // come back as the single character \012.
        if (bAfterNumeric && IsHex(c)) {
            out += HexEscape(u);
            continue;
        }
        bAfterNumeric = false;
        switch (u) {
            case 0:
                out += "\\0";
                bAfterNumeric = true;
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            default:
                // Control characters without a short form above go out as hex. Character 7 is
                // written \x7, which reads back the same as \a.
                if (u < 32) {
                    out += HexEscape(u);
                    bAfterNumeric = true;
                } else {
                    out += QString(c).toUtf8();
                }
        }
    }
    // Unquoted trims a bare value, so blanks at either end need quotes to survive. An empty text
    // gets none and reads back empty.
    if (bQuotes || out.startsWith(' ') || out.endsWith(' '))
        out = '"' + out + '"';
    return out;
}

// Only streamed variants get their type back. Anything else returns as a QString, so an int 5
// comes back as the text "5" and is converted when the caller asks for a number.
QVariant TextToVariant(const QString& strText)
{
    if (strText.startsWith('@') && strText.endsWith(')') && strText.startsWith(QLatin1String("@Variant("))) {
        // Position 9 is just past "@Variant(". Latin-1 turns each character back into the one byte
        // it stood for in VariantToText; the closing bracket stays as a spare last byte after the
        // variant's data.
        QByteArray bytes = strText.mid(9).toLatin1();
        // A count read from the file sizes a container or a key list before
        // any element is read, so only types without one are streamed; any
        // other stays the text it was.
        if (!IsStreamableType(bytes))
            return QVariant(strText);
        // A fresh stream starts again at the type number, which the check has read through a
        // stream of its own.
        QDataStream stream(&bytes, QIODevice::ReadOnly);
        stream.setVersion(QDataStream::Qt_4_0);
        QVariant value;
        stream >> value;
        return value;
    }
    // Only one "@" is taken off: "@@home" gives "@home". A single "@" that does not start a
    // variant is left alone.
    if (strText.startsWith(QLatin1String("@@")))
        return QVariant(strText.mid(1));
    return QVariant(strText);
}

// The listed types have a text that QVariant can convert back; all others, an invalid variant
// included, are streamed to bytes.
QString VariantToText(const QVariant& value)
{
    switch (static_cast<QMetaType::Type>(value.type())) {
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
        case QMetaType::QString:
        case QMetaType::QKeySequence: {
            const QString text = value.type() == QVariant::KeySequence
                                     ? value.value<QKeySequence>().toString()
                                     : value.toString();
            // Without the doubling, a plain text "@Variant(x)" would be taken for streamed data
            // when read.
            return text.startsWith('@') ? QLatin1Char('@') + text : text;
        }
        default: {
            QByteArray bytes;
            QDataStream stream(&bytes, QIODevice::WriteOnly);
            // The stream version is part of the file format: TextToVariant and IsStreamableType
            // must use the same one.
            stream.setVersion(QDataStream::Qt_4_0);
            stream << value;
            // Every byte one character, zeros included.
            return QLatin1String("@Variant(") + QString(QLatin1String(bytes.constData(), bytes.size())) +
                   QLatin1Char(')');
        }
    }
}

// A false result marks a malformed line but does not stop the reading. Keys before the first
// header get no prefix, as under "[General]", and a key that occurs twice keeps its later value.
bool ReadUtf8Ini(QIODevice& device, QSettings::SettingsMap& map)
{
    QTextStream stream(&device);
    stream.setCodec("UTF-8");
    QString prefix;
    bool bResult = true;
    while (!stream.atEnd()) {
        const QString line = stream.readLine();
        if (line.trimmed().isEmpty())
            continue;
        // A header counts only when "[" is the first character of the line. Text after the "]" is
        // ignored; without one, the rest of the line is the name.
        if (line.startsWith('[')) {
            const int close = line.indexOf(']');
            if (close < 0)
                bResult = false;
            const QString name = (close < 0 ? line.mid(1) : line.mid(1, close - 1)).trimmed();
            // "[General]" stands for keys without a group, so a group really called general needs
            // the spelling "%general" to be told apart.
            if (name.compare(QLatin1String("general"), Qt::CaseInsensitive) == 0)
                prefix.clear();
            else if (name.compare(QLatin1String("%general"), Qt::CaseInsensitive) == 0)
                prefix = QStringLiteral("general/");
            else
                prefix = name + QLatin1Char('/');
            continue;
        }
        // One scan finds the first unquoted "=", the commas after it and the start of a trailing
        // comment. For a = 1, "b,c" ; note it records one comma, as the other is in quotes, and
        // sets end at the semicolon.
        int separator = -1;
        int end = line.size();
        bool bQuoted = false;
        QList<int> commas;
        for (int i = 0; i < line.size(); ++i) {
            const QChar c = line.at(i);
            if (c == '\\') {
                if (i + 1 >= line.size()) {
                    bResult = false;
                    break;
                }
                // The escaped character is stepped over, so \" does not toggle the quoted state.
                ++i;
            } else if (c == '"') {
                bQuoted = !bQuoted;
            } else if (!bQuoted && c == '=' && separator < 0) {
                separator = i;
            } else if (!bQuoted && c == ',' && separator >= 0) {
                commas << i;
            } else if (!bQuoted && (c == ';' || c == '#')) {
                end = i;
                break;
            }
        }
        // This leaves the outer loop, not just the line: the rest of the file is not read, and the
        // result is unchanged. A line holding only a comment has no separator and ends the reading
        // too.
        if (separator < 0 || separator >= end)
            break;
        const QString key = line.left(separator).trimmed();
        if (key.isEmpty())
            break;
        // The number of commas alone decides between a value and a list, so a list written with
        // one element returns as a single value.
        if (commas.isEmpty()) {
            map[prefix + key] = ValueOf(line.mid(separator + 1, end - separator - 1));
            continue;
        }
        QVariantList values;
        int from = separator + 1;
        for (int comma : commas) {
            values << ValueOf(line.mid(from, comma - from));
            from = comma + 1;
        }
        // The last piece has no comma behind it, so it runs to end; "1," therefore gives two
        // values, the second one empty.
        values << ValueOf(line.mid(from, end - from));
        map[prefix + key] = values;
    }
    return bResult;
}

// Stops at the first failed write, which leaves the device with the part written so far.
bool WriteUtf8Ini(QIODevice& device, const QSettings::SettingsMap& map)
{
    QString previous;
    bool bFirst = true;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        const QString& key = it.key();
        // Splitting at the last slash puts nested groups into the header: "a/b/c" becomes "c"
        // under "[a/b]".
        const int slash = key.lastIndexOf('/');
        const QString section = slash < 0 ? QString() : key.left(slash);
        const QString name = slash < 0 ? key : key.mid(slash + 1);
        const QString header = slash < 0 ? QStringLiteral("[General]")
                               : section.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0
                                   ? QStringLiteral("[%General]")
                                   : QLatin1Char('[') + section + QLatin1Char(']');
        // Only the previous header is compared, so one can occur again: the sorted keys a/b, a/b/c
        // and a/d give [a], [a/b] and [a]. The reader simply sets its prefix anew.
        if (bFirst || header.compare(previous, Qt::CaseInsensitive) != 0) {
            if (!bFirst && !Put(device, "\r\n"))
                return false;
            if (!Put(device, header.toUtf8() + "\r\n"))
                return false;
            previous = header;
            bFirst = false;
        }
        QByteArray value;
        const QVariant& v = it.value();
        if (v.type() == QVariant::StringList) {
            QList<QByteArray> parts;
            for (const QString& s : v.toStringList())
                parts << EscapeIniValue(s);
            // The blank after each comma is for the eye; Unquoted trims it off again.
            value = parts.join(", ");
        } else if (v.type() == QVariant::List) {
            QList<QByteArray> parts;
            for (const QVariant& element : v.toList())
                parts << EscapeIniValue(VariantToText(element));
            value = parts.join(", ");
        } else {
            value = EscapeIniValue(VariantToText(v));
        }
        if (!Put(device, name.toUtf8() + " = " + value + "\r\n"))
            return false;
    }
    return true;
}

}  // namespace GXM
