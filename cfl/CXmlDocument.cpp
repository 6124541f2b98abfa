#include "cfl/CXmlDocument.h"

#include <cinttypes>
#include <cstring>

#include "AX_API/AX_Str.h"
#include "wbl/doc/DTinyXml.h"
#include "wbl/log/DPrintLog.h"
#include "wbl/str/DStr.h"

namespace {

[[noreturn]] void Fail(const char* message, const char* name = nullptr)
{
    std::string text(message);
    if (name)
        text += name;
    throw text;
}

void RequireName(const char* name, const char* message = "item name is NULL")
{
    if (!name)
        Fail(message);
}

}  // namespace

CXmlDocument::CXmlDocument() = default;
CXmlDocument::~CXmlDocument() = default;

void CXmlDocument::RequireOpen() const
{
    if (!m_bOpen)
        Fail("xml doc is not opened");
}

TiXmlNode* CXmlDocument::Parent()
{
    return m_pCurrent ? static_cast<TiXmlNode*>(m_pCurrent) : static_cast<TiXmlNode*>(&m_doc);
}

void CXmlDocument::NewDoc(const char* version, const char* encoding, const char* standalone)
{
    if (m_bOpen)
        Fail("xml doc is already opened");
    m_doc.LinkEndChild(
        new TiXmlDeclaration(version ? version : "", encoding ? encoding : "", standalone ? standalone : ""));
    m_bOpen = true;
}

void CXmlDocument::LoadString(const char* text)
{
    if (m_bOpen)
        Fail("xml doc is already opened");
    wbl::DTinyXml::Parse(m_doc, text, text ? strlen(text) : 0);
    if (!text || m_doc.Error()) {
        // TinyXML only keeps its diagnostic; it goes to the log, never stdout.
        WBL_LOG("CFL", wbl::DPrintLog::LEVEL_ERROR, "%s at row %d column %d", m_doc.ErrorDesc(),
                m_doc.ErrorRow(), m_doc.ErrorCol());
        Fail("loadString parse failed");
    }
    m_bOpen = true;
}

void CXmlDocument::SaveString(std::string& text)
{
    RequireOpen();
    TiXmlPrinter printer;
    printer.SetIndent("  ");
    printer.SetLineBreak("\n");
    m_doc.Accept(&printer);
    if (printer.Size() > kMaxSavedLength)
        Fail("saveString failed");
    text = printer.Str();
}

void CXmlDocument::EnterNode(const char* name)
{
    RequireOpen();
    RequireName(name, "nodeName is NULL");
    TiXmlElement* found = Parent()->FirstChildElement(name);
    if (!found)
        throw std::string(name) + " not found";
    if (m_pCurrent)
        m_stack.push_back(m_pCurrent);
    m_pCurrent = found;
}

bool CXmlDocument::NextNode(const char* name)
{
    RequireOpen();
    RequireName(name, "nodeName is NULL");
    if (!m_pCurrent)
        Fail("current node is NULL when found next which name=", name);
    TiXmlElement* next = m_pCurrent->NextSiblingElement(name);
    if (!next)
        return false;
    m_pCurrent = next;
    return true;
}

void CXmlDocument::LeaveNode()
{
    RequireOpen();
    if (!m_stack.empty()) {
        m_pCurrent = m_stack.back();
        m_stack.pop_back();
    } else if (m_pCurrent) {
        m_pCurrent = nullptr;
    } else {
        Fail("node stack is empty");
    }
}

void CXmlDocument::AddNode(const char* name)
{
    RequireOpen();
    RequireName(name);
    TiXmlNode* added = Parent()->LinkEndChild(new TiXmlElement(name));
    if (!added)
        Fail("create new node failed=", name);
    if (m_pCurrent)
        m_stack.push_back(m_pCurrent);
    m_pCurrent = added->ToElement();
}

bool CXmlDocument::HasNode(const char* name)
{
    RequireOpen();
    RequireName(name, "nodeName is NULL");
    return Parent()->FirstChildElement(name) != nullptr;
}

bool CXmlDocument::HasAttr(const char* name)
{
    RequireOpen();
    RequireName(name);
    if (!m_pCurrent)
        Fail("current node is NULL when hasAttr,attr=", name);
    return m_pCurrent->Attribute(name) != nullptr;
}

std::string CXmlDocument::GetAttr(const char* name)
{
    RequireOpen();
    RequireName(name);
    if (!m_pCurrent)
        Fail("current node is NULL when getAttrValue,attr=", name);
    const char* value = m_pCurrent->Attribute(name);
    if (!value)
        Fail("could not found attr,item=", name);
    return value;
}

