// Feeds arbitrary bytes to the text-message parser and its factory, then
// writes back whatever was parsed.
#include <cstdint>
#include <cstring>
#include <memory>

#include "net/HTTPCommon.h"

namespace {

void Check(bool ok)
{
    if (!ok)
        __builtin_trap();
}

void CheckParsed(const HTTPCommon& m, int32_t result, int32_t length)
{
    Check(result <= length);
    Check(m.m_nBodyLength >= 0 && m.m_nBodyLength <= HTTPCommon::kBodySize);
}

void Rewrite(HTTPCommon& m)
{
    char* out = m.Serialize();
    if (!out) {
        Check(m.m_nOutputLength == -1);
        return;
    }
    Check(m.m_nOutputLength >= 0);
    if (m.m_nContentLength < HTTPCommon::kBodySize)
        Check(m.m_nOutputLength <= HTTPCommon::kOutputSize - 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 64 * 1024)
        return 0;
    // An exact-size copy: any read past `length` is caught by the sanitizer.
    std::unique_ptr<char[]> bytes(new char[size ? size : 1]);
    memcpy(bytes.get(), data, size);
    const int32_t length = static_cast<int32_t>(size);

    int32_t consumed = 0;
    HTTPCommon* made = HTTPCommon::CreateFromText(bytes.get(), length, &consumed);
    if (made) {
        made->AddRef();
        Check(consumed > 0 && consumed <= length);
        Check(made->m_nBodyLength >= made->m_nContentLength);
        Rewrite(*made);
        made->Release();
    }

    // Framing from the head alone agrees with the message made of the whole
    // (where no zero byte ends the message's head lines early).
    int32_t head = 0;
    int64_t body = 0;
    const int32_t framed = HTTPCommon::FrameMessage(bytes.get(), length, &head, &body);
    Check(framed == 0 || framed == AX_PARSE_ERROR || framed == AX_PARSE_HEAD_INCOMPLETE);
    Check(head >= 0 && head <= length && body >= 0);
    if (framed == 0 && head + body <= length && !memchr(bytes.get(), '\0', static_cast<size_t>(head))) {
        HTTPCommon* whole =
            HTTPCommon::CreateFromWholeText(bytes.get(), head + static_cast<int32_t>(body), &consumed);
        if (whole) {
            whole->AddRef();
            Check(whole->m_nContentLength == body);
            whole->Release();
        }
    }

    HTTPRequest request;
    CheckParsed(request, request.ParseMessage(bytes.get(), length), length);
    Rewrite(request);

    HTTPResponse response;
    CheckParsed(response, response.ParseMessage(bytes.get(), length), length);
    Rewrite(response);
    return 0;
}
