#include "wbl/doc/DTinyXml.h"

#include <cstring>

#include "wbl/file/DWholeFile.h"

namespace wbl {

namespace {

// A UTF-8 lead byte claims at most 4 bytes.
const size_t kTinyXmlPadding = 8;

}  // namespace

bool DTinyXml::Parse(TiXmlDocument& doc, const char* text, size_t length, TiXmlEncoding encoding)
{
    std::string padded(text ? text : "", text ? strnlen(text, length) : 0);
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
