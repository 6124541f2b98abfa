#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <type_traits>
#include <vector>

// Table-driven URL-form bodies: "key=value" pairs joined by "&", nothing
// escaped, keys compared exactly. A packet class describes its pairs once in
// a field table and its Encode and Decode are one call each.
//
// Writing (CFLUrlFormWrite) appends the pairs in table order to the text the
// body already holds: numbers of 8 to 32 bits with "%u" after widening (with
// their sign for signed fields, so an int16 of -1 goes out as 4294967295),
// int64 "%lld", uint64 "%llu", float and double "%f", texts as they are. Each
// pair but the last ends with "&". A pair is formatted through the class's
// pair scratch: the last pair (nothing follows it) is cut to the scratch size
// less one as the peers expect, while any other pair too long for it would
// lose its "&" and run into the next one, so the write fails instead. The
// write also fails (-1) when a text value holds "&", CR or LF (peers read
// every value up to the next "&", so such a value could add pairs), or when
// the body would pass its capacity less one: nothing is ever sent cut or
// with a length that differs from the bytes sent.
//
// Reading (CFLUrlFormRead) cuts the text at every "&"; an empty piece (two
// "&" in a row) ends the cutting and the rest of the text becomes one last
// piece that matches no key. Each piece is cut to the decode buffer size less
// one, split at its first "=", and key and value are trimmed of blanks, tabs,
// CR, LF, FF and BS. Numbers of 8 to 32 bits are read as unsigned decimals
// (wbl::DStr::atoul) and keep the field's low bits, int64 with
// wbl::DStr::asInt64, uint64 with wbl::DStr::atoull, float and double with
// strtod; text[N] keeps at most N - 1 characters. Unknown keys and pieces
// without "=" are ignored, a later pair overwrites an earlier one, absent
// keys leave the field as it was. A form with CFL_FORM_HELPER_PARSE is read
// as the field helper reads: no piece ends the cutting and nothing is trimmed.
//
// Use in a packet class (fields must be public members of the class):
//
//   class CFLCUControlOutRequest : public CFLMessageRequest {
//   public:
//       int32_t Encode() override { return EncodeUrlForm(kForm, this); }
//       int32_t Decode(const char* b, int32_t n) override { return DecodeUrlForm(kForm, this, b, n); }
//       char m_szId[64] = {};
//       uint32_t m_nChannelNo = 0;
//       static const CFLUrlForm kForm;
//   };
//
//   static const CFLUrlField kControlOutFields[] = {
//       CFL_URL_FIELD(CFLCUControlOutRequest, "id", m_szId),
//       CFL_URL_FIELD(CFLCUControlOutRequest, "channelno", m_nChannelNo),
//   };
//   const CFLUrlForm CFLCUControlOutRequest::kForm = CFLMakeUrlForm(kControlOutFields, 128, 128);
//
// The object handed to the codec must be of the class the table was written
// for (pass `this` from that class's own Encode and Decode).
//
// Secrets (CFL_URL_SECRET on a text or string field: passwords, digest
// answers) are copied from the field straight into the body, never through
// a scratch text, and a write that fails wipes every byte it wrote.
//
// Lists (CFL_URL_LIST): a run of records, each written with its own small
// field table in record order, the pair keys spelt as CFLUrlListKeys says.
//
// Bodies whose last pair carries raw data (CFLUrlFormReadLeading): at most a
// given number of pieces, the last one running to the end of the text, keys
// trimmed and values taken as they are. Such a raw pair (CFL_URL_RAW), and a
// value whose byte count an earlier pair states (CFL_URL_SIZE before
// CFL_URL_SIZED), may hold "&", CR and LF, since the reader never looks for
// "&" inside them.

enum class CFLUrlType : uint8_t {
    UInt8,
    Int8,
    UInt16,
    Int16,
    UInt32,
    Int32,
    UInt64,
    Int64,
    Float,
    Double,
    Text,    // char[N]: at most N - 1 characters
    String,  // std::string, unbounded
    Custom,  // written and read by the field's own functions
    List,    // records of a CFLUrlList
    Bool,    // "%u" of 0 or 1; any number but 0 reads as true
};

