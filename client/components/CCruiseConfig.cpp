#include "client/components/CCruiseConfig.h"

#include <tinyxml.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "wbl/doc/DTinyXml.h"

namespace GXM {

CCruiseConfig::CCruiseConfig() : m_read(m_cruises.end()) {}

CCruiseConfig::~CCruiseConfig() = default;

void CCruiseConfig::Clear()
{
    m_cruises.clear();
    m_read = m_cruises.end();
}

CCruise* CCruiseConfig::AddCruise(int number, const char* name)
{
    if (!name)
        return nullptr;
    m_cruises.push_back(std::unique_ptr<CCruise>(new CCruise(number, name)));
    return m_cruises.back().get();
}

bool CCruiseConfig::HasCruise(int number) const
{
    return FindCruise(number) != nullptr;
}

CCruise* CCruiseConfig::FindCruise(int number) const
{
    for (const auto& c : m_cruises) {
        if (c->Number() == number)
            return c.get();
    }
    return nullptr;
}

int CCruiseConfig::RemoveCruise(int number)
{
    for (auto it = m_cruises.begin(); it != m_cruises.end(); ++it) {
        if ((*it)->Number() == number) {
            if (m_read == it)
                m_read = m_cruises.end();
            m_cruises.erase(it);
            return 0;
        }
    }
    return -1;
}

CCruise* CCruiseConfig::FirstCruise()
{
    m_read = m_cruises.begin();
    return m_read == m_cruises.end() ? nullptr : m_read->get();
}

CCruise* CCruiseConfig::NextCruise()
{
    if (m_read == m_cruises.end())
        return nullptr;
    ++m_read;
    return m_read == m_cruises.end() ? nullptr : m_read->get();
}

int CCruiseConfig::BuildDocument(TiXmlDocument& document) const
{
    document.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
    auto* root = new TiXmlElement("CruiseConfig");
    document.LinkEndChild(root);
    for (const auto& c : m_cruises) {
        auto* cruise = new TiXmlElement("Cruise");
        cruise->SetAttribute("id", c->Number());
        cruise->SetAttribute("name", c->Name());
        cruise->SetAttribute("pointId", c->LastPointId());
        root->LinkEndChild(cruise);
        CCruise& walk = *c;
        for (CCruisePoint* p = walk.FirstPoint(); p; p = walk.NextPoint()) {
            auto* point = new TiXmlElement("PrePoint");
            point->SetAttribute("id", p->id);
            point->SetAttribute("code", p->code);
            point->SetAttribute("stay", p->stay);
            cruise->LinkEndChild(point);
        }
    }
    return 0;
}

int CCruiseConfig::ToText(char* buffer, int size, int& length) const
{
    if (!buffer)
        return ERR_PARAM;
    TiXmlDocument document;
    BuildDocument(document);
    TiXmlPrinter printer;
    printer.SetIndent("\t");
    printer.SetLineBreak("\n");
    document.Accept(&printer);
    size_t n = printer.Size();
    if (size <= 0 || n + 1 > static_cast<size_t>(size))
        return ERR_TOO_LONG;
    memcpy(buffer, printer.CStr(), n + 1);
    length = static_cast<int>(n);
    return 0;
}

int CCruiseConfig::ParseText(const char* text)
{
    if (!text || !*text)
        return ERR_PARAM;
    TiXmlDocument document;
    if (!wbl::DTinyXml::Parse(document, text, strlen(text), TIXML_ENCODING_UTF8))
        return ERR_PARAM;
    Clear();
    return Read(document);
}

int CCruiseConfig::Read(TiXmlDocument& document)
{
    TiXmlElement* root = document.FirstChildElement("CruiseConfig");
    if (!root)
        return ERR_NO_ROOT;
    for (TiXmlElement* c = root->FirstChildElement("Cruise"); c; c = c->NextSiblingElement("Cruise")) {
        const char* id = c->Attribute("id");
        const char* name = c->Attribute("name");
        const char* pointId = c->Attribute("pointId");
        if (!id || !name || !pointId)
            return ERR_ATTRIBUTE;
        CCruise* cruise = AddCruise(atoi(id), name);
        if (!cruise)
            return ERR_ADD_CRUISE;
        cruise->SetLastPointId(atoi(pointId));
        for (TiXmlElement* p = c->FirstChildElement("PrePoint"); p; p = p->NextSiblingElement("PrePoint")) {
            const char* pid = p->Attribute("id");
            const char* code = p->Attribute("code");
            const char* stay = p->Attribute("stay");
            if (!pid || !code || !stay)
                return ERR_ATTRIBUTE;
            CCruisePoint* point = cruise->AddPrePoint(atoi(code), atoi(stay));
            if (!point)
                return ERR_ADD_POINT;
            point->id = atoi(pid);
        }
    }
    return 0;
}

}  // namespace GXM
