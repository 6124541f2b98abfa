#include "cfl/server/CFLXmlRecords.h"

#include <cstring>
#include <new>

#include "wbl/str/DStr.h"

namespace {

template <class T>
T& FieldAt(void* record, const CFLAttrField& field)
{
    return *reinterpret_cast<T*>(static_cast<char*>(record) + field.offset);
}

}  // namespace

void CFLWriteAttrs(CXmlDocument& document, const void* constRecord, const CFLAttrField* fields, size_t count)
{
    void* record = const_cast<void*>(constRecord);
    for (size_t i = 0; i < count; ++i) {
        const CFLAttrField& field = fields[i];
        switch (field.kind) {
            case CFLAttrKind::UInt32:
            case CFLAttrKind::SignedRead:
                document.SetAttrUInt(field.name, FieldAt<uint32_t>(record, field));
                break;
            case CFLAttrKind::Int32:
                document.SetAttrInt(field.name, FieldAt<int32_t>(record, field));
                break;
            case CFLAttrKind::UInt16:
                document.SetAttrUInt(field.name, FieldAt<uint16_t>(record, field));
                break;
            case CFLAttrKind::Text: {
                const char* text = &FieldAt<char>(record, field);
                document.SetAttr(field.name, std::string(text, strnlen(text, field.width)).c_str());
                break;
            }
        }
    }
}

void CFLReadAttrs(CXmlDocument& document, void* record, const CFLAttrField* fields, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        const CFLAttrField& field = fields[i];
        switch (field.kind) {
            case CFLAttrKind::UInt32:
                FieldAt<uint32_t>(record, field) = document.GetAttrUInt(field.name);
                break;
            case CFLAttrKind::Int32:
            case CFLAttrKind::SignedRead:
                FieldAt<int32_t>(record, field) = document.GetAttrInt(field.name);
                break;
            case CFLAttrKind::UInt16:
                FieldAt<uint16_t>(record, field) = static_cast<uint16_t>(document.GetAttrUInt(field.name));
                break;
            case CFLAttrKind::Text:
                wbl::DStr::strcpy_x(&FieldAt<char>(record, field), field.width,
                                    document.GetAttr(field.name).c_str());
                break;
        }
    }
}

int32_t CFLXmlRecordBody::Build(const Steps& write)
{
    try {
        CXmlDocument document;
        document.NewDoc("1.0", "UTF-8", "");
        write(document);
        std::string text;
        document.SaveString(text);
        std::vector<char> kept(text.begin(), text.end());
        kept.push_back('\0');
        wbl::DStr::wipe(text.data(), text.size());
        WipeText();
        m_text.swap(kept);
        m_nLength = static_cast<int32_t>(text.size());
        return 0;
    } catch (const std::string&) {
        return -1;
    } catch (const std::bad_alloc&) {
        return -1;
    }
}

int32_t CFLXmlRecordBody::Parse(const char* text, int32_t length, const Steps& read)
{
    if (!text || length < 1)
        return -1;
    try {
        CXmlDocument document;
        document.LoadString(std::string(text, strnlen(text, static_cast<size_t>(length))).c_str());
        read(document);
        return 0;
    } catch (const std::string&) {
        return -1;
    } catch (const std::bad_alloc&) {
        return -1;
    }
}

void CFLXmlRecordBody::WipeText()
{
    wbl::DStr::wipe(m_text.data(), m_text.size());
}
