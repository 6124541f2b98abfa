#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class TiXmlElement;

// XML answer bodies described as a table: one child element of "body" per
// field, in table order, its text the value. Numbers go out with "%u" (an
// int16 widened with its sign first, a bool as 0 or 1); texts as they are,
// escaped by the document's printer.
//
// Reading walks the table in order and takes the text of each element that
// is present; a missing element, or one without text, leaves its field as it
// was. A required element that is missing ends the reading with -1, the
// fields before it already taken. Numbers are read as unsigned decimals and
// keep the field's low bits (any non-zero number is true); text[N] keeps at
// most N - 1 characters.

enum class CFLXmlType : uint8_t {
    UInt8,
    Int16,
    UInt16,
    UInt32,
    Bool,
    Text,    // char[N]
    Int8,
    Int32,   // "%u" after widening; read back keeping the low 32 bits
    UInt64,  // "%llu"; read as unsigned 64-bit, every bit kept
    Int64,   // "%lld"; read as unsigned 64-bit, every bit kept
    Float,   // "%f"; read with strtod and narrowed
    String,  // std::string, unbounded
};

enum : uint32_t {
    CFL_XML_REQUIRED = 1u << 0,
};

struct CFLXmlField {
    const char* name;
    CFLXmlType type;
    uint32_t flags;
    uint32_t width;
    void* (*locate)(void* object);
};

struct CFLXmlForm {
    const CFLXmlField* fields;
    uint32_t count;
};

template <size_t N>
constexpr CFLXmlForm CFLMakeXmlForm(const CFLXmlField (&fields)[N])
{
    return CFLXmlForm{fields, static_cast<uint32_t>(N)};
}

// Appends the element name holding text to parent.
void CFLAppendXmlText(TiXmlElement* parent, const char* name, const char* text);

void CFLXmlFormWrite(const CFLXmlForm& form, const void* object, TiXmlElement* body);
// 0, or -1 at the first required element that is missing.
int32_t CFLXmlFormRead(const CFLXmlForm& form, void* object, const TiXmlElement* body);

namespace cfl_xml_detail {
template <class T>
struct TypeOf;
template <>
struct TypeOf<uint8_t> {
    static constexpr CFLXmlType kType = CFLXmlType::UInt8;
};
template <>
struct TypeOf<int16_t> {
    static constexpr CFLXmlType kType = CFLXmlType::Int16;
};
template <>
struct TypeOf<uint16_t> {
    static constexpr CFLXmlType kType = CFLXmlType::UInt16;
};
template <>
struct TypeOf<uint32_t> {
    static constexpr CFLXmlType kType = CFLXmlType::UInt32;
};
template <>
struct TypeOf<bool> {
    static constexpr CFLXmlType kType = CFLXmlType::Bool;
};
template <size_t N>
struct TypeOf<char[N]> {
    static constexpr CFLXmlType kType = CFLXmlType::Text;
};
template <>
struct TypeOf<int8_t> {
    static constexpr CFLXmlType kType = CFLXmlType::Int8;
};
template <>
struct TypeOf<int32_t> {
    static constexpr CFLXmlType kType = CFLXmlType::Int32;
};
template <>
struct TypeOf<uint64_t> {
    static constexpr CFLXmlType kType = CFLXmlType::UInt64;
};
template <>
struct TypeOf<int64_t> {
    static constexpr CFLXmlType kType = CFLXmlType::Int64;
};
template <>
struct TypeOf<float> {
    static constexpr CFLXmlType kType = CFLXmlType::Float;
};
template <>
struct TypeOf<std::string> {
    static constexpr CFLXmlType kType = CFLXmlType::String;
};
}  // namespace cfl_xml_detail

#define CFL_XML_FIELD_F(Class, name, member, flags)                                    \
    CFLXmlField                                                                        \
    {                                                                                  \
        name, cfl_xml_detail::TypeOf<decltype(Class::member)>::kType, flags,           \
            static_cast<uint32_t>(sizeof(Class::member)),                              \
            [](void* object) -> void* { return &static_cast<Class*>(object)->member; } \
    }
#define CFL_XML_FIELD(Class, name, member) CFL_XML_FIELD_F(Class, name, member, 0u)
