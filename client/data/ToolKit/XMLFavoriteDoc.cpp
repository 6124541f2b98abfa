#include "client/data/ToolKit/XMLFavoriteDoc.h"

#include <tinyxml.h>

#include <cstdio>
#include <cstring>

#include "wbl/doc/DTinyXml.h"
#include "wbl/file/DWholeFile.h"
#include "wbl/str/DStr.h"

namespace RWSdkToolKit {

namespace {

// Directories nested deeper than this are not read, so no text exhausts the stack.
constexpr int kMaxDepth = 256;

}  // namespace

XMLHistoryBase::XMLHistoryBase(const char* name, int xmltype, const char* id) : m_nXmlType(xmltype)
{
    CopyText(m_szName, sizeof m_szName, name);
    CopyText(m_szId, sizeof m_szId, id);
}

void XMLHistoryBase::CopyText(char* field, size_t size, const char* text)
{
    memset(field, 0, size);
    if (!text)
        return;
    size_t n = strnlen(text, size);
    if (n >= size) {
        n = size - 1;
        // Not inside a UTF-8 sequence.
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
            --n;
    }
    memcpy(field, text, n);
}

XMLFavorite::XMLFavorite(const char* name, int xmltype, const char* channelId, int favtype, int chlnum)
    : XMLHistoryBase(name, xmltype, nullptr), m_nFavType(favtype), m_nChlNum(chlnum)
{
    CopyText(m_szChannelId, sizeof m_szChannelId, channelId);
}

void XMLNodeList::Clear()
{
    std::list<XMLHistoryBase*> nodes;
    nodes.swap(m_nodes);
    m_cursor = m_nodes.end();
    for (XMLHistoryBase* node : nodes)
        node->Release();
}

XMLHistoryBase* XMLNodeList::First()
{
    m_cursor = m_nodes.begin();
    return m_cursor == m_nodes.end() ? nullptr : *m_cursor;
}

XMLHistoryBase* XMLNodeList::Next()
{
    if (m_cursor == m_nodes.end() || ++m_cursor == m_nodes.end())
        return nullptr;
    return *m_cursor;
}

XMLDirectory* XMLNodeList::AddDirectory(const char* name, int xmltype, const char* id, XMLDirectory* parent,
                                        bool front)
{
    if (!name)
        return nullptr;
    auto* dir = new XMLDirectory(name, xmltype, id);
    dir->AddRef();
    dir->m_pParent = parent;
    if (front)
        m_nodes.push_front(dir);
    else
        m_nodes.push_back(dir);
    return dir;
}

XMLFavorite* XMLNodeList::AddFavorite(const char* name, int xmltype, const char* channelId, int favtype,
                                      int chlnum, XMLDirectory* parent)
{
    if (!name)
        return nullptr;
    auto* fav = new XMLFavorite(name, xmltype, channelId, favtype, chlnum);
    fav->AddRef();
    fav->m_pParent = parent;
    m_nodes.push_back(fav);
    return fav;
}

namespace {

void WriteNodes(const XMLNodeList& list, TiXmlNode* parent)
{
    for (const XMLHistoryBase* node : list.Nodes()) {
        TiXmlElement element("favorite");
        element.SetAttribute("name", node->m_szName);
        char number[16];
        snprintf(number, sizeof number, "%d", node->m_nXmlType == 2 ? 2 : node->m_nXmlType);
        element.SetAttribute("xmltype", number);
        if (node->m_nXmlType == 2) {
            auto* fav = static_cast<const XMLFavorite*>(node);
            element.SetAttribute("id", fav->m_szChannelId);
            snprintf(number, sizeof number, "%d", fav->m_nFavType);
            element.SetAttribute("favtype", number);
            snprintf(number, sizeof number, "%d", fav->m_nChlNum);
            element.SetAttribute("chlnum", number);
            parent->InsertEndChild(element);
        } else {
            element.SetAttribute("id", node->m_szId);
            TiXmlNode* added = parent->InsertEndChild(element);
            WriteNodes(static_cast<const XMLDirectory*>(node)->Children(), added);
        }
    }
}

}  // namespace

std::string XMLFavoriteDoc::Print() const
{
    TiXmlDocument doc;
    doc.InsertEndChild(TiXmlDeclaration("1.0", "UTF-8", ""));
    TiXmlNode* root = doc.InsertEndChild(TiXmlElement("history"));
    WriteNodes(m_nodes, root);
    TiXmlPrinter printer;
    doc.Accept(&printer);
    return printer.Str();
}

void XMLFavoriteDoc::SetError(const char* text)
{
    wbl::DStr::strcpy_x(m_szError, sizeof m_szError, text);
}

int XMLFavoriteDoc::SaveFile(const char* path)
{
    if (!path) {
        SetError("Invalid Param");
        return -101;
    }
    if (wbl::DWholeFile::Write(path, Print()) != 0) {
        SetError("Save File Failed");
        return -102;
    }
    return 0;
}

int XMLFavoriteDoc::SaveToText(char* buffer, size_t capacity, size_t& length)
{
    if (!buffer) {
        SetError("Invalid Param");
        return -101;
    }
    length = 0;
    if (capacity)
        buffer[0] = '\0';
    std::string text = Print();
    if (text.size() >= capacity) {
        SetError("Document to String Failed");
        return -102;
    }
    memcpy(buffer, text.c_str(), text.size() + 1);
    length = text.size();
    return 0;
}

int XMLFavoriteDoc::SaveToString(std::string& text)
{
    text = Print();
    return 0;
}

int XMLFavoriteDoc::LoadFile(const char* path)
{
    if (!path) {
        SetError("Invalid Param");
        return -101;
    }
    Clear();
    std::string text;
    if (!wbl::DWholeFile::Read(path, text)) {
        SetError("Load File Failed");
        return -102;
    }
    TiXmlDocument doc;
    if (!wbl::DTinyXml::Parse(doc, text, TIXML_ENCODING_UTF8)) {
        SetError("Load File Failed");
        return -102;
    }
    return Read(doc.FirstChildElement("history"));
}

int XMLFavoriteDoc::LoadFromText(const char* text)
{
    if (!text) {
        SetError("Invalid Param");
        return -101;
    }
    Clear();
    TiXmlDocument doc;
    if (!wbl::DTinyXml::Parse(doc, text, strlen(text), TIXML_ENCODING_UTF8)) {
        SetError("Document Parse Data Failed, Maybe Invalid XML Format");
        return -102;
    }
    return Read(doc.FirstChildElement("history"));
}

int XMLFavoriteDoc::Read(const TiXmlElement* root)
{
    if (!root) {
        SetError("Not Found Root Node");
        return -201;
    }
    return ReadChildren(root, m_nodes, nullptr, 0);
}

// At the top level a missing attribute ends the reading with -202; inside a
// directory it ends that directory's children only.
int XMLFavoriteDoc::ReadChildren(const TiXmlElement* parent, XMLNodeList& list, XMLDirectory* owner,
                                 int depth)
{
    for (const TiXmlElement* e = parent->FirstChildElement("favorite"); e;
         e = e->NextSiblingElement("favorite")) {
        const char* missing = nullptr;
        const char* xmltype = e->Attribute("xmltype");
        const char* name = e->Attribute("name");
        const char* id = e->Attribute("id");
        if (!xmltype)
            missing = "xmltype";
        else if (!name)
            missing = "name";
        int type = xmltype ? wbl::DStr::atoi(xmltype) : 0;
        if (!missing && type == 2) {
            const char* favtype = e->Attribute("favtype");
            const char* chlnum = e->Attribute("chlnum");
            if (!favtype)
                missing = "favtype";
            else if (!id)
                missing = "id";
            else if (!chlnum)
                missing = "chlnum";
            else
                list.AddFavorite(name, 2, id, wbl::DStr::atoi(favtype), wbl::DStr::atoi(chlnum), owner);
        } else if (!missing) {
            XMLDirectory* dir = list.AddDirectory(name, type, id, owner, false);
            if (depth + 1 < kMaxDepth)
                ReadChildren(e, dir->Children(), dir, depth + 1);
        }
        if (missing) {
            char text[128];
            snprintf(text, sizeof text, "Not Found Attribute=[%s]", missing);
            SetError(text);
            return -202;
        }
    }
    return 0;
}

}  // namespace RWSdkToolKit
