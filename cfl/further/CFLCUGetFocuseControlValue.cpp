#include "cfl/further/CFLCUGetFocuseControlValue.h"

#include <tinyxml.h>

#include <cstdio>
#include <cstdlib>

#include "cfl/further/CFLFurtherXml.h"

namespace {

const CFLUrlField kCUGetFocuseControlValueFields[] = {
    CFL_URL_FIELD(CFLCUGetFocuseControlValueRequest, "id", m_szId),
    CFL_URL_FIELD(CFLCUGetFocuseControlValueRequest, "channelno", m_nChannelNo),
};

}  // namespace

const CFLUrlForm CFLCUGetFocuseControlValueRequest::kForm =
    CFLMakeUrlForm(kCUGetFocuseControlValueFields, 128, 1024, CFL_FORM_AMP_AFTER_LAST);

int32_t CFLCUGetFocuseControlValueResponse::Encode()
{
    TiXmlDocument doc;
    TiXmlElement* body = StartXmlBody(doc);
    char text[64];
    CFLAppendXmlText(body, "id", m_szId);
    snprintf(text, sizeof(text), "%f", static_cast<double>(m_fZoom));
    CFLAppendXmlText(body, "zoom", text);
    snprintf(text, sizeof(text), "%f", static_cast<double>(m_fFocus));
    CFLAppendXmlText(body, "focus", text);
    snprintf(text, sizeof(text), "%u", m_nChannelNo);
    CFLAppendXmlText(body, "channelno", text);
    snprintf(text, sizeof(text), "%u", m_nStatue);
    CFLAppendXmlText(body, "statue", text);
    if (WriteXmlBody(doc) < 0)
        return -1;
    return SerializeMessage();
}

int32_t CFLCUGetFocuseControlValueResponse::Decode(const char* bytes, int32_t length)
{
    int32_t result = DecodeHead(bytes, length, CFL_BODY_WHOLE);
    if (result < 0)
        return result;
    TiXmlDocument doc;
    TiXmlElement* body = ReadXmlBody(doc);
    if (!body)
        return -1;
    const TiXmlElement* id = body->FirstChildElement("id");
    if (id && id->GetText())
        CFLCopyXmlText(m_szId, id->GetText());
    const TiXmlElement* zoom = body->FirstChildElement("zoom");
    if (!zoom)
        return -1;
    if (zoom->GetText())
        m_fZoom = static_cast<float>(atof(zoom->GetText()));
    const TiXmlElement* focus = body->FirstChildElement("focus");
    if (!focus)
        return -1;
    if (focus->GetText())
        m_fFocus = static_cast<float>(atof(focus->GetText()));
    const TiXmlElement* channel = body->FirstChildElement("channelno");
    if (!channel)
        return -1;
    if (channel->GetText())
        m_nChannelNo = wbl::DStr::atoul(channel->GetText());
    const TiXmlElement* statue = body->FirstChildElement("statue");
    if (!statue)
        return -1;
    if (statue->GetText())
        m_nStatue = wbl::DStr::atoul(statue->GetText());
    if (WriteXmlBody(doc) < 0 || SerializeMessage() < 0)
        return -1;
    return result;
}

const CFLPacketDescriptor CFLCUGetFocuseControlValueDescriptor =
    CFLDescribe<CFLCUGetFocuseControlValueRequest, CFLCUGetFocuseControlValueResponse>();
