#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "cfl/CFLMessage.h"
#include "cfl/CFLUrlForm.h"
#include "cfl/CFLXmlForm.h"
#include "cfl/CFLXmlResponse.h"
#include "net/HTTPCommon.h"

// The shapes shared by the later operations. A packet names its traits in a
// few flags; its fields stay a table (CFLUrlForm, CFLXmlForm) of its own.

enum : uint32_t {
    // Request line "GET ..." instead of "POST ...".
    CFL_PACKET_GET = 1u << 0,
    // The URL ends with "?".
    CFL_PACKET_QUERY_URL = 1u << 1,
    // No URL at all: the start line carries an empty URI.
    CFL_PACKET_NO_URL = 1u << 2,
    // Encode starts from an empty body (and a content length of 0) instead
    // of appending to it.
    CFL_PACKET_CLEAR_BODY = 1u << 3,
    // Large-tolerant Decode: -2 while a body under 8192 bytes is missing
    // bytes, a longer one passes with what arrived.
    CFL_PACKET_WAIT_SMALL = 1u << 4,
    // Raw bodies: Content-Type 5 before serialising.
    CFL_PACKET_OCTET = 1u << 5,
    // Raw bodies: Content-Type 1 before serialising.
    CFL_PACKET_TEXT_XML = 1u << 6,
};

constexpr CFLBodyCheck CFLCheckOf(uint32_t flags)
{
    return (flags & CFL_PACKET_WAIT_SMALL) ? CFL_BODY_WAIT_SMALL : CFL_BODY_WHOLE;
}

// Request-side helpers: the URL line and method of the flags.
class CFLFurtherRequest : public CFLMessageRequest {
protected:
    CFLFurtherRequest(uint32_t operation, uint32_t flags);

    // Writes the URL the flags ask for and, with CFL_PACKET_CLEAR_BODY,
    // empties the body.
    void StartEncode();
    // Sets the Content-Type the flags name; the content length stays as the
    // sender set it.
    void SetRawContentType();

    uint32_t m_nPacketFlags;
};

// A request whose body is the URL-form table Derived::kForm.
template <class Derived, uint32_t Flags = 0>
class CFLFurtherUrlRequest : public CFLFurtherRequest {
public:
    CFLFurtherUrlRequest() : CFLFurtherRequest(Derived::kOperation, Flags) {}

    int32_t Encode() override
    {
        StartEncode();
        if (WriteUrlFormBody(Derived::kForm, static_cast<const Derived*>(this)) < 0)
            return -1;
        return SerializeMessage();
    }
    int32_t Decode(const char* bytes, int32_t length) override
    {
        int32_t result = DecodeHead(bytes, length, CFLCheckOf(Flags));
        if (result < 0)
            return result;
        ReadUrlFormBody(Derived::kForm, static_cast<Derived*>(this));
        return result;
    }
};

// A request framed as the sender left its body (raw, own or count-and-data
// bodies that go out beside the head).
class CFLFurtherRawRequest : public CFLFurtherRequest {
public:
    CFLFurtherRawRequest(uint32_t operation, uint32_t flags) : CFLFurtherRequest(operation, flags) {}

    int32_t Encode() override;
    int32_t Decode(const char* bytes, int32_t length) override;
};

// A request whose body is the empty XML body.
class CFLFurtherEmptyXmlRequest : public CFLFurtherRequest {
public:
    CFLFurtherEmptyXmlRequest(uint32_t operation, uint32_t flags) : CFLFurtherRequest(operation, flags) {}

    int32_t Encode() override;
    int32_t Decode(const char* bytes, int32_t length) override;
};

// An answer whose body is the URL-form table Derived::kForm.
template <class Derived, uint32_t Operation, uint32_t Flags = 0>
class CFLFurtherUrlResponse : public CFLMessageResponse {
public:
    CFLFurtherUrlResponse() { m_nOperation = Operation; }

