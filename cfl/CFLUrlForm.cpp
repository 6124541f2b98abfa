#include "cfl/CFLUrlForm.h"

#include <strings.h>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "cfl/CFLBodyText.h"
#include "cfl/UrlHelper.h"
#include "wbl/str/DStr.h"

namespace {

template <class T>
T& At(const CFLUrlField& field, void* object)
{
    return *static_cast<T*>(field.locate(object));
}

bool IsTextKind(const CFLUrlField& field)
{
    return field.type == CFLUrlType::Text || field.type == CFLUrlType::String ||
           field.type == CFLUrlType::Custom;
}

// The value of a number field, for a CFL_URL_SIZE count.
uint64_t NumberOf(const CFLUrlField& field, const void* constObject)
{
    void* object = const_cast<void*>(constObject);
    switch (field.type) {
        case CFLUrlType::UInt8:
        case CFLUrlType::Int8:
            return At<uint8_t>(field, object);
        case CFLUrlType::UInt16:
        case CFLUrlType::Int16:
            return At<uint16_t>(field, object);
        case CFLUrlType::UInt32:
        case CFLUrlType::Int32:
            return At<uint32_t>(field, object);
        case CFLUrlType::UInt64:
        case CFLUrlType::Int64:
            return At<uint64_t>(field, object);
        default:
            return 0;
    }
}

// The value text of one field, unchecked; false when the field cannot give one.
bool FormatRawValue(const CFLUrlField& field, const void* constObject, std::string& value)
{
    void* object = const_cast<void*>(constObject);
    char number[512];  // "%f" of the largest double takes 316 characters
    switch (field.type) {
        case CFLUrlType::UInt8:
            snprintf(number, sizeof(number), "%u", static_cast<uint32_t>(At<uint8_t>(field, object)));
            break;
        case CFLUrlType::UInt16:
            snprintf(number, sizeof(number), "%u", static_cast<uint32_t>(At<uint16_t>(field, object)));
            break;
        case CFLUrlType::UInt32:
            snprintf(number, sizeof(number), "%u", At<uint32_t>(field, object));
            break;
        case CFLUrlType::Int8:
        case CFLUrlType::Int16:
        case CFLUrlType::Int32: {
            int32_t v = field.type == CFLUrlType::Int8    ? At<int8_t>(field, object)
                        : field.type == CFLUrlType::Int16 ? At<int16_t>(field, object)
                                                          : At<int32_t>(field, object);
            if (field.flags & CFL_URL_SIGNED)
                snprintf(number, sizeof(number), "%d", v);
            else
                snprintf(number, sizeof(number), "%u", static_cast<uint32_t>(v));
            break;
        }
        case CFLUrlType::UInt64:
        case CFLUrlType::Int64:
            if (field.flags & CFL_URL_LOW32)
                snprintf(number, sizeof(number), "%u", static_cast<uint32_t>(At<uint64_t>(field, object)));
            else if (field.type == CFLUrlType::UInt64)
                snprintf(number, sizeof(number), "%" PRIu64, At<uint64_t>(field, object));
            else
                snprintf(number, sizeof(number), "%" PRId64, At<int64_t>(field, object));
            break;
        case CFLUrlType::Float:
            snprintf(number, sizeof(number), "%f", static_cast<double>(At<float>(field, object)));
            break;
        case CFLUrlType::Double:
            snprintf(number, sizeof(number), "%f", At<double>(field, object));
            break;
        case CFLUrlType::Bool:
            snprintf(number, sizeof(number), "%u", At<bool>(field, object) ? 1u : 0u);
            break;
        case CFLUrlType::Text: {
            const char* text = &At<char>(field, object);
            value.assign(text, strnlen(text, field.width));
            return true;
        }
        case CFLUrlType::String:
            value = At<std::string>(field, object);
            return true;
        case CFLUrlType::Custom:
            return field.write && field.write(constObject, value) >= 0;
        case CFLUrlType::List:
            return false;  // written record by record
    }
    value = number;
    return true;
}

// A raw last pair, or a value of the length stated before it, is read
// without looking for "&" and may hold anything.
bool TravelsAsItIs(const CFLUrlField& field, size_t length, bool last, int64_t stated)
{
    if ((field.flags & CFL_URL_RAW) && last)
        return true;
    return (field.flags & CFL_URL_SIZED) && stated >= 0 && static_cast<uint64_t>(stated) == length;
}

void ResetField(const CFLUrlField& field, void* object)
{
    switch (field.type) {
        case CFLUrlType::String:
            At<std::string>(field, object).clear();
            break;
        case CFLUrlType::Custom:
        case CFLUrlType::List:
            break;
        default:
            memset(field.locate(object), 0, field.width);
            break;
    }
}

void StoreValue(const CFLUrlField& field, void* object, const char* value, size_t length)
{
    if (field.type == CFLUrlType::Custom) {
        if (field.read)
            field.read(object, value, length);
        return;
    }
    if (field.type == CFLUrlType::Text) {
        char* text = &At<char>(field, object);
        size_t n = length < field.width - 1 ? length : field.width - 1;
        memcpy(text, value, n);
        text[n] = '\0';
        return;
    }
    if (field.type == CFLUrlType::String) {
        At<std::string>(field, object).assign(value, length);
        return;
    }
    // The number readers want a terminated text.
    std::string number(value, length);
    const char* s = number.c_str();
    if ((field.flags & CFL_URL_LOW32) &&
        (field.type == CFLUrlType::UInt64 || field.type == CFLUrlType::Int64)) {
        At<uint64_t>(field, object) = wbl::DStr::atoul(s);
        return;
    }
    switch (field.type) {
        case CFLUrlType::UInt8:
        case CFLUrlType::Int8:
            At<uint8_t>(field, object) = static_cast<uint8_t>(wbl::DStr::atoul(s));
            break;
        case CFLUrlType::UInt16:
        case CFLUrlType::Int16:
            At<uint16_t>(field, object) = static_cast<uint16_t>(wbl::DStr::atoul(s));
            break;
        case CFLUrlType::UInt32:
        case CFLUrlType::Int32:
            At<uint32_t>(field, object) = wbl::DStr::atoul(s);
            break;
        case CFLUrlType::UInt64:
            At<uint64_t>(field, object) = wbl::DStr::atoull(s);
            break;
        case CFLUrlType::Int64:
            At<int64_t>(field, object) = wbl::DStr::asInt64(s);
            break;
        case CFLUrlType::Float:
            At<float>(field, object) = static_cast<float>(strtod(s, nullptr));
            break;
        case CFLUrlType::Double:
            At<double>(field, object) = strtod(s, nullptr);
            break;
        case CFLUrlType::Bool:
            At<bool>(field, object) = wbl::DStr::atoul(s) != 0;
            break;
        default:
            break;
    }
}

// The record field whose key is key, or null.
const CFLUrlField* RecordField(const CFLUrlList& list, const char* key, size_t keyLength, uint32_t* index)
{
    for (uint32_t i = 0; i < list.count; ++i) {
        if (list.fields[i].type != CFLUrlType::List && CFLKeyIs(key, keyLength, list.fields[i].key)) {
            *index = i;
            return &list.fields[i];
        }
    }
    return nullptr;
}

// Splits "<key>_<index>"; false unless the index is decimal without leading
// zeros and fits 32 bits.
bool SplitIndexedKey(const char* key, size_t keyLength, size_t* nameLength, uint32_t* index)
{
    const char* bar = static_cast<const char*>(memrchr(key, '_', keyLength));
    if (!bar)
        return false;
    const char* digits = bar + 1;
    size_t count = keyLength - static_cast<size_t>(digits - key);
    if (count == 0 || count > 10 || (count > 1 && digits[0] == '0'))
        return false;
    uint64_t value = 0;
    for (size_t i = 0; i < count; ++i) {
        if (digits[i] < '0' || digits[i] > '9')
            return false;
        value = value * 10 + static_cast<uint64_t>(digits[i] - '0');
    }
    if (value > UINT32_MAX)
        return false;
    *nameLength = static_cast<size_t>(bar - key);
    *index = static_cast<uint32_t>(value);
    return true;
}

struct ReadContext {
    const CFLUrlForm* form;
    void* object;
    // Per field of the form: a Repeated list's next record, an Indexed
    // list's record count.
    std::vector<uint32_t> lists;
    // The last CFL_URL_SIZE count read, -1 before one.
    int64_t stated = -1;
    // Takes the pairs no field takes, when set.
    CFLPairFn other = nullptr;
    void* otherContext = nullptr;
};

// True when the pair belongs to the list (whether or not a record took it).
bool ReadListPair(const CFLUrlList& list, void* object, uint32_t& state, const char* key, size_t keyLength,
                  const char* value, size_t valueLength)
{
    uint32_t index = 0;
    if (list.keys == CFLUrlListKeys::Repeated) {
        size_t prefix = strlen(list.prefix);
        if (keyLength < prefix || memcmp(key, list.prefix, prefix) != 0)
            return false;
        const CFLUrlField* field = RecordField(list, key + prefix, keyLength - prefix, &index);
        if (!field)
            return false;
        if (void* record = list.take(object, state)) {
            StoreValue(*field, record, value, valueLength);
            if (index + 1 == list.count)
                ++state;
        }
        return true;
    }
    if (CFLKeyIs(key, keyLength, list.countKey)) {
        state = wbl::DStr::atoul(std::string(value, valueLength).c_str());
        return true;
    }
    size_t nameLength = 0;
    uint32_t recordIndex = 0;
    if (!SplitIndexedKey(key, keyLength, &nameLength, &recordIndex))
        return false;
    const CFLUrlField* field = RecordField(list, key, nameLength, &index);
    if (!field)
        return false;
    if (recordIndex < state) {
        if (void* record = list.take(object, recordIndex))
            StoreValue(*field, record, value, valueLength);
    }
    return true;
}

void ReadPair(void* context, const char* key, size_t keyLength, const char* value, size_t valueLength)
{
    ReadContext* read = static_cast<ReadContext*>(context);
    for (uint32_t i = 0; i < read->form->count; ++i) {
        const CFLUrlField& field = read->form->fields[i];
        if (field.type == CFLUrlType::List) {
            if (ReadListPair(*field.list, read->object, read->lists[i], key, keyLength, value, valueLength))
                return;
            continue;
        }
        if (CFLKeyIs(key, keyLength, field.key)) {
            StoreValue(field, read->object, value, valueLength);
            if (field.flags & CFL_URL_SIZE)
                read->stated = static_cast<int64_t>(NumberOf(field, read->object));
            return;
        }
    }
    if (read->other)
        read->other(read->otherContext, key, keyLength, value, valueLength);
}

// The stated byte count of the value of key when key is a CFL_URL_SIZED field
// whose count was read; -1 otherwise.
int64_t StatedLength(void* context, const char* key, size_t keyLength)
{
    const ReadContext* read = static_cast<const ReadContext*>(context);
    for (uint32_t i = 0; i < read->form->count; ++i) {
        const CFLUrlField& field = read->form->fields[i];
        if (field.type != CFLUrlType::List && (field.flags & CFL_URL_SIZED) &&
            CFLKeyIs(key, keyLength, field.key))
            return read->stated;
    }
    return -1;
}

void ForEachPiece(const char* text, size_t length, const cfl_url_detail::PieceRules& rules, CFLPairFn fn,
                  void* context)
{
    cfl_url_detail::ForEachPiece(
        text, length, rules,
        [fn, context](const char* key, size_t keyLength, const char* value, size_t valueLength) {
            fn(context, key, keyLength, value, valueLength);
        });
}

}  // namespace

