#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "wbl/doc/Json.h"

class HTTPCommon;

// The JSON document of a JSON transport packet: the text as it goes on the
// wire (plain, or the Base64 of the packed text) and the value. The packing
// numbers live in the packet's message part.
class CFLJsonPayload {
public:
    // Writes the value as styled text and packs it when it is longer than
    // 32768 bytes. 0, or -6 when packing failed (the text stays plain and the
    // packing numbers as they were).
    int32_t SerializeJson();
    // Reads text (length bytes) into the value with the packing numbers of
    // the message part: 0, -1 no JSON, -3/-4/-5 zlib failures.
    int32_t DecodeJson(const char* text, size_t length);
    int32_t DecodeJson(const std::string& text) { return DecodeJson(text.data(), text.size()); }
    // A zero-terminated text, or the packet's own body buffer (read by the
    // body bytes received).
    int32_t DecodeJson(const char* text);

    const char* GetJsonText() const { return m_strJsonText.c_str(); }
    int32_t GetJsonLength() const { return static_cast<int32_t>(m_strJsonText.size()); }

    std::string m_strJsonText;
    wbl::Json::Value m_jsonValue;

protected:
    explicit CFLJsonPayload(HTTPCommon& http) : m_http(http) {}
    ~CFLJsonPayload() = default;
    CFLJsonPayload(const CFLJsonPayload&) = delete;
    CFLJsonPayload& operator=(const CFLJsonPayload&) = delete;

private:
    HTTPCommon& m_http;
};
