// Any bytes as an XML file read whole, then printed and parsed again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "tests/fuzz/FuzzFile.h"
#include "wbl/doc/DTinyXml.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const TiXmlEncoding encoding = size > 0 && (data[0] & 1) ? TIXML_ENCODING_UTF8 : TIXML_ENCODING_UNKNOWN;
    TiXmlDocument doc;
    if (!wbl::DTinyXml::LoadFile(doc, fuzzfile::AsFile(data, size), encoding))
        return 0;
    TiXmlPrinter printer;
    doc.Accept(&printer);
    TiXmlDocument again;
    wbl::DTinyXml::Parse(again, printer.Str(), encoding);
    return 0;
}
