#include "cfl/CFLXmlAttrForm.h"

#include <cstring>
#include <exception>

#include "cfl/CXmlDocument.h"
#include "wbl/log/DPrintLog.h"

namespace {

template <class T>
T& At(const CFLXmlAttr& attr, void* object)
{
    return *static_cast<T*>(attr.locate(object));
}

void WriteAttributes(CXmlDocument& doc, const CFLXmlAttrTable& table, const void* constObject)
{
    void* object = const_cast<void*>(constObject);
    for (uint32_t i = 0; i < table.count; ++i) {
        const CFLXmlAttr& attr = table.attrs[i];
        switch (attr.type) {
            case CFLXmlAttrType::Int32:
                doc.SetAttrInt(attr.name, At<int32_t>(attr, object));
                break;
            case CFLXmlAttrType::UInt32:
                doc.SetAttrUInt(attr.name, At<uint32_t>(attr, object));
                break;
            case CFLXmlAttrType::Text: {
                const char* text = &At<char>(attr, object);
                doc.SetAttr(attr.name, std::string(text, strnlen(text, attr.width)).c_str());
                break;
            }
            case CFLXmlAttrType::Record:
                WriteAttributes(doc, *attr.record, attr.locate(object));
                break;
            case CFLXmlAttrType::List: {
                uint32_t size = attr.list->size(object);
                doc.SetAttrInt(attr.name, size > INT32_MAX ? INT32_MAX : static_cast<int32_t>(size));
                break;
            }
        }
    }
}

void WriteTable(CXmlDocument& doc, const CFLXmlAttrTable& table, const void* object);

// The records of the element's lists, after all of its attributes.
void WriteChildren(CXmlDocument& doc, const CFLXmlAttrTable& table, const void* constObject)
{
    void* object = const_cast<void*>(constObject);
    for (uint32_t i = 0; i < table.count; ++i) {
        const CFLXmlAttr& attr = table.attrs[i];
        if (attr.type == CFLXmlAttrType::Record) {
            WriteChildren(doc, *attr.record, attr.locate(object));
        } else if (attr.type == CFLXmlAttrType::List) {
            const CFLXmlAttrList& list = *attr.list;
            for (uint32_t r = 0; r < list.size(object); ++r) {
                doc.AddNode(list.element);
                WriteTable(doc, *list.record, list.at(object, r));
                doc.LeaveNode();
            }
        }
    }
}

void WriteTable(CXmlDocument& doc, const CFLXmlAttrTable& table, const void* object)
{
    WriteAttributes(doc, table, object);
    WriteChildren(doc, table, object);
}

void ClearLists(const CFLXmlAttrTable& table, void* object)
{
    for (uint32_t i = 0; i < table.count; ++i) {
        const CFLXmlAttr& attr = table.attrs[i];
        if (attr.type == CFLXmlAttrType::List)
            attr.list->clear(object);
        else if (attr.type == CFLXmlAttrType::Record)
            ClearLists(*attr.record, attr.locate(object));
    }
}

void ReadTable(CXmlDocument& doc, const CFLXmlAttrTable& table, void* object);

struct RecordReader {
    CXmlDocument* doc;
    const CFLXmlAttrTable* table;
};

void FillRecord(void* record, void* context)
{
    const RecordReader* reader = static_cast<const RecordReader*>(context);
    ReadTable(*reader->doc, *reader->table, record);
}

void ReadList(CXmlDocument& doc, const CFLXmlAttr& attr, void* object)
{
    const CFLXmlAttrList& list = *attr.list;
    list.clear(object);
    if (doc.GetAttrInt(attr.name) <= 0 || !doc.HasNode(list.element))
        return;
    doc.EnterNode(list.element);
    RecordReader reader{&doc, list.record};
    do {
        list.append(object, FillRecord, &reader);
    } while (doc.NextNode(list.element));
    doc.LeaveNode();
}

void ReadTable(CXmlDocument& doc, const CFLXmlAttrTable& table, void* object)
{
    for (uint32_t i = 0; i < table.count; ++i) {
        const CFLXmlAttr& attr = table.attrs[i];
        switch (attr.type) {
            case CFLXmlAttrType::Int32:
                At<int32_t>(attr, object) = doc.GetAttrInt(attr.name);
                break;
            case CFLXmlAttrType::UInt32:
                At<uint32_t>(attr, object) = doc.GetAttrUInt(attr.name);
                break;
            case CFLXmlAttrType::Text: {
                std::string value = doc.GetAttr(attr.name);
                char* text = &At<char>(attr, object);
                size_t n = value.size() < attr.width - 1 ? value.size() : attr.width - 1;
                memcpy(text, value.data(), n);
                text[n] = '\0';
                break;
            }
            case CFLXmlAttrType::Record:
                ReadTable(doc, *attr.record, attr.locate(object));
                break;
            case CFLXmlAttrType::List:
                ReadList(doc, attr, object);
                break;
        }
    }
}

}  // namespace

int32_t CFLXmlAttrFormBuild(const CFLXmlAttrForm& form, const void* object, std::string& text)
{
    try {
        CXmlDocument doc;
        doc.NewDoc("1.0", "UTF-8", "");
        doc.AddNode(form.root);
        WriteTable(doc, form.fields, object);
        doc.LeaveNode();
        std::string built;
        doc.SaveString(built);
        text.swap(built);
    } catch (const std::string& error) {
        WBL_LOG("CFL", wbl::DPrintLog::LEVEL_ERROR, "encode failed, err=%s.", error.c_str());
        return -1;
    } catch (const std::exception&) {
        WBL_LOG("CFL", wbl::DPrintLog::LEVEL_ERROR, "encode failed.");
        return -1;
    }
    return 0;
}

int32_t CFLXmlAttrFormParse(const CFLXmlAttrForm& form, void* object, const char* text, size_t length)
{
    if (!text || length < 1)
        return -1;
    try {
        ClearLists(form.fields, object);
        std::string copy(text, strnlen(text, length));
        CXmlDocument doc;
        doc.LoadString(copy.c_str());
        doc.EnterNode(form.root);
        ReadTable(doc, form.fields, object);
        doc.LeaveNode();
    } catch (const std::string& error) {
        WBL_LOG("CFL", wbl::DPrintLog::LEVEL_ERROR, "decode failed, err=%s.", error.c_str());
        return -2;
    } catch (const std::exception&) {
        WBL_LOG("CFL", wbl::DPrintLog::LEVEL_ERROR, "decode failed.");
        return -3;
    }
    return 0;
}

int32_t CFLXmlAttrBodyText::Build(const CFLXmlAttrForm& form, const void* object)
{
    std::string text;
    if (CFLXmlAttrFormBuild(form, object, text) < 0)
        return -1;
    m_text.assign(text.c_str(), text.c_str() + text.size() + 1);
    return 0;
}

int32_t CFLXmlAttrBodyText::Parse(const CFLXmlAttrForm& form, void* object, const char* text, int32_t length)
{
    if (length < 1)
        return -1;
    return CFLXmlAttrFormParse(form, object, text, static_cast<size_t>(length));
}
