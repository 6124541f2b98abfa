#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

#include "cfl/further/CFLFurtherPacket.h"

// URL-form bodies written and read through UrlHelper, described as a table:
// the pairs in table order, the "&" after the last one dropped, nothing
// escaped. Writing fails (-1) when a text holds "&", CR or LF or the pairs
// do not fit the 8192-byte body, so a body is never sent cut or with a
// Content-Length other than its bytes. Reading splits every pair at its
// first "=", keeps the later of two pairs of one key, and sets a field whose
// key is absent to 0 or the empty text.

enum class CFLHelperType : uint8_t {
    Int32,
    UInt32,
    Int64,
    UInt64,
    Text,    // char[N], at most N - 1 kept
    String,  // std::string
};

struct CFLHelperField {
    const char* key;
    CFLHelperType type;
    uint32_t width;
    void* (*locate)(void* object);
};

struct CFLHelperForm {
    const CFLHelperField* fields;
    uint32_t count;
};

template <size_t N>
constexpr CFLHelperForm CFLMakeHelperForm(const CFLHelperField (&fields)[N])
{
    return CFLHelperForm{fields, static_cast<uint32_t>(N)};
}

// Fills the body of http (Content-Type 5 and its length); 0 or -1.
int32_t CFLHelperFormWrite(const CFLHelperForm& form, const void* object, HTTPCommon& http);
// The same into text; 0 or -1.
int32_t CFLHelperFormText(const CFLHelperForm& form, const void* object, std::string& text);
void CFLHelperFormRead(const CFLHelperForm& form, void* object, const char* text, size_t length);

namespace cfl_helper_detail {
template <class T>
struct TypeOf;
template <>
struct TypeOf<int32_t> {
    static constexpr CFLHelperType kType = CFLHelperType::Int32;
};
template <>
struct TypeOf<uint32_t> {
    static constexpr CFLHelperType kType = CFLHelperType::UInt32;
};
template <>
struct TypeOf<int64_t> {
    static constexpr CFLHelperType kType = CFLHelperType::Int64;
};
template <>
struct TypeOf<uint64_t> {
    static constexpr CFLHelperType kType = CFLHelperType::UInt64;
};
template <size_t N>
struct TypeOf<char[N]> {
    static constexpr CFLHelperType kType = CFLHelperType::Text;
};
template <>
struct TypeOf<std::string> {
    static constexpr CFLHelperType kType = CFLHelperType::String;
};
}  // namespace cfl_helper_detail

#define CFL_HELPER_FIELD(Class, key, member)                                                     \
    CFLHelperField                                                                               \
    {                                                                                            \
        key, cfl_helper_detail::TypeOf<std::remove_reference_t<decltype(Class::member)>>::kType, \
            static_cast<uint32_t>(sizeof(Class::member)),                                        \
            [](void* object) -> void* { return &static_cast<Class*>(object)->member; }           \
    }

// A request whose body is the UrlHelper table Derived::kForm.
template <class Derived, uint32_t Flags = 0>
class CFLHelperUrlRequest : public CFLFurtherRequest {
public:
    CFLHelperUrlRequest() : CFLFurtherRequest(Derived::kOperation, Flags) {}

    int32_t Encode() override
    {
        StartEncode();
        if (CFLHelperFormWrite(Derived::kForm, static_cast<const Derived*>(this), *this) < 0)
            return -1;
        return SerializeMessage();
    }
    int32_t Decode(const char* bytes, int32_t length) override
    {
        int32_t result = DecodeHead(bytes, length, CFLCheckOf(Flags));
        if (result >= 0)
            CFLHelperFormRead(Derived::kForm, static_cast<Derived*>(this), m_body,
                              static_cast<size_t>(m_nBodyLength));
        return result;
    }
};

// An answer whose body is the UrlHelper table Derived::kForm.
template <class Derived, uint32_t Operation, uint32_t Flags = 0>
class CFLHelperUrlResponse : public CFLMessageResponse {
public:
    CFLHelperUrlResponse() { m_nOperation = Operation; }

    int32_t Encode() override
    {
        if (CFLHelperFormWrite(Derived::kForm, static_cast<const Derived*>(this), *this) < 0)
            return -1;
        return SerializeMessage();
    }
    int32_t Decode(const char* bytes, int32_t length) override
    {
        int32_t result = DecodeHead(bytes, length, CFLCheckOf(Flags));
        if (result >= 0)
            CFLHelperFormRead(Derived::kForm, static_cast<Derived*>(this), m_body,
                              static_cast<size_t>(m_nBodyLength));
        return result;
    }
};