// Field flags.
enum : uint32_t {
    // Numbers of 8 to 32 bits are written with "%d" (sign kept) instead of "%u".
    CFL_URL_SIGNED = 1u << 0,
    // The pair is written whole, without the pair scratch (still within the
    // body's capacity).
    CFL_URL_WHOLE = 1u << 1,
    // Read resets the field to 0 or empty first, so a body without the pair
    // leaves 0 whatever the field held before.
    CFL_URL_ZERO_IF_ABSENT = 1u << 2,
    // A text or string that must leave no copy behind (see above).
    CFL_URL_SECRET = 1u << 3,
    // A 64-bit field that travels as its low 32 bits ("%u"); reading it
    // clears the high half.
    CFL_URL_LOW32 = 1u << 4,
    // A number that states the byte count of the CFL_URL_SIZED value after it.
    CFL_URL_SIZE = 1u << 5,
    // Written as it is when its length is the one stated before it. The
    // leading reader takes the stated count of bytes when they are there and
    // followed by "&" or the end (or the piece is the last one); otherwise
    // the value ends at the next "&" like any other.
    CFL_URL_SIZED = 1u << 6,
    // The last pair, which the reader takes to the end of the text: written
    // as it is when it is the last pair written.
    CFL_URL_RAW = 1u << 7,
    // Written only when the number, taken with its sign, is above 0 (pair
    // and "&" left out together).
    CFL_URL_IF_POSITIVE = 1u << 8,
    // Written only when the text is not empty.
    CFL_URL_IF_NOT_EMPTY = 1u << 9,
};

// Form flags.
enum : uint32_t {
    // Every pair, the last one included, is followed by "&".
    CFL_FORM_AMP_AFTER_LAST = 1u << 0,
    // The last pair too is refused, not cut, when it does not fit the pair
    // scratch: nothing of such a form is ever sent cut.
    CFL_FORM_REFUSE_CUT = 1u << 1,
    // Values are read as they come, blanks and all; keys are still trimmed.
    CFL_FORM_KEEP_VALUE_BLANKS = 1u << 2,
    // Read as the field helper reads a body: cut at every "&", an empty
    // piece skipped (the pieces after it still read), keys and values taken
    // as they are, nothing trimmed.
    CFL_FORM_HELPER_PARSE = 1u << 3,
};

constexpr uint32_t CFL_URL_DEFAULT_BUFFER = 4224;

struct CFLUrlList;

struct CFLUrlField {
    const char* key;
    CFLUrlType type;
    uint32_t flags;
    uint32_t width;                 // sizeof the member (text[N]: N)
    void* (*locate)(void* object);  // the member inside the packet object
    // Custom fields only. write puts the value text into value and returns 0,
    // or a negative code that makes the whole write fail; read gets the
    // trimmed value of the pair.
    int32_t (*write)(const void* object, std::string& value);
    void (*read)(void* object, const char* value, size_t length);
    const CFLUrlList* list;  // List fields only
};

// How the pairs of a list's records are keyed.
enum class CFLUrlListKeys : uint8_t {
    // Every record has the same keys: the list's prefix and the record
    // field's key. A reader fills one record after the other and moves on
    // after the record table's last key.
    Repeated,
    // "<key>_<index>", the record's index from 0 in decimal, after the pair
    // "<count key>=<records>". A reader takes a record's pairs when the count
    // read before them exceeds its index (decimal without leading zeros).
    Indexed,
};

struct CFLUrlList {
    const CFLUrlField* fields;  // one record's pairs, located in the record
    uint32_t count;
    CFLUrlListKeys keys;
    const char* prefix;    // Repeated
    const char* countKey;  // Indexed
    // The records to write and the one at index.
    uint32_t (*size)(const void* object);
    const void* (*record)(const void* object, uint32_t index);
    // The record to read index into, or null when the list takes no such
    // record (the pair is then skipped).
    void* (*take)(void* object, uint32_t index);
};

struct CFLUrlForm {
    const CFLUrlField* fields;
    uint32_t count;
    uint32_t pairScratch;   // bytes with the terminating zero; 0 writes every pair whole
    uint32_t decodeBuffer;  // bytes with the terminating zero
    uint32_t flags;
};

