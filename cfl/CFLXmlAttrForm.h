#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// Attribute-XML bodies described as a table: a root element whose attributes
// are fields of the packet, and lists of records, each record one element
// whose attributes are its fields, in table order. A list writes its record
// count as an attribute ("%d") where it stands in the table, and its records
// as child elements after the element's own attributes.
//
// Writing gives the declaration (version "1.0", encoding "UTF-8") and the
// root, one element per line with two blanks per level; values are escaped
// by the printer. Signed numbers go out with "%d", unsigned with "%u".
//
// Reading enters the root by name and takes every attribute: a missing one
// ends the reading (-2), keeping the records appended before it; the record
// being read when it fails is dropped. Numbers are read with the signed or
// unsigned reader of their field (wbl::DStr::atoi, wbl::DStr::atoul); text[N]
// keeps at most N - 1 characters. A list's count attribute says only whether
// records follow: when it is above 0, every record element present is read,
// however many the count claims (none present reads as no records); at 0 or
// below, none is. Lists are emptied before they are read.

class CXmlDocument;

enum class CFLXmlAttrType : uint8_t {
    Int32,
    UInt32,
    Text,    // char[N]
    Record,  // the attributes of a member record, on the same element
    List,    // the count attribute here, the records as child elements
};

struct CFLXmlAttr;

struct CFLXmlAttrTable {
    const CFLXmlAttr* attrs;
    uint32_t count;
};

struct CFLXmlAttrList {
    const char* element;            // one record's element
    const CFLXmlAttrTable* record;  // of static storage
    uint32_t (*size)(const void* owner);
    const void* (*at)(const void* owner, uint32_t index);
    void (*clear)(void* owner);
    // Fills a cleared record with fill (which may throw) and appends it only
    // when fill returns.
    void (*append)(void* owner, void (*fill)(void* record, void* context), void* context);
};

struct CFLXmlAttr {
    const char* name;  // List: the count attribute
    CFLXmlAttrType type;
    uint32_t width;
    void* (*locate)(void* object);  // not for List, which works on the object
    const CFLXmlAttrTable* record;  // Record
    const CFLXmlAttrList* list;     // List
};

struct CFLXmlAttrForm {
    const char* root;
    CFLXmlAttrTable fields;
};

template <size_t N>
constexpr CFLXmlAttrTable CFLMakeXmlAttrTable(const CFLXmlAttr (&attrs)[N])
{
    return CFLXmlAttrTable{attrs, static_cast<uint32_t>(N)};
}

template <size_t N>
constexpr CFLXmlAttrForm CFLMakeXmlAttrForm(const char* root, const CFLXmlAttr (&attrs)[N])
{
    return CFLXmlAttrForm{root, CFLMakeXmlAttrTable(attrs)};
}

// The document of object as text. 0, or -1 (text as it was) when the
// document cannot be built.
int32_t CFLXmlAttrFormBuild(const CFLXmlAttrForm& form, const void* object, std::string& text);
// Reads the first length bytes of text (up to a zero byte) into object. 0;
// -1 for null text or a length below 1; -2 when the text does not parse or
// an element or attribute is missing; -3 on any other failure.
int32_t CFLXmlAttrFormParse(const CFLXmlAttrForm& form, void* object, const char* text, size_t length);

// The heap body of a packet of this kind: the printed document followed by a
// zero byte, whose length counts that zero as the peers expect.
class CFLXmlAttrBodyText {
public:
    const char* GetBody() const { return m_text.empty() ? nullptr : m_text.data(); }
    int32_t GetBodyLen() const { return static_cast<int32_t>(m_text.size()); }

protected:
    ~CFLXmlAttrBodyText() = default;

    // 0, or -1 (the old body kept) when the document cannot be built.
    int32_t Build(const CFLXmlAttrForm& form, const void* object);
    // As CFLXmlAttrFormParse, with a signed length.
    static int32_t Parse(const CFLXmlAttrForm& form, void* object, const char* text, int32_t length);

private:
    std::vector<char> m_text;
};

// BuildBody and ParseBody of Derived, whose static kBodyForm describes it.
template <class Derived>
class CFLXmlAttrBody : public CFLXmlAttrBodyText {
public:
    int32_t BuildBody() { return Build(Derived::kBodyForm, static_cast<const Derived*>(this)); }
    int32_t ParseBody(const char* text, int32_t length)
    {
        return Parse(Derived::kBodyForm, static_cast<Derived*>(this), text, length);
    }
};

namespace cfl_xml_attr_detail {
template <class T>
struct TypeOf;
template <>
struct TypeOf<int32_t> {
    static constexpr CFLXmlAttrType kType = CFLXmlAttrType::Int32;
};
template <>
struct TypeOf<uint32_t> {
    static constexpr CFLXmlAttrType kType = CFLXmlAttrType::UInt32;
};
template <size_t N>
struct TypeOf<char[N]> {
    static constexpr CFLXmlAttrType kType = CFLXmlAttrType::Text;
};

template <class T>
struct MemberOf;
template <class Class, class Type>
struct MemberOf<Type Class::*> {
    using Owner = Class;
    using Records = Type;
};

// The records of a std::vector member.
template <auto Member>
struct Records {
    using Owner = typename MemberOf<decltype(Member)>::Owner;
    using List = typename MemberOf<decltype(Member)>::Records;
    using Record = typename List::value_type;

    static uint32_t Size(const void* owner)
    {
        size_t size = (static_cast<const Owner*>(owner)->*Member).size();
        return size < UINT32_MAX ? static_cast<uint32_t>(size) : UINT32_MAX;
    }
    static const void* At(const void* owner, uint32_t index)
    {
        return &(static_cast<const Owner*>(owner)->*Member)[index];
    }
    static void Clear(void* owner) { (static_cast<Owner*>(owner)->*Member).clear(); }
    static void Append(void* owner, void (*fill)(void* record, void* context), void* context)
    {
        Record record{};
        fill(&record, context);
        (static_cast<Owner*>(owner)->*Member).push_back(std::move(record));
    }
};
}  // namespace cfl_xml_attr_detail

// The list of the records held in Member (a std::vector member), each an
// element named element with the attributes of record (a table of static
// storage).
template <auto Member>
constexpr CFLXmlAttrList CFLMakeXmlAttrList(const char* element, const CFLXmlAttrTable& record)
{
    using Records = cfl_xml_attr_detail::Records<Member>;
    return CFLXmlAttrList{element, &record, Records::Size, Records::At, Records::Clear, Records::Append};
}

#define CFL_XML_ATTR(Class, name, member)                                                                \
    CFLXmlAttr                                                                                           \
    {                                                                                                    \
        name, cfl_xml_attr_detail::TypeOf<decltype(Class::member)>::kType,                               \
            static_cast<uint32_t>(sizeof(Class::member)),                                                \
            [](void* object) -> void* { return &static_cast<Class*>(object)->member; }, nullptr, nullptr \
    }
// The attributes of table, read and written in the member record.
#define CFL_XML_ATTR_RECORD(Class, member, table)                                                         \
    CFLXmlAttr                                                                                            \
    {                                                                                                     \
        "", CFLXmlAttrType::Record, 0u,                                                                   \
            [](void* object) -> void* { return &static_cast<Class*>(object)->member; }, &(table), nullptr \
    }
// A list (a CFLXmlAttrList of static storage) whose count attribute is name.
#define CFL_XML_ATTR_LIST(name, list)                             \
    CFLXmlAttr                                                    \
    {                                                             \
        name, CFLXmlAttrType::List, 0u, nullptr, nullptr, &(list) \
    }
