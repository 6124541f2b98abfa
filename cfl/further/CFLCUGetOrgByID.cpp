#include "cfl/further/CFLCUGetOrgByID.h"

#include <tinyxml.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "wbl/doc/DTinyXml.h"

namespace {

int32_t WriteRoutes(const void* object, std::string& value)
{
    return CFLWriteRouteList(static_cast<const CFLCUGetOrgByIDRequest*>(object)->m_routes, value);
}

void ReadRoutes(void* object, const char* value, size_t length)
{
    CFLReadRouteList(value, length, static_cast<CFLCUGetOrgByIDRequest*>(object)->m_routes);
}

const CFLUrlField kOrgByIDFields[] = {
    CFL_URL_FIELD(CFLCUGetOrgByIDRequest, "encode", m_szEncode),
    CFL_URL_FIELD(CFLCUGetOrgByIDRequest, "root_encode", m_szRootEncode),
    CFL_URL_CUSTOM("vrpi", WriteRoutes, ReadRoutes, 0u),
};

}  // namespace

const CFLUrlForm CFLCUGetOrgByIDRequest::kForm = CFLMakeUrlForm(kOrgByIDFields, 384, 384);

int32_t CFLCUGetOrgByIDResponse::WriteOrgAnswer(const char* orgText)
{
    std::string org = orgText ? orgText : "";
    if (!m_routes.empty())
        m_routes.pop_back();
    std::string list;
    if (CFLWriteRouteList(m_routes, list) < 0)
        return -1;
    TiXmlDocument doc;
    TiXmlElement* orgxml = new TiXmlElement("orgxml");
    orgxml->LinkEndChild(new TiXmlText(org.c_str()));
    doc.LinkEndChild(orgxml);
    TiXmlElement* vrpi = new TiXmlElement("vrpi");
    vrpi->LinkEndChild(new TiXmlText(list.c_str()));
    doc.LinkEndChild(vrpi);
    TiXmlPrinter printer;
    printer.SetIndent("");
    printer.SetLineBreak("");
    doc.Accept(&printer);
    m_strWritten = printer.Str();
    return static_cast<int32_t>(m_strWritten.size());
}

int32_t CFLCUGetOrgByIDResponse::ReadOrgAnswer(const char* text)
{
    if (!text)
        return -1;
    TiXmlDocument doc;
    wbl::DTinyXml::Parse(doc, text, strlen(text));
    if (doc.Error())
        return -1;
    const TiXmlElement* orgxml = doc.FirstChildElement("orgxml");
    if (!orgxml)
        return 0;
    m_strOrgText = orgxml->GetText() ? orgxml->GetText() : "";
    const TiXmlElement* vrpi = orgxml->NextSiblingElement("vrpi");
    if (vrpi && vrpi->GetText())
        CFLReadRouteList(vrpi->GetText(), strlen(vrpi->GetText()), m_routes);
    if (!m_routes.empty())
        m_nSequence = static_cast<uint32_t>(m_routes.back().values[0]);
    return 0;
}

const CFLPacketDescriptor CFLCUGetOrgByIDDescriptor =
    CFLDescribe<CFLCUGetOrgByIDRequest, CFLCUGetOrgByIDResponse>();
