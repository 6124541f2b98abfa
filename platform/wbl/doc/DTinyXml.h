#pragma once

#include <tinyxml.h>

#include <cstddef>
#include <string>

namespace wbl {

// The one way into TinyXML's parser. TinyXML steps over a UTF-8 lead byte
// whole, so a text ending inside a character carries it past the terminating
// zero into whatever memory follows; every text is therefore parsed from a
// copy followed by enough zeros to end any step.
class DTinyXml {
public:
    // Parses the first length bytes of text (a zero among them ends it) into
    // doc; false when they are not a document (doc.Error() says why). Read as
    // UTF-8, every byte that is not part of a well-formed character is read as
    // U+FFFD.
    static bool Parse(TiXmlDocument& doc, const char* text, size_t length,
                      TiXmlEncoding encoding = TIXML_ENCODING_UNKNOWN);
    static bool Parse(TiXmlDocument& doc, const std::string& text,
                      TiXmlEncoding encoding = TIXML_ENCODING_UNKNOWN);
    // Reads the file whole and parses it, its line ends made "\n" as
    // TinyXML's own file loader does; false when it cannot be read or parsed.
    static bool LoadFile(TiXmlDocument& doc, const std::string& path,
                         TiXmlEncoding encoding = TIXML_ENCODING_UNKNOWN);
};

}  // namespace wbl