void CFLForEachPair(const char* text, size_t length, size_t pieceCapacity, CFLPairFn fn, void* context)
{
    ForEachPiece(text, length, cfl_url_detail::PieceRules{pieceCapacity, 0, true, nullptr, nullptr}, fn,
                 context);
}

namespace {

// Scratch texts may have held a password: they are wiped before they go.
class Scratch {
public:
    ~Scratch()
    {
        Wipe(m_value);
        Wipe(m_pair);
    }
    std::string m_value;
    std::string m_pair;

private:
    static void Wipe(std::string& text)
    {
        if (!text.empty())
            explicit_bzero(&text[0], text.size());
    }
};

// A caller's buffer of fixed capacity, kept zero-terminated.
class FixedText {
public:
    FixedText(char* body, size_t capacity, size_t used) : m_body(body), m_capacity(capacity), m_used(used) {}

    static constexpr bool kTakesSecrets = true;
    size_t Used() const { return m_used; }
    bool Fits(size_t n) const { return n <= m_capacity - 1 - m_used; }
    void Append(const char* bytes, size_t n)
    {
        memcpy(m_body + m_used, bytes, n);
        m_used += n;
        m_body[m_used] = '\0';
    }
    // Back to used bytes, what was written after them wiped.
    void Rewind(size_t used)
    {
        explicit_bzero(m_body + used, m_used - used);
        m_used = used;
        m_body[used] = '\0';
    }

private:
    char* m_body;
    size_t m_capacity;
    size_t m_used;
};

// A text that grows; secrets stay out of it.
class GrowingText {
public:
    explicit GrowingText(std::string& text) : m_text(text) {}

