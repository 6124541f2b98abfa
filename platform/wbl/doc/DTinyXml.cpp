#include "wbl/doc/DTinyXml.h"

#include <cstring>

#include "wbl/file/DWholeFile.h"

namespace wbl {

namespace {

// A UTF-8 lead byte claims at most 4 bytes.
const size_t kTinyXmlPadding = 8;

// The length of the well-formed UTF-8 character at p (of n bytes left), or 0.
size_t Utf8CharLength(const unsigned char* p, size_t n)
{
    if (p[0] < 0x80)
        return 1;
    size_t length;
    unsigned lowest;
    if (p[0] >= 0xC2 && p[0] <= 0xDF) {
        length = 2;
        lowest = 0x80;
    } else if (p[0] >= 0xE0 && p[0] <= 0xEF) {
        length = 3;
        lowest = 0x800;
    } else if (p[0] >= 0xF0 && p[0] <= 0xF4) {
        length = 4;
        lowest = 0x10000;
    } else {
        return 0;
    }
    if (n < length)
        return 0;
    unsigned code = p[0] & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (p[i] & 0x3F);
    }
    if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

// TinyXML steps over a lead byte's whole claimed length without looking, so a
// broken character swallows the markup after it ('&', '<', a quote) as text,
// and a name read back prints differently each time. Broken bytes become U+FFFD.
void MakeValidUtf8(std::string& text)
{
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        const size_t length = Utf8CharLength(p + i, n - i);
        if (length == 0)
            break;
        i += length;
    }
    if (i == n)
        return;
    std::string out(text, 0, i);
    while (i < n) {
        const size_t length = Utf8CharLength(p + i, n - i);
        if (length == 0) {
            out += "\xEF\xBF\xBD";
            ++i;
        } else {
            out.append(text, i, length);
            i += length;
        }
    }
    text.swap(out);
}

}  // namespace

bool DTinyXml::Parse(TiXmlDocument& doc, const char* text, size_t length, TiXmlEncoding encoding)
{
    std::string padded(text ? text : "", text ? strnlen(text, length) : 0);
    if (encoding == TIXML_ENCODING_UTF8)
        MakeValidUtf8(padded);
    padded.append(kTinyXmlPadding, '\0');
    doc.Parse(padded.c_str(), nullptr, encoding);
    return !doc.Error();
}

bool DTinyXml::Parse(TiXmlDocument& doc, const std::string& text, TiXmlEncoding encoding)
{
    return Parse(doc, text.data(), text.size(), encoding);
}

bool DTinyXml::LoadFile(TiXmlDocument& doc, const std::string& path, TiXmlEncoding encoding)
{
    std::string bytes;
    if (!DWholeFile::Read(path, bytes)) {
        doc.SetError(TiXmlBase::TIXML_ERROR_OPENING_FILE, nullptr, nullptr, encoding);
        return false;
    }
    std::string text;
    text.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r') {
            text += bytes[i];
        } else {
            text += '\n';
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
        }
    }
    doc.Clear();
    doc.SetValue(path);
    return Parse(doc, text, encoding);
}

}  // namespace wbl
