#pragma once

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "net/HTTPCommon.h"

namespace http_test {

// Owns a message made by CreateFromText (reference count 0 until taken).
struct Released {
    void operator()(HTTPCommon* m) const
    {
        m->AddRef();
        m->Release();
    }
};
using MessagePtr = std::unique_ptr<HTTPCommon, Released>;

inline MessagePtr Create(const std::string& text, int32_t* consumed)
{
    return MessagePtr(HTTPCommon::CreateFromText(text.data(), static_cast<int32_t>(text.size()), consumed));
}

inline std::string Output(HTTPCommon& m)
{
    char* out = m.Serialize();
    if (!out)
        return "<failed>";
    // A long body is not in the buffer: only the head is.
    int32_t n = m.m_nOutputLength;
    if (m.m_nContentLength >= HTTPCommon::kBodySize)
        n -= m.m_nContentLength;
    return std::string(out, static_cast<size_t>(n));
}

inline std::string FirstLine(const std::string& text)
{
    return text.substr(0, text.find("\r\n") + 2);
}

// Header names of a serialised head, in order.
inline std::vector<std::string> HeaderNames(const std::string& head, bool skipStartLine)
{
    std::vector<std::string> names;
    size_t at = skipStartLine ? head.find("\r\n") + 2 : 0;
    while (at < head.size()) {
        size_t end = head.find("\r\n", at);
        if (end == std::string::npos || end == at)
            break;
        names.push_back(head.substr(at, head.find(':', at) - at));
        at = end + 2;
    }
    return names;
}

// Records the hook calls.
class HookedRequest : public HTTPRequest {
public:
    int32_t ParseExtraHeader(const char* line) override
    {
        m_lines.push_back(line);
        return 0;
    }
    int32_t WriteExtraHeaders() override
    {
        if (!m_extra.empty())
            AppendOutput(m_extra.c_str());
        return 0;
    }
    std::vector<std::string> m_lines;
    std::string m_extra;
};

}  // namespace http_test
