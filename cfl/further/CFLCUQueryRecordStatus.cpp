#include "cfl/further/CFLCUQueryRecordStatus.h"

#include <tinyxml.h>

#include <cinttypes>
#include <cstdio>

namespace {

const CFLUrlField kCUQueryRecordStatusFields[] = {
    CFL_URL_FIELD(CFLCUQueryRecordStatusRequest, "id", m_nId),
    CFL_URL_FIELD(CFLCUQueryRecordStatusRequest, "cameraid", m_szCameraId),
};

}  // namespace

const CFLUrlForm CFLCUQueryRecordStatusRequest::kForm =
    CFLMakeUrlForm(kCUQueryRecordStatusFields, 1024, 1024);

int32_t CFLCUQueryRecordStatusResponse::Encode()
{
    TiXmlDocument doc;
    TiXmlElement* body = StartXmlBody(doc);
    char text[32];
    snprintf(text, sizeof(text), "%u", m_nRecordingStatus);
    CFLAppendXmlText(body, "recordingStatus", text);
    snprintf(text, sizeof(text), "%" PRIu64, m_nBeginTime);
    CFLAppendXmlText(body, "begintime", text);
    if (WriteXmlBody(doc) < 0)
        return -1;
    return SerializeMessage();
}

int32_t CFLCUQueryRecordStatusResponse::Decode(const char* bytes, int32_t length)
{
    int32_t result = DecodeHead(bytes, length, CFL_BODY_WHOLE);
    if (result < 0)
        return result;
    TiXmlDocument doc;
    TiXmlElement* body = ReadXmlBody(doc);
    if (!body)
        return -1;
    const TiXmlElement* status = body->FirstChildElement("recordingStatus");
    if (!status)
        return -1;
    if (status->GetText())
        m_nRecordingStatus = wbl::DStr::atoul(status->GetText());
    const TiXmlElement* begin = body->FirstChildElement("begintime");
    if (!begin)
        return -1;
    if (begin->GetText())
        m_nBeginTime = wbl::DStr::atoull(begin->GetText());
    return result;
}

const CFLPacketDescriptor CFLCUQueryRecordStatusDescriptor =
    CFLDescribe<CFLCUQueryRecordStatusRequest, CFLCUQueryRecordStatusResponse>();
