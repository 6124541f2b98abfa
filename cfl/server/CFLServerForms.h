#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "cfl/CFLMessage.h"
#include "cfl/CFLUrlForm.h"
#include "cfl/CFLXmlResponse.h"

// The URL-form table of a server packet: the pair scratch sizes of Encode and
// Decode as the peers use them, except that a pair too long for its scratch
// or for the body makes Encode fail instead of going out cut.
template <size_t N>
constexpr CFLUrlForm CFLServerForm(const CFLUrlField (&fields)[N], uint32_t encodeScratch,
                                   uint32_t decodeScratch, uint32_t flags = 0)
{
    return CFLMakeUrlForm(fields, encodeScratch, decodeScratch, flags | CFL_FORM_REFUSE_CUT);
}

// A "useless" pair that is written with the packet's useless text but
// never read back (Packet is the class of the form).
template <class Packet>
int32_t CFLWriteUselessOnly(const void* packet, std::string& value)
{
    const char* useless = static_cast<const Packet*>(packet)->m_szUseless;
    value.assign(useless, strnlen(useless, sizeof(static_cast<const Packet*>(packet)->m_szUseless)));
    return 0;
}
inline void CFLSkipUseless(void*, const char*, size_t) {}

// An answer with the empty XML body; RequireUseless says whether Decode
// refuses a body without the "useless" element.
template <uint32_t Operation, bool RequireUseless = true, CFLBodyCheck Check = CFL_BODY_WHOLE>
class CFLServerEmptyResponse : public CFLXmlResponse {
public:
    CFLServerEmptyResponse() { m_nOperation = Operation; }

    int32_t Encode() override { return EncodeEmptyXml(); }
    int32_t Decode(const char* bytes, int32_t length) override
    {
        return DecodeEmptyXml(bytes, length, Check, RequireUseless);
    }
};

// A request with the empty XML body (Content-Type 1). It writes no URL: the
// request line carries whatever URL the packet holds.
template <uint32_t Operation>
class CFLServerEmptyXmlRequest : public CFLMessageRequest {
public:
    CFLServerEmptyXmlRequest() { m_nOperation = Operation; }

    int32_t Encode() override
    {
        if (WriteEmptyXmlBody() < 0)
            return -1;
        return SerializeMessage();
    }
    // -1 unless "body" holds "useless".
    int32_t Decode(const char* bytes, int32_t length) override
    {
        int32_t result = DecodeHead(bytes, length, CFL_BODY_WHOLE);
        if (result < 0)
            return result;
        return ReadEmptyXmlBody(true) < 0 ? -1 : result;
    }
};

// An answer whose XML fields are written in the order of Derived::kForm and
// looked up in the order of Derived::kReadForm (which carries the required
// flags).
template <class Derived, uint32_t Operation, CFLBodyCheck Check = CFL_BODY_WHOLE>
class CFLServerXmlResponse : public CFLXmlResponse {
public:
    CFLServerXmlResponse() { m_nOperation = Operation; }

    int32_t Encode() override { return EncodeXmlFields(Derived::kForm, static_cast<const Derived*>(this)); }
    int32_t Decode(const char* bytes, int32_t length) override
    {
        return DecodeXmlFields(Derived::kReadForm, static_cast<Derived*>(this), bytes, length, Check);
    }
};
