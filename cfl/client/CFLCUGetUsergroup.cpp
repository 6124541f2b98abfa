#include "cfl/client/CFLCUGetUsergroup.h"

#include <tinyxml.h>

#include <cstdio>

#include "cfl/CFLXmlForm.h"
#include "wbl/str/DStr.h"

namespace {

const CFLUrlField kGetUsergroupFields[] = {
    CFL_URL_FIELD(CFLCUGetUsergroupRequest, "id", m_nUserId),
};

}  // namespace

const CFLUrlForm CFLCUGetUsergroupRequest::kForm = CFLMakeUrlForm(kGetUsergroupFields, 128, 128);

CFLCUGetUsergroupResponse::CFLCUGetUsergroupResponse()
{
    m_nOperation = CFLCUGetUsergroupRequest::kOperation;
}

int32_t CFLCUGetUsergroupResponse::Encode()
{
    TiXmlDocument doc;
    TiXmlElement* body = StartXmlBody(doc);
    TiXmlElement* groups = body->LinkEndChild(new TiXmlElement("groups"))->ToElement();
    uint32_t count = m_nCount < kMaxGroups ? m_nCount : kMaxGroups;
    for (uint32_t i = 0; i < count; ++i) {
        char text[16];
        snprintf(text, sizeof(text), "%u", m_arrGroupIds[i]);
        CFLAppendXmlText(groups, "groupid", text);
    }
    if (WriteXmlBody(doc) < 0)
        return -1;
    return SerializeMessage();
}

int32_t CFLCUGetUsergroupResponse::Decode(const char* bytes, int32_t length)
{
    int32_t result = DecodeHead(bytes, length, CFL_BODY_WAIT_SMALL);
    if (result < 0)
        return result;
    m_nCount = 0;
    TiXmlDocument doc;
    TiXmlElement* body = ReadXmlBody(doc);
    if (!body)
        return -1;
    const TiXmlElement* groups = body->FirstChildElement("groups");
    if (!groups)
        return result;
    for (const TiXmlElement* group = groups->FirstChildElement("groupid"); group && m_nCount < kMaxGroups;
         group = group->NextSiblingElement("groupid")) {
        const char* text = group->GetText();
        m_arrGroupIds[m_nCount++] = text ? wbl::DStr::atoul(text) : 0;
    }
    return result;
}

const CFLPacketDescriptor CFLCUGetUsergroupDescriptor =
    CFLDescribe<CFLCUGetUsergroupRequest, CFLCUGetUsergroupResponse>();