int32_t CXmlDocument::GetAttrInt(const char* name)
{
    return wbl::DStr::atoi(GetAttr(name).c_str());
}

uint32_t CXmlDocument::GetAttrUInt(const char* name)
{
    return wbl::DStr::atoul(GetAttr(name).c_str());
}

void CXmlDocument::SetAttr(const char* name, const char* value)
{
    RequireOpen();
    RequireName(name);
    if (!value)
        Fail("item value is NULL");
    if (!m_pCurrent)
        Fail("current node is NULL when setAttrValue,attr=", name);
    m_pCurrent->SetAttribute(name, value);
}

void CXmlDocument::SetAttrInt(const char* name, int32_t value)
{
    char number[16];
    wbl::DStr::sprintf_x(number, sizeof(number), "%d", value);
    SetAttr(name, number);
}

void CXmlDocument::SetAttrUInt(const char* name, uint32_t value)
{
    char number[16];
    wbl::DStr::sprintf_x(number, sizeof(number), "%u", value);
    SetAttr(name, number);
}

const char* CXmlDocument::ItemText(const char* name, const char* noCurrentMessage, bool childRequired)
{
    RequireOpen();
    RequireName(name);
    if (!m_pCurrent)
        Fail(noCurrentMessage, name);
    TiXmlElement* item = m_pCurrent->FirstChildElement(name);
    if (!item)
        Fail("not found item =", name);
    TiXmlNode* child = item->FirstChild();
    if (!child) {
        if (childRequired)
            Fail("NONE firstChild found for item=", name);
        return "";
    }
    const char* value = child->Value();
    if (!value)
        Fail("get NULL value for item=", name);
    return value;
}

std::string CXmlDocument::GetItem(const char* name)
{
    return ItemText(name, "current node is NULL when get string value,item=", false);
}

void CXmlDocument::GetItemText(const char* name, char* buffer, size_t capacity)
{
    RequireOpen();
    RequireName(name);
    if (!buffer)
        Fail("item value is NULL");
    std::string text = GetItem(name);
    AX_StrCopy(buffer, capacity, text.c_str());
}

int32_t CXmlDocument::GetItemInt(const char* name)
{
    return wbl::DStr::atoi(ItemText(name, "current node is NULL when get int value,item=", true));
}

uint32_t CXmlDocument::GetItemUInt(const char* name)
{
    return wbl::DStr::atoul(ItemText(name, "current node is NULL when get int value,item=", true));
}

int64_t CXmlDocument::GetItemInt64(const char* name)
{
    return wbl::DStr::asInt64(GetItem(name).c_str());
}

uint64_t CXmlDocument::GetItemUInt64(const char* name)
{
    return wbl::DStr::atoull(GetItem(name).c_str());
}

void CXmlDocument::SetItem(const char* name, const char* text)
{
    RequireOpen();
    RequireName(name);
    if (!text)
        Fail("item value is NULL");
    if (!m_pCurrent)
        Fail("current node is NULL when set_string,item=", name);
    TiXmlElement* item = m_pCurrent->FirstChildElement(name);
    if (!item) {
        TiXmlNode* added = m_pCurrent->LinkEndChild(new TiXmlElement(name));
        if (!added)
            Fail("create new node failed=", name);
        item = added->ToElement();
    }
    if (TiXmlNode* child = item->FirstChild())
        child->SetValue(text);
    else
        item->LinkEndChild(new TiXmlText(text));
}

void CXmlDocument::SetItemInt(const char* name, int32_t value)
{
    char number[16];
    wbl::DStr::sprintf_x(number, sizeof(number), "%d", value);
    SetItem(name, number);
}

void CXmlDocument::SetItemUInt(const char* name, uint32_t value)
{
    char number[16];
    wbl::DStr::sprintf_x(number, sizeof(number), "%u", value);
    SetItem(name, number);
}

void CXmlDocument::SetItemInt64(const char* name, int64_t value)
{
    char number[32];
    wbl::DStr::sprintf_x(number, sizeof(number), "%" PRId64, value);
    SetItem(name, number);
}

void CXmlDocument::SetItemUInt64(const char* name, uint64_t value)
{
    char number[32];
    wbl::DStr::sprintf_x(number, sizeof(number), "%" PRIu64, value);
    SetItem(name, number);
}
