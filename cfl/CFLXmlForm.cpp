#include "cfl/CFLXmlForm.h"

#include <tinyxml.h>

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "wbl/str/DStr.h"

namespace {

template <class T>
T& At(const CFLXmlField& field, void* object)
{
    return *static_cast<T*>(field.locate(object));
}

}  // namespace

void CFLAppendXmlText(TiXmlElement* parent, const char* name, const char* text)
{
    TiXmlElement* element = parent->LinkEndChild(new TiXmlElement(name))->ToElement();
    element->LinkEndChild(new TiXmlText(text));
}

void CFLXmlFormWrite(const CFLXmlForm& form, const void* constObject, TiXmlElement* body)
{
    void* object = const_cast<void*>(constObject);
    for (uint32_t i = 0; i < form.count; ++i) {
        const CFLXmlField& field = form.fields[i];
        char number[64];
        const char* text = number;
        switch (field.type) {
            case CFLXmlType::UInt8:
                snprintf(number, sizeof(number), "%u", static_cast<uint32_t>(At<uint8_t>(field, object)));
                break;
            case CFLXmlType::Int16:
                snprintf(number, sizeof(number), "%u",
                         static_cast<uint32_t>(static_cast<int32_t>(At<int16_t>(field, object))));
                break;
            case CFLXmlType::UInt16:
                snprintf(number, sizeof(number), "%u", static_cast<uint32_t>(At<uint16_t>(field, object)));
                break;
            case CFLXmlType::Int8:
                snprintf(number, sizeof(number), "%u",
                         static_cast<uint32_t>(static_cast<int32_t>(At<int8_t>(field, object))));
                break;
            case CFLXmlType::Int32:
                snprintf(number, sizeof(number), "%u", static_cast<uint32_t>(At<int32_t>(field, object)));
                break;
            case CFLXmlType::UInt64:
                snprintf(number, sizeof(number), "%" PRIu64, At<uint64_t>(field, object));
                break;
            case CFLXmlType::UInt32:
                snprintf(number, sizeof(number), "%u", At<uint32_t>(field, object));
                break;
            case CFLXmlType::Bool:
                snprintf(number, sizeof(number), "%u", At<bool>(field, object) ? 1u : 0u);
                break;
            case CFLXmlType::Int64:
                snprintf(number, sizeof(number), "%" PRId64, At<int64_t>(field, object));
                break;
            case CFLXmlType::Float:
                snprintf(number, sizeof(number), "%.6f", static_cast<double>(At<float>(field, object)));
                break;
            case CFLXmlType::String:
                CFLAppendXmlText(body, field.name, At<std::string>(field, object).c_str());
                continue;
            case CFLXmlType::Text: {
                // Fields are always terminated, but never read past the width.
                const char* value = &At<char>(field, object);
                std::string copy(value, strnlen(value, field.width));
                CFLAppendXmlText(body, field.name, copy.c_str());
                continue;
            }
        }
        CFLAppendXmlText(body, field.name, text);
    }
}

int32_t CFLXmlFormRead(const CFLXmlForm& form, void* object, const TiXmlElement* body)
{
    for (uint32_t i = 0; i < form.count; ++i) {
        const CFLXmlField& field = form.fields[i];
        const TiXmlElement* element = body->FirstChildElement(field.name);
        if (!element) {
            if (field.flags & CFL_XML_REQUIRED)
                return -1;
            continue;
        }
        const char* text = element->GetText();
        if (!text)
            continue;
        switch (field.type) {
            case CFLXmlType::UInt8:
                At<uint8_t>(field, object) = static_cast<uint8_t>(wbl::DStr::atoul(text));
                break;
            case CFLXmlType::Int16:
                At<int16_t>(field, object) =
                    static_cast<int16_t>(static_cast<uint16_t>(wbl::DStr::atoul(text)));
                break;
            case CFLXmlType::UInt16:
                At<uint16_t>(field, object) = static_cast<uint16_t>(wbl::DStr::atoul(text));
                break;
            case CFLXmlType::Int8:
                At<int8_t>(field, object) = static_cast<int8_t>(static_cast<uint8_t>(wbl::DStr::atoul(text)));
                break;
            case CFLXmlType::Int32:
                At<int32_t>(field, object) = static_cast<int32_t>(wbl::DStr::atoul(text));
                break;
            case CFLXmlType::UInt64:
                At<uint64_t>(field, object) = wbl::DStr::atoull(text);
                break;
            case CFLXmlType::UInt32:
                At<uint32_t>(field, object) = wbl::DStr::atoul(text);
                break;
            case CFLXmlType::Bool:
                At<bool>(field, object) = wbl::DStr::atoul(text) != 0;
                break;
            case CFLXmlType::Text:
                wbl::DStr::strcpy_x(&At<char>(field, object), field.width, text);
                break;
            case CFLXmlType::Int64:
                At<int64_t>(field, object) = static_cast<int64_t>(wbl::DStr::atoull(text));
                break;
            case CFLXmlType::Float:
                At<float>(field, object) = static_cast<float>(strtod(text, nullptr));
                break;
            case CFLXmlType::String:
                At<std::string>(field, object) = text;
                break;
        }
    }
    return 0;
}