template <size_t N>
constexpr CFLUrlForm CFLMakeUrlForm(const CFLUrlField (&fields)[N],
                                    uint32_t pairScratch = CFL_URL_DEFAULT_BUFFER,
                                    uint32_t decodeBuffer = CFL_URL_DEFAULT_BUFFER, uint32_t flags = 0)
{
    return CFLUrlForm{fields, static_cast<uint32_t>(N), pairScratch, decodeBuffer, flags};
}

// Appends the pairs of object to the zero-terminated text in body (capacity
// bytes). Returns the new text length, or -1 (the text as it was, what was
// written past it wiped) on a refused value, a non-last pair longer than the
// pair scratch or a full body.
int32_t CFLUrlFormWrite(const CFLUrlForm& form, const void* object, char* body, size_t capacity);

// The same into text, which grows as needed: no capacity but the same
// refusals, and -1 for a form with secrets, whose copies a growing text
// could leave behind. Returns the new length of text, or -1 (text as it was).
int32_t CFLUrlFormAppend(const CFLUrlForm& form, const void* object, std::string& text);

// True when a field of the form (or of one of its lists) is a secret.
bool CFLUrlFormHasSecret(const CFLUrlForm& form);

// Reads the pairs of the first length bytes of text (up to a zero byte) into
// object. Returns 0.
int32_t CFLUrlFormRead(const CFLUrlForm& form, void* object, const char* text, size_t length);

// Calls fn for every piece of text as the reader above cuts it (pieces cut to
// pieceCapacity - 1), with the trimmed key and value of each piece that
// holds "=".
using CFLPairFn = void (*)(void* context, const char* key, size_t keyLength, const char* value,
                           size_t valueLength);

// CFLUrlFormRead, handing each pair that no field of the form takes to
// other (with context), in body order among the pairs the fields take.
int32_t CFLUrlFormRead(const CFLUrlForm& form, void* object, const char* text, size_t length, CFLPairFn other,
                       void* context);

void CFLForEachPair(const char* text, size_t length, size_t pieceCapacity, CFLPairFn fn, void* context);

// Reads a body of at most pieces pieces (0: no limit) into object: the
// pieces end at "&" except the last one, which runs to the end of the text
// (an empty piece or no further "&" makes the piece the last); nothing is cut
// to a work buffer. Keys are trimmed, values are not. Returns 0.
int32_t CFLUrlFormReadLeading(const CFLUrlForm& form, void* object, const char* text, size_t length,
                              uint32_t pieces);

// Length of a value whose length the sender states beside it (a "size" or
// "paramsLen" pair): the stated length when that many bytes remain, else the
// text up to the next "&" (or all that remains).
size_t CFLSizedValueLength(const char* value, size_t remaining, int64_t stated);

// Removes blanks, tabs, CR, LF, FF and BS from both ends of (*text, *length).
// Inline: every key of every body goes through it.
inline bool CFLIsTrimmed(char c)
{
    // All six lie at or below the blank: one range test and one bit test.
    constexpr uint64_t kSet =
        (1ull << ' ') | (1ull << '\t') | (1ull << '\r') | (1ull << '\n') | (1ull << '\f') | (1ull << '\b');
    const unsigned char u = static_cast<unsigned char>(c);
    return u <= ' ' && ((kSet >> u) & 1u) != 0;
}
inline void CFLTrimSpan(const char** text, size_t* length)
{
    const char* p = *text;
    size_t n = *length;
    // Most spans have no blank at either end: two range tests tell.
    if (n == 0 || (static_cast<unsigned char>(p[0]) > ' ' && static_cast<unsigned char>(p[n - 1]) > ' '))
        return;
    while (n > 0 && CFLIsTrimmed(*p)) {
        ++p;
        --n;
    }
    while (n > 0 && CFLIsTrimmed(p[n - 1]))
        --n;
    *text = p;
    *length = n;
}