    static constexpr bool kTakesSecrets = false;
    size_t Used() const { return m_text.size(); }
    bool Fits(size_t n) const { return n <= static_cast<size_t>(INT32_MAX) - m_text.size(); }
    void Append(const char* bytes, size_t n) { m_text.append(bytes, n); }
    void Rewind(size_t used) { m_text.resize(used); }

private:
    std::string& m_text;
};

// One pair to write: a field of the form or of a list record, in its object.
struct Pair {
    const CFLUrlField* field;  // null for a list's count pair
    const void* object;
    const char* key;
    const char* keySuffix;  // "_<index>" of an Indexed record, or ""
    uint32_t number;        // a count pair's value
};

// False when a conditional field's condition fails, so that its pair is
// left out.
bool IsWritten(const CFLUrlField& field, const void* constObject)
{
    void* object = const_cast<void*>(constObject);
    if (field.flags & CFL_URL_IF_POSITIVE) {
        switch (field.type) {
            case CFLUrlType::Int8:
                return At<int8_t>(field, object) > 0;
            case CFLUrlType::Int16:
                return At<int16_t>(field, object) > 0;
            case CFLUrlType::Int32:
                return At<int32_t>(field, object) > 0;
            case CFLUrlType::Int64:
                return At<int64_t>(field, object) > 0;
            default:
                return NumberOf(field, object) > 0;
        }
    }
    if (field.flags & CFL_URL_IF_NOT_EMPTY) {
        if (field.type == CFLUrlType::Text)
            return At<char>(field, object) != '\0';
        if (field.type == CFLUrlType::String)
            return !At<std::string>(field, object).empty();
    }
    return true;
}

// Calls fn for every pair of the form in writing order; false as soon as fn
// does.
template <class Fn>
bool ForEachWrittenPair(const CFLUrlForm& form, const void* object, Fn&& fn)
{
    for (uint32_t i = 0; i < form.count; ++i) {
        const CFLUrlField& field = form.fields[i];
        if (!IsWritten(field, object))
            continue;
        if (field.type != CFLUrlType::List) {
            if (!fn(Pair{&field, object, field.key, "", 0}))
                return false;
            continue;
        }
        const CFLUrlList& list = *field.list;
        uint32_t size = list.size(object);
        if (list.keys == CFLUrlListKeys::Indexed && !fn(Pair{nullptr, object, list.countKey, "", size}))
            return false;
        for (uint32_t r = 0; r < size; ++r) {
            const void* record = list.record(object, r);
            char suffix[16] = "";
            if (list.keys == CFLUrlListKeys::Indexed)
                snprintf(suffix, sizeof(suffix), "_%u", r);
            for (uint32_t f = 0; f < list.count; ++f) {
                const CFLUrlField& recordField = list.fields[f];
                if (recordField.type == CFLUrlType::List)
                    continue;  // records hold no lists
                std::string key =
                    list.keys == CFLUrlListKeys::Repeated ? std::string(list.prefix) : std::string();
                key += recordField.key;
                if (!fn(Pair{&recordField, record, key.c_str(), suffix, 0}))
                    return false;
            }
        }
    }
    return true;
}

// The bytes of a secret field, read in place.
void SecretValue(const CFLUrlField& field, const void* constObject, const char** value, size_t* length)
{
    void* object = const_cast<void*>(constObject);
    if (field.type == CFLUrlType::Text) {
        *value = &At<char>(field, object);
        *length = strnlen(*value, field.width);
    } else {
        const std::string& text = At<std::string>(field, object);
        *value = text.data();
        *length = text.size();
    }
}

template <class Text>
int32_t WritePairs(const CFLUrlForm& form, const void* object, Text& out)
{
    size_t start = out.Used();
    uint32_t total = 0;
    ForEachWrittenPair(form, object, [&](const Pair&) { return ++total, true; });
    uint32_t written = 0;
    Scratch scratch;
    std::string& value = scratch.m_value;
    std::string& pair = scratch.m_pair;
    // Room for the longest value up front, so that no growth leaves a copy behind.
    value.reserve(256);
    pair.reserve(256);
    int64_t stated = -1;  // the last CFL_URL_SIZE count written
    bool whole = ForEachWrittenPair(form, object, [&](const Pair& p) {
        bool last = ++written == total && !(form.flags & CFL_FORM_AMP_AFTER_LAST);
        size_t keyLength = strlen(p.key) + strlen(p.keySuffix);
        bool scratchCut = form.pairScratch > 0 && !(p.field && (p.field->flags & CFL_URL_WHOLE));
        if (p.field && (p.field->flags & CFL_URL_SECRET) &&
            (p.field->type == CFLUrlType::Text || p.field->type == CFLUrlType::String)) {
            if (!Text::kTakesSecrets)
                return false;
            // Straight from the field into the body.
            const char* secret = nullptr;
            size_t length = 0;
            SecretValue(*p.field, p.object, &secret, &length);
            if (!CFLIsSafeUrlValue(secret, length))
                return false;
            size_t need = keyLength + 1 + length + (last ? 0 : 1);
            if (scratchCut && need > form.pairScratch - 1) {
                if (!last || (form.flags & CFL_FORM_REFUSE_CUT))
                    return false;
                need = form.pairScratch - 1;
            }
            if (!out.Fits(need))
                return false;
            size_t left = need;
            auto put = [&](const char* bytes, size_t n) {
                n = n < left ? n : left;
                out.Append(bytes, n);
                left -= n;
            };
            put(p.key, strlen(p.key));
            put(p.keySuffix, strlen(p.keySuffix));
            put("=", 1);
            put(secret, length);
            put("&", last ? 0 : 1);
            return true;
        }
        value.clear();
        if (!p.field) {
            value = std::to_string(p.number);
        } else {
            if (!FormatRawValue(*p.field, p.object, value))
                return false;
            if (IsTextKind(*p.field) && !TravelsAsItIs(*p.field, value.size(), last, stated) &&
                !CFLIsSafeUrlValue(value.data(), value.size()))
                return false;
            if (p.field->flags & CFL_URL_SIZE)
                stated = static_cast<int64_t>(NumberOf(*p.field, p.object));
        }
        pair.assign(p.key);
        pair += p.keySuffix;
        pair += '=';
        pair += value;
        if (!last)
            pair += '&';
        if (scratchCut && pair.size() > form.pairScratch - 1) {
            if (!last || (form.flags & CFL_FORM_REFUSE_CUT))
                return false;
            pair.resize(form.pairScratch - 1);
        }
        if (!out.Fits(pair.size()))
            return false;
        out.Append(pair.data(), pair.size());
        return true;
    });
    if (!whole) {
        out.Rewind(start);
        return -1;
    }
    return static_cast<int32_t>(out.Used());
}

bool HasSecret(const CFLUrlField* fields, uint32_t count)
{
    for (uint32_t i = 0; i < count; ++i) {
        if (fields[i].flags & CFL_URL_SECRET)
            return true;
        if (fields[i].type == CFLUrlType::List && HasSecret(fields[i].list->fields, fields[i].list->count))
            return true;
    }
    return false;
}

}  // namespace