    int32_t Encode() override
    {
        if (Flags & CFL_PACKET_CLEAR_BODY) {
            m_body[0] = '\0';
            m_nBodyLength = 0;
        }
        if (WriteUrlFormBody(Derived::kForm, static_cast<const Derived*>(this)) < 0)
            return -1;
        return SerializeMessage();
    }
    int32_t Decode(const char* bytes, int32_t length) override
    {
        int32_t result = DecodeHead(bytes, length, CFLCheckOf(Flags));
        if (result < 0)
            return result;
        ReadUrlFormBody(Derived::kForm, static_cast<Derived*>(this));
        return result;
    }
};

// An answer framed as the sender left its body.
class CFLFurtherRawResponse : public CFLMessageResponse {
public:
    CFLFurtherRawResponse(uint32_t operation, uint32_t flags) : m_nPacketFlags(flags)
    {
        m_nOperation = operation;
    }

    int32_t Encode() override;
    int32_t Decode(const char* bytes, int32_t length) override;

protected:
    uint32_t m_nPacketFlags;
};

// The empty XML answer of an operation; requireUseless false accepts a
// "body" without "useless".
class CFLFurtherEmptyXmlResponse : public CFLXmlResponse {
public:
    CFLFurtherEmptyXmlResponse(uint32_t operation, uint32_t flags, bool requireUseless = true)
        : m_nPacketFlags(flags), m_bRequireUseless(requireUseless)
    {
        m_nOperation = operation;
    }

    int32_t Encode() override { return EncodeEmptyXml(); }
    int32_t Decode(const char* bytes, int32_t length) override
    {
        return DecodeEmptyXml(bytes, length, CFLCheckOf(m_nPacketFlags), m_bRequireUseless);
    }

private:
    uint32_t m_nPacketFlags;
    bool m_bRequireUseless;
};

// Concrete classes over the shapes above, for operations without fields of
// their own in that direction.
template <uint32_t Operation, uint32_t Flags = 0>
class CFLRawRequestOf : public CFLFurtherRawRequest {
public:
    CFLRawRequestOf() : CFLFurtherRawRequest(Operation, Flags) {}
};
template <uint32_t Operation, uint32_t Flags = 0>
class CFLRawResponseOf : public CFLFurtherRawResponse {
public:
    CFLRawResponseOf() : CFLFurtherRawResponse(Operation, Flags) {}
};
template <uint32_t Operation, uint32_t Flags = 0>
class CFLEmptyXmlRequestOf : public CFLFurtherEmptyXmlRequest {
public:
    CFLEmptyXmlRequestOf() : CFLFurtherEmptyXmlRequest(Operation, Flags) {}
};
template <uint32_t Operation, uint32_t Flags = 0, bool RequireUseless = true>
class CFLEmptyXmlResponseOf : public CFLFurtherEmptyXmlResponse {
public:
    CFLEmptyXmlResponseOf() : CFLFurtherEmptyXmlResponse(Operation, Flags, RequireUseless) {}
};

// A text field of which a reader keeps at most kept bytes, fewer than the
// field holds (the writer still sends it whole).
#define CFL_URL_TEXT_KEPT(Class, key, member, kept)                            \
    CFLUrlField                                                                \
    {                                                                          \
        key, CFLUrlType::Custom, 0u, 0u, nullptr,                              \
            [](const void* object, std::string& value) -> int32_t {            \
                const auto& field = static_cast<const Class*>(object)->member; \
                value.assign(field, strnlen(field, sizeof(field)));            \
                return 0;                                                      \
            },                                                                 \
            [](void* object, const char* value, size_t length) {               \
                auto& field = static_cast<Class*>(object)->member;             \
                size_t n = length < (kept) ? length : (kept);                  \
                memcpy(field, value, n);                                       \
                field[n] = '\0';                                               \
            },                                                                 \
            nullptr                                                            \
    }