namespace cfl_url_detail {

// How a text is cut into pieces.
struct PieceRules {
    size_t capacity;  // pieces are cut to capacity - 1 bytes
    uint32_t pieces;  // the piece with this number runs to the end; 0 for no limit
    bool trimValues;
    // A value's stated byte count (see CFLUrlFormReadLeading), or null.
    int64_t (*stated)(void* context, const char* key, size_t keyLength);
    void* statedContext;
    bool measured = false;  // no zero byte lies within length: no length pass
    bool helper = false;    // the field helper's cut: see CFL_FORM_HELPER_PARSE
};

// The pieces of text as the readers below cut them: fn(key, keyLength, value,
// valueLength) for each piece that holds "=".
template <class Fn>
__attribute__((always_inline)) inline void ForEachPiece(const char* text, size_t length,
                                                        const PieceRules& rules, Fn&& fn)
{
    if (!text || rules.capacity == 0)
        return;
    if (!rules.measured)
        length = strnlen(text, length);
    size_t pos = 0;
    for (uint32_t number = 1;; ++number) {
        const char* start = text + pos;
        size_t rest = length - pos;
        const char* amp = static_cast<const char*>(memchr(start, '&', rest));
        bool last = !amp || (amp == start && !rules.helper) || (rules.pieces != 0 && number == rules.pieces);
        size_t piece = last ? rest : static_cast<size_t>(amp - start);
        const char* eq = static_cast<const char*>(memchr(start, '=', piece));
        if (eq && rules.stated) {
            // A value of stated length may hold "&": the piece ends after it.
            const char* key = start;
            size_t keyLength = static_cast<size_t>(eq - start);
            CFLTrimSpan(&key, &keyLength);
            int64_t stated = rules.stated(rules.statedContext, key, keyLength);
            size_t room = rest - static_cast<size_t>(eq + 1 - start);
            if (stated >= 0 && static_cast<uint64_t>(stated) <= room) {
                const char* after = eq + 1 + stated;
                if (last || static_cast<uint64_t>(stated) == room || *after == '&') {
                    piece = static_cast<size_t>(after - start);
                    last = last || static_cast<uint64_t>(stated) == room;
                    amp = last ? nullptr : after;
                }
            }
        }
        if (piece > rules.capacity - 1)
            piece = rules.capacity - 1;
        if (eq && eq < start + piece) {
            const char* key = start;
            size_t keyLength = static_cast<size_t>(eq - start);
            const char* value = eq + 1;
            size_t valueLength = piece - keyLength - 1;
            if (!rules.helper)
                CFLTrimSpan(&key, &keyLength);
            if (rules.trimValues)
                CFLTrimSpan(&value, &valueLength);
            fn(key, keyLength, value, valueLength);
        }
        if (last)
            return;
        pos = static_cast<size_t>(amp - text) + 1;
    }
}

}  // namespace cfl_url_detail

// CFLForEachPair with fn called in place, for readers on every message's
// path, of a text with no zero byte within length (a length strlen measured).
template <class Fn>
inline void CFLForEachPairInline(const char* text, size_t length, size_t pieceCapacity, Fn&& fn)
{
    cfl_url_detail::ForEachPiece(
        text, length, cfl_url_detail::PieceRules{pieceCapacity, 0, true, nullptr, nullptr, true}, fn);
}

namespace cfl_url_detail {
template <class T>
struct TypeOf;  // only the types below can be fields
template <>
struct TypeOf<uint8_t> {
    static constexpr CFLUrlType kType = CFLUrlType::UInt8;
};
template <>
struct TypeOf<int8_t> {
    static constexpr CFLUrlType kType = CFLUrlType::Int8;
};
template <>
struct TypeOf<uint16_t> {
    static constexpr CFLUrlType kType = CFLUrlType::UInt16;
};
template <>
struct TypeOf<int16_t> {
    static constexpr CFLUrlType kType = CFLUrlType::Int16;
};
template <>
struct TypeOf<uint32_t> {
    static constexpr CFLUrlType kType = CFLUrlType::UInt32;
};
template <>
struct TypeOf<int32_t> {
    static constexpr CFLUrlType kType = CFLUrlType::Int32;
};
template <>
struct TypeOf<uint64_t> {
    static constexpr CFLUrlType kType = CFLUrlType::UInt64;
};
template <>
struct TypeOf<int64_t> {
    static constexpr CFLUrlType kType = CFLUrlType::Int64;
};
template <>
struct TypeOf<float> {
    static constexpr CFLUrlType kType = CFLUrlType::Float;
};
template <>
struct TypeOf<double> {
    static constexpr CFLUrlType kType = CFLUrlType::Double;
};
template <size_t N>
struct TypeOf<char[N]> {
    static constexpr CFLUrlType kType = CFLUrlType::Text;
};
template <>
struct TypeOf<bool> {
    static constexpr CFLUrlType kType = CFLUrlType::Bool;
};
template <>
struct TypeOf<std::string> {
    static constexpr CFLUrlType kType = CFLUrlType::String;
};
}  // namespace cfl_url_detail