int32_t CFLUrlFormWrite(const CFLUrlForm& form, const void* object, char* body, size_t capacity)
{
    if (!body || capacity == 0)
        return -1;
    size_t used = strnlen(body, capacity);
    if (used >= capacity)
        return -1;
    FixedText out(body, capacity, used);
    return WritePairs(form, object, out);
}

int32_t CFLUrlFormAppend(const CFLUrlForm& form, const void* object, std::string& text)
{
    if (text.size() > static_cast<size_t>(INT32_MAX))
        return -1;
    GrowingText out(text);
    return WritePairs(form, object, out);
}

bool CFLUrlFormHasSecret(const CFLUrlForm& form)
{
    return HasSecret(form.fields, form.count);
}

namespace {

// The fields reset before a read, and the context it runs in.
ReadContext StartRead(const CFLUrlForm& form, void* object)
{
    bool lists = false;
    for (uint32_t i = 0; i < form.count; ++i) {
        if (form.fields[i].flags & CFL_URL_ZERO_IF_ABSENT)
            ResetField(form.fields[i], object);
        lists = lists || form.fields[i].type == CFLUrlType::List;
    }
    ReadContext context{&form, object, {}};
    if (lists)
        context.lists.assign(form.count, 0);
    return context;
}

}  // namespace

