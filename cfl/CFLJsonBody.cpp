#include "cfl/CFLJsonBody.h"

#include <zlib.h>

#include <memory>
#include <new>
#include <vector>

#include "cfl/CFLBase64.h"
#include "net/HTTPCommon.h"

namespace {

int32_t ParseJson(wbl::Json::Value& value, const char* begin, const char* end)
{
    wbl::Json::CharReaderBuilder builder;
    builder["collectComments"] = true;
    std::unique_ptr<wbl::Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    return reader->parse(begin, end, &value, &errors) ? 0 : -1;
}

}  // namespace

int32_t CFLCompressJsonBody(std::string& text, int32_t& compressType, int32_t& beforeCompress,
                            int32_t& beforeBase64)
{
    if (text.size() <= CFL_JSON_PACK_THRESHOLD)
        return 0;
    if (text.size() > static_cast<size_t>(INT32_MAX))
        return -6;
    uLongf packedLength = compressBound(static_cast<uLong>(text.size()));
    std::unique_ptr<Bytef[]> packed(new (std::nothrow) Bytef[packedLength]);
    if (!packed)
        return -6;
    if (compress(packed.get(), &packedLength, reinterpret_cast<const Bytef*>(text.data()),
                 static_cast<uLong>(text.size())) != Z_OK)
        return -6;
    beforeCompress = static_cast<int32_t>(text.size());
    beforeBase64 = static_cast<int32_t>(packedLength);
    compressType = 1;
    text = CFLBase64Encode(packed.get(), packedLength);
    return 0;
}

int32_t CFLDecodeJsonBody(wbl::Json::Value& value, const std::string& text, int32_t compressType,
                          int32_t beforeCompress, int32_t beforeBase64)
{
    return CFLDecodeJsonBody(value, text.data(), text.size(), compressType, beforeCompress, beforeBase64);
}

int32_t CFLDecodeJsonBody(wbl::Json::Value& value, const char* text, size_t length, int32_t compressType,
                          int32_t beforeCompress, int32_t beforeBase64)
{
    if (!text)
        length = 0;
    if (compressType < 1)
        return ParseJson(value, text, text + length);

    if (compressType != 1)
        return 0;
    if (beforeCompress < 0 || beforeCompress > HTTPCommon::MaxContentLength())
        return -3;

    // The decode buffer is sized from the text, not from the peer's figure,
    // and the figure only ever shortens what is inflated.
    std::vector<unsigned char> packed(length / 4 * 3 + 2, 0);
    int32_t decoded = CFLBase64Decode(text, length, packed.data(), packed.size());
    if (decoded < 0)
        decoded = 0;
    uLong source = static_cast<uLong>(decoded);
    if (beforeBase64 >= 0 && static_cast<uLong>(beforeBase64) < source)
        source = static_cast<uLong>(beforeBase64);
    uLongf inflatedLength = static_cast<uLongf>(beforeCompress) + 1;
    std::unique_ptr<Bytef[]> inflated(new (std::nothrow) Bytef[inflatedLength]());
    if (!inflated)
        return -3;
    switch (uncompress(inflated.get(), &inflatedLength, packed.data(), source)) {
        case Z_OK:
            break;
        case Z_MEM_ERROR:
            return -3;
        case Z_BUF_ERROR:
            return -4;
        default:
            return -5;
    }
    const char* begin = reinterpret_cast<const char*>(inflated.get());
    return ParseJson(value, begin, begin + inflatedLength);
}