#define CFL_URL_FIELD_F(Class, key, member, flags)                                                        \
    CFLUrlField                                                                                           \
    {                                                                                                     \
        key, cfl_url_detail::TypeOf<decltype(Class::member)>::kType, flags,                               \
            static_cast<uint32_t>(sizeof(Class::member)),                                                 \
            [](void* object) -> void* { return &static_cast<Class*>(object)->member; }, nullptr, nullptr, \
            nullptr                                                                                       \
    }
#define CFL_URL_FIELD(Class, key, member) CFL_URL_FIELD_F(Class, key, member, 0u)
// A pair whose value the class writes and reads itself (channel strings,
// Base64 data); write and read receive the packet object.
#define CFL_URL_CUSTOM(key, write, read, flags)                           \
    CFLUrlField                                                           \
    {                                                                     \
        key, CFLUrlType::Custom, flags, 0u, nullptr, write, read, nullptr \
    }
// The records of a list (a CFLUrlList of static storage).
#define CFL_URL_LIST(list)                                               \
    CFLUrlField                                                          \
    {                                                                    \
        "", CFLUrlType::List, 0u, 0u, nullptr, nullptr, nullptr, &(list) \
    }

namespace cfl_url_detail {
template <class T>
struct MemberOf;
template <class Class, class Type>
struct MemberOf<Type Class::*> {
    using Owner = Class;
    using Records = Type;
};
template <class T>
struct IsVector : std::false_type {
};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {
};

// The records of a list held in Member, a std::vector or an array member:
// a vector grows by one record at a time, in index order; an array takes
// the indexes it has.
template <auto Member>
struct Records {
    using Owner = typename MemberOf<decltype(Member)>::Owner;
    using List = typename MemberOf<decltype(Member)>::Records;

    static uint32_t Size(const void* object)
    {
        size_t size = std::size(static_cast<const Owner*>(object)->*Member);
        return size < UINT32_MAX ? static_cast<uint32_t>(size) : UINT32_MAX;
    }
    static const void* At(const void* object, uint32_t index)
    {
        return &(static_cast<const Owner*>(object)->*Member)[index];
    }
    static void* Take(void* object, uint32_t index)
    {
        List& list = static_cast<Owner*>(object)->*Member;
        if constexpr (IsVector<List>::value) {
            if (index == list.size())
                list.emplace_back();
        }
        return index < std::size(list) ? &list[index] : nullptr;
    }
};
}  // namespace cfl_url_detail

// The list of the records held in Member (a std::vector or array member of
// the packet class), each record written and read with fields.
template <auto Member, size_t N>
constexpr CFLUrlList CFLMakeRepeatedList(const CFLUrlField (&fields)[N], const char* prefix)
{
    using Records = cfl_url_detail::Records<Member>;
    return CFLUrlList{fields,
                      static_cast<uint32_t>(N),
                      CFLUrlListKeys::Repeated,
                      prefix,
                      nullptr,
                      Records::Size,
                      Records::At,
                      Records::Take};
}

template <auto Member, size_t N>
constexpr CFLUrlList CFLMakeIndexedList(const CFLUrlField (&fields)[N], const char* countKey)
{
    using Records = cfl_url_detail::Records<Member>;
    return CFLUrlList{fields,
                      static_cast<uint32_t>(N),
                      CFLUrlListKeys::Indexed,
                      nullptr,
                      countKey,
                      Records::Size,
                      Records::At,
                      Records::Take};
}