int32_t CFLUrlFormRead(const CFLUrlForm& form, void* object, const char* text, size_t length)
{
    return CFLUrlFormRead(form, object, text, length, nullptr, nullptr);
}

int32_t CFLUrlFormRead(const CFLUrlForm& form, void* object, const char* text, size_t length, CFLPairFn other,
                       void* otherContext)
{
    ReadContext context = StartRead(form, object);
    context.other = other;
    context.otherContext = otherContext;
    const bool helper = (form.flags & CFL_FORM_HELPER_PARSE) != 0;
    const bool trimValues = !helper && (form.flags & CFL_FORM_KEEP_VALUE_BLANKS) == 0;
    cfl_url_detail::PieceRules rules{form.decodeBuffer, 0, trimValues, nullptr, nullptr};
    rules.helper = helper;
    ForEachPiece(text, length, rules, ReadPair, &context);
    return 0;
}

int32_t CFLUrlFormReadLeading(const CFLUrlForm& form, void* object, const char* text, size_t length,
                              uint32_t pieces)
{
    ReadContext context = StartRead(form, object);
    ForEachPiece(text, length, cfl_url_detail::PieceRules{SIZE_MAX, pieces, false, StatedLength, &context},
                 ReadPair, &context);
    return 0;
}

size_t CFLSizedValueLength(const char* value, size_t remaining, int64_t stated)
{
    if (stated >= 0 && static_cast<uint64_t>(stated) <= remaining)
        return static_cast<size_t>(stated);
    const char* amp = static_cast<const char*>(memchr(value, '&', remaining));
    return amp ? static_cast<size_t>(amp - value) : remaining;
}
