#include "cfl/CFLUrlForm.h"

#include <strings.h>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "cfl/UrlHelper.h"
#include "wbl/str/DStr.h"

namespace {

bool IsTrimmed(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\b';
}

template <class T>
T& At(const CFLUrlField& field, void* object)
{
    return *static_cast<T*>(field.locate(object));
}

// The value text of one field; false when it cannot travel unescaped.
bool FormatValue(const CFLUrlField& field, const void* constObject, std::string& value)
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
            snprintf(number, sizeof(number), "%" PRIu64, At<uint64_t>(field, object));
            break;
        case CFLUrlType::Int64:
            snprintf(number, sizeof(number), "%" PRId64, At<int64_t>(field, object));
            break;
        case CFLUrlType::Float:
            snprintf(number, sizeof(number), "%f", static_cast<double>(At<float>(field, object)));
            break;
        case CFLUrlType::Double:
            snprintf(number, sizeof(number), "%f", At<double>(field, object));
            break;
        case CFLUrlType::Text: {
            const char* text = &At<char>(field, object);
            value.assign(text, strnlen(text, field.width));
            return CFLIsSafeUrlValue(value.data(), value.size());
        }
        case CFLUrlType::String:
            value = At<std::string>(field, object);
            return CFLIsSafeUrlValue(value.data(), value.size());
        case CFLUrlType::Custom:
            if (!field.write || field.write(constObject, value) < 0)
                return false;
            return CFLIsSafeUrlValue(value.data(), value.size());
    }
    value = number;
    return true;
}

void ResetField(const CFLUrlField& field, void* object)
{
    switch (field.type) {
        case CFLUrlType::String:
            At<std::string>(field, object).clear();
            break;
        case CFLUrlType::Custom:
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
        default:
            break;
    }
}

struct ReadContext {
    const CFLUrlForm* form;
    void* object;
};

void ReadPair(void* context, const char* key, size_t keyLength, const char* value, size_t valueLength)
{
    const ReadContext* read = static_cast<const ReadContext*>(context);
    for (uint32_t i = 0; i < read->form->count; ++i) {
        const CFLUrlField& field = read->form->fields[i];
        if (strncmp(field.key, key, keyLength) == 0 && field.key[keyLength] == '\0') {
            StoreValue(field, read->object, value, valueLength);
            return;
        }
    }
}

}  // namespace

void CFLTrimSpan(const char** text, size_t* length)
{
    const char* p = *text;
    size_t n = *length;
    while (n > 0 && IsTrimmed(*p)) {
        ++p;
        --n;
    }
    while (n > 0 && IsTrimmed(p[n - 1]))
        --n;
    *text = p;
    *length = n;
}

void CFLForEachPair(const char* text, size_t length, size_t pieceCapacity, CFLPairFn fn, void* context)
{
    if (!text || pieceCapacity == 0)
        return;
    length = strnlen(text, length);
    size_t pos = 0;
    for (;;) {
        const char* start = text + pos;
        const char* amp = static_cast<const char*>(memchr(start, '&', length - pos));
        bool last = !amp || amp == start;
        size_t piece = last ? length - pos : static_cast<size_t>(amp - start);
        if (piece > pieceCapacity - 1)
            piece = pieceCapacity - 1;
        const char* eq = static_cast<const char*>(memchr(start, '=', piece));
        if (eq) {
            const char* key = start;
            size_t keyLength = static_cast<size_t>(eq - start);
            const char* value = eq + 1;
            size_t valueLength = piece - keyLength - 1;
            CFLTrimSpan(&key, &keyLength);
            CFLTrimSpan(&value, &valueLength);
            fn(context, key, keyLength, value, valueLength);
        }
        if (last)
            return;
        pos = static_cast<size_t>(amp - text) + 1;
    }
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

}  // namespace

int32_t CFLUrlFormWrite(const CFLUrlForm& form, const void* object, char* body, size_t capacity)
{
    if (!body || capacity == 0)
        return -1;
    size_t used = strnlen(body, capacity);
    if (used >= capacity)
        return -1;
    size_t start = used;
    Scratch scratch;
    std::string& value = scratch.m_value;
    std::string& pair = scratch.m_pair;
    // Room for the longest value up front, so that no growth leaves a copy behind.
    value.reserve(256);
    pair.reserve(256);
    for (uint32_t i = 0; i < form.count; ++i) {
        const CFLUrlField& field = form.fields[i];
        bool last = i + 1 == form.count && !(form.flags & CFL_FORM_AMP_AFTER_LAST);
        value.clear();
        if (!FormatValue(field, object, value)) {
            body[start] = '\0';
            return -1;
        }
        pair.assign(field.key);
        pair += '=';
        pair += value;
        if (!last)
            pair += '&';
        if (form.pairScratch > 0 && !(field.flags & CFL_URL_WHOLE) && pair.size() > form.pairScratch - 1) {
            if (!last) {
                body[start] = '\0';
                return -1;
            }
            pair.resize(form.pairScratch - 1);
        }
        if (pair.size() > capacity - 1 - used) {
            body[start] = '\0';
            return -1;
        }
        memcpy(body + used, pair.data(), pair.size());
        used += pair.size();
        body[used] = '\0';
    }
    return static_cast<int32_t>(used);
}

int32_t CFLUrlFormRead(const CFLUrlForm& form, void* object, const char* text, size_t length)
{
    for (uint32_t i = 0; i < form.count; ++i) {
        if (form.fields[i].flags & CFL_URL_ZERO_IF_ABSENT)
            ResetField(form.fields[i], object);
    }
    ReadContext context{&form, object};
    CFLForEachPair(text, length, form.decodeBuffer, ReadPair, &context);
    return 0;
}

size_t CFLSizedValueLength(const char* value, size_t remaining, int64_t stated)
{
    if (stated >= 0 && static_cast<uint64_t>(stated) <= remaining)
        return static_cast<size_t>(stated);
    const char* amp = static_cast<const char*>(memchr(value, '&', remaining));
    return amp ? static_cast<size_t>(amp - value) : remaining;
}
