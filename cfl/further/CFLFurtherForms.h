#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "cfl/CFLMessage.h"
#include "cfl/CFLUrlForm.h"
#include "cfl/CFLXmlForm.h"
#include "cfl/CFLXmlResponse.h"
#include "wbl/str/DStr.h"

// Bases of the later packets that a field table describes whole.

// A URL-form request whose URL ends with "?" ("http://%s:%d/%s?").
template <class Derived>
class CFLQueryUrlFormRequest : public CFLMessageRequest {
public:
    CFLQueryUrlFormRequest() { m_nOperation = Derived::kOperation; }

    int32_t Encode() override
    {
        BuildRequestURI();
        size_t n = strnlen(m_szRequestURI, sizeof(m_szRequestURI));
        if (n + 1 < sizeof(m_szRequestURI)) {
            m_szRequestURI[n] = '?';
            m_szRequestURI[n + 1] = '\0';
        }
        return CFLMessage::EncodeUrlForm(Derived::kForm, static_cast<const Derived*>(this));
    }
    int32_t Decode(const char* bytes, int32_t length) override
    {
        return DecodeUrlForm(Derived::kForm, static_cast<Derived*>(this), bytes, length);
    }
};

// An answer whose body is a URL-form table (Derived::kForm).
template <class Derived, uint32_t Operation>
class CFLUrlFormResponse : public CFLMessageResponse {
public:
    CFLUrlFormResponse() { m_nOperation = Operation; }

    int32_t Encode() override { return EncodeUrlForm(Derived::kForm, static_cast<const Derived*>(this)); }
    int32_t Decode(const char* bytes, int32_t length) override
    {
        return DecodeUrlForm(Derived::kForm, static_cast<Derived*>(this), bytes, length);
    }
};

// A packet framed only: Encode writes no body of its own (the URL for a
// request, the Content-Type of ContentType when it names one) and frames
// what the sender placed, the head alone for a fresh packet; Decode reads no
// body, Check is its length rule.
template <uint32_t Operation, CFLBodyCheck Check = CFL_BODY_WHOLE, int32_t ContentType = HTTP_CONTENT_NONE>
class CFLHeadOnlyResponse : public CFLMessageResponse {
public:
    CFLHeadOnlyResponse() { m_nOperation = Operation; }

    int32_t Encode() override
    {
        if (ContentType != HTTP_CONTENT_NONE)
            m_nContentType = ContentType;
        return SerializeMessage();
    }
    int32_t Decode(const char* bytes, int32_t length) override { return DecodeHead(bytes, length, Check); }
};

template <uint32_t Operation, CFLBodyCheck Check = CFL_BODY_WHOLE, int32_t ContentType = HTTP_CONTENT_NONE>
class CFLHeadOnlyRequest : public CFLMessageRequest {
public:
    CFLHeadOnlyRequest() { m_nOperation = Operation; }

    int32_t Encode() override
    {
        BuildRequestURI();
        if (ContentType != HTTP_CONTENT_NONE)
            m_nContentType = ContentType;
        return SerializeMessage();
    }
    int32_t Decode(const char* bytes, int32_t length) override { return DecodeHead(bytes, length, Check); }
};

// A URL-form request or answer whose Decode takes the length rule Check.
template <class Derived, CFLBodyCheck Check>
class CFLCheckedUrlFormRequest : public CFLMessageRequest {
public:
    CFLCheckedUrlFormRequest() { m_nOperation = Derived::kOperation; }

    int32_t Encode() override { return EncodeUrlForm(Derived::kForm, static_cast<const Derived*>(this)); }
    int32_t Decode(const char* bytes, int32_t length) override
    {
        int32_t result = DecodeHead(bytes, length, Check);
        if (result >= 0)
            ReadUrlFormBody(Derived::kForm, static_cast<Derived*>(this));
        return result;
    }
};

template <class Derived, uint32_t Operation, CFLBodyCheck Check>
class CFLCheckedUrlFormResponse : public CFLMessageResponse {
public:
    CFLCheckedUrlFormResponse() { m_nOperation = Operation; }

    int32_t Encode() override { return EncodeUrlForm(Derived::kForm, static_cast<const Derived*>(this)); }
    int32_t Decode(const char* bytes, int32_t length) override
    {
        int32_t result = DecodeHead(bytes, length, Check);
        if (result >= 0)
            ReadUrlFormBody(Derived::kForm, static_cast<Derived*>(this));
        return result;
    }
};

// Fields of the UrlHelper form: a key absent from the body reads as 0 or
// empty.
constexpr uint32_t CFL_URL_HELPER = CFL_URL_ZERO_IF_ABSENT;
// Pieces of a UrlHelper-form body are never cut below the body buffer; such a
// form is made with CFL_URL_HELPER_BUFFER and CFL_FORM_HELPER_PARSE.
constexpr uint32_t CFL_URL_HELPER_BUFFER = 8193;

// A 64-bit time that travels as the signed decimal of its low 32 bits and is
// read as a signed 32-bit number widened with its sign.
template <class Class, int64_t Class::*Member>
int32_t CFLWriteSignedLow32(const void* object, std::string& value)
{
    int64_t time = static_cast<const Class*>(object)->*Member;
    value = std::to_string(static_cast<int32_t>(static_cast<uint32_t>(time)));
    return 0;
}

template <class Class, int64_t Class::*Member>
void CFLReadSigned32(void* object, const char* value, size_t length)
{
    std::string text(value, length);
    static_cast<Class*>(object)->*Member = wbl::DStr::atoi(text.c_str());
}

#define CFL_URL_SIGNED_LOW32(Class, key, member)                      \
    CFL_URL_CUSTOM(key, (CFLWriteSignedLow32<Class, &Class::member>), \
                   (CFLReadSigned32<Class, &Class::member>), CFL_URL_HELPER)
