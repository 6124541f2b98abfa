#include "cfl/further/CFLOrgMessages.h"

#include <tinyxml.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "cfl/CXmlDocument.h"

namespace {

#define CFL_ORG_FIELDS(last)                                                     \
    CFL_URL_FIELD(CFLCUOrgMessageRequest, "regionOpt", m_nRegionOpt),            \
        CFL_URL_FIELD(CFLCUOrgMessageRequest, "op", m_nOp),                      \
        CFL_URL_FIELD(CFLCUOrgMessageRequest, "parentId", m_nParentId),          \
        CFL_URL_FIELD(CFLCUOrgMessageRequest, "id", m_nId),                      \
        CFL_URL_FIELD(CFLCUOrgMessageRequest, "name", m_szName),                 \
        CFL_URL_FIELD(CFLCUOrgMessageRequest, "type", m_szType),                 \
        CFL_URL_FIELD(CFLCUOrgMessageRequest, "encode", m_szEncode),             \
        CFL_URL_FIELD(CFLCUOrgMessageRequest, "mem", m_szMem),                   \
        CFL_URL_FIELD(CFLCUOrgMessageRequest, "lastencode", m_szLastEncode),     \
        CFL_URL_FIELD(CFLCUOrgMessageRequest, "parentencode", m_szParentEncode), \
        CFL_URL_FIELD(CFLCUOrgMessageRequest, last, m_szCoding)

const CFLUrlField kOrgMessageWrite[] = {CFL_ORG_FIELDS("coding")};
const CFLUrlField kOrgMessageRead[] = {CFL_ORG_FIELDS("codeing")};
#undef CFL_ORG_FIELDS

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

const CFLUrlField kManuFacFields[] = {
    CFL_URL_FIELD(CFLCUGetManuFacByIDRequest, "id", m_szId),
};

const CFLXmlField kManuFacXml[] = {
    CFL_XML_FIELD(CFLCUGetManuFacByIDResponse, "model", m_szModel),
    CFL_XML_FIELD(CFLCUGetManuFacByIDResponse, "devid", m_szDevId),
};

const CFLUrlField kOperationReportFields[] = {
    CFL_URL_FIELD(CFLCUOperationReportRequest, "userId", m_nUserId),
    CFL_URL_FIELD(CFLCUOperationReportRequest, "username", m_szUsername),
    CFL_URL_FIELD(CFLCUOperationReportRequest, "ip", m_szIp),
    CFL_URL_FIELD(CFLCUOperationReportRequest, "logintime", m_nLoginTime),
    CFL_URL_FIELD(CFLCUOperationReportRequest, "optime", m_nOpTime),
    CFL_URL_FIELD(CFLCUOperationReportRequest, "optype", m_nOpType),
    CFL_URL_FIELD(CFLCUOperationReportRequest, "opvalue", m_nOpValue),
    CFL_URL_FIELD(CFLCUOperationReportRequest, "message", m_szMessage),
};

}  // namespace

const CFLUrlForm CFLCUOrgMessageRequest::kForm = CFLMakeUrlForm(kOrgMessageWrite, 4224, 4224);
const CFLUrlForm CFLCUOrgMessageRequest::kReadForm = CFLMakeUrlForm(kOrgMessageRead, 4224, 4224);
const CFLUrlForm CFLCUGetOrgByIDRequest::kForm = CFLMakeUrlForm(kOrgByIDFields, 384, 384);
const CFLUrlForm CFLCUGetManuFacByIDRequest::kForm =
    CFLMakeUrlForm(kManuFacFields, 128, 128, CFL_FORM_AMP_AFTER_LAST);
const CFLXmlForm CFLCUGetManuFacByIDResponse::kForm = CFLMakeXmlForm(kManuFacXml);
const CFLUrlForm CFLCUOperationReportRequest::kForm = CFLMakeUrlForm(kOperationReportFields, 4224, 4224);

int32_t CFLCUOrgMessageRequest::Decode(const char* bytes, int32_t length)
{
    int32_t result = DecodeHead(bytes, length, CFL_BODY_WHOLE);
    if (result >= 0)
        ReadUrlFormBody(kReadForm, this);
    return result;
}

int32_t CFLWriteRouteList(const std::vector<CFLRouteRecord>& routes, std::string& text)
{
    text.clear();
    for (const CFLRouteRecord& route : routes) {
        char record[80];
        snprintf(record, sizeof(record), "%d|%d|%d|%d|%d|,", route.values[0], route.values[1],
                 route.values[2], route.values[3], route.values[4]);
        text += record;
    }
    return text.size() > 255 ? -1 : 0;
}

void CFLReadRouteList(const char* text, size_t length, std::vector<CFLRouteRecord>& routes)
{
    if (length > 255)
        length = 255;
    CFLRouteRecord record;
    int filled = 0;
    size_t start = 0;
    for (size_t i = 0; i < length && text[i]; ++i) {
        if (text[i] == '|') {
            std::string value(text + start, i - start);
            record.values[filled++] = static_cast<int32_t>(strtol(value.c_str(), nullptr, 10));
            if (filled == 5) {
                routes.push_back(record);
                record = CFLRouteRecord();
                filled = 0;
            }
            start = i + 1;
        } else if (text[i] == ',') {
            start = i + 1;
        }
    }
}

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
    CXmlDocument::ParseText(doc, text, strlen(text));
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

int32_t CFLCUGetDeviceByChannelIDResponse::ReadDevStatus(const char* text, int32_t length, bool skip)
{
    if (!text || length < 0)
        return -1;
    if (skip)
        return 0;
    m_states.clear();
    std::string copy(text, strnlen(text, static_cast<size_t>(length)));
    try {
        CXmlDocument doc;
        doc.LoadString(copy.c_str());
        if (!doc.HasNode("DevStatus"))
            return -2;
        doc.EnterNode("DevStatus");
        if (doc.HasNode("item")) {
            doc.EnterNode("item");
            do {
                m_states[doc.GetAttr("Id")] = doc.GetAttrInt("Status");
            } while (doc.NextNode("item"));
        }
    } catch (const std::string&) {
        return -2;
    }
    return 0;
}

const CFLPacketDescriptor CFLCUOrgMessageDescriptor =
    CFLDescribe<CFLCUOrgMessageRequest, CFLCUOrgMessageResponse>();
const CFLPacketDescriptor CFLCUGetOrgByIDDescriptor =
    CFLDescribe<CFLCUGetOrgByIDRequest, CFLCUGetOrgByIDResponse>();
const CFLPacketDescriptor CFLCUGetManuFacByIDDescriptor =
    CFLDescribe<CFLCUGetManuFacByIDRequest, CFLCUGetManuFacByIDResponse>();
const CFLPacketDescriptor CFLCUGetDeviceByChannelIDDescriptor =
    CFLDescribe<CFLCUGetDeviceByChannelIDRequest, CFLCUGetDeviceByChannelIDResponse>();
const CFLPacketDescriptor CFLCUOperationReportDescriptor =
    CFLDescribe<CFLCUOperationReportRequest, CFLCUOperationReportResponse>();
