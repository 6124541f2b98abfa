#include "cfl/client/CFLCUGetRecordStatusRequest.h"

#include <cstring>

#include "wbl/str/DStr.h"

namespace {

const CFLUrlField kRecordStatusFields[] = {
    CFL_URL_FIELD(CFLCUGetRecordStatusRequest, "id", m_szId),
    CFL_URL_FIELD(CFLCUGetRecordStatusRequest, "channelno", m_nChannelNo),
    CFL_URL_FIELD(CFLCUGetRecordStatusRequest, "type", m_nType),
    CFL_URL_FIELD(CFLCUGetRecordStatusRequest, "data", m_szData),
};

const CFLXmlField kRecordStatusAnswerFields[] = {
    CFL_XML_FIELD(CFLCUGetRecordStatusResponse, "day", m_szDay),
};

const CFLUrlField kLoadCruiseFields[] = {
    CFL_URL_FIELD(CFLCULoadCruiseRequest, "clientid", m_nClientId),
    CFL_URL_FIELD(CFLCULoadCruiseRequest, "channelno", m_nChannelNo),
    CFL_URL_FIELD(CFLCULoadCruiseRequest, "devid", m_szDevId),
    CFL_URL_FIELD(CFLCULoadCruiseRequest, "cameraid", m_szCameraId),
    CFL_URL_FIELD(CFLCULoadCruiseRequest, "CruiseId", m_nCruiseId),
};

const CFLUrlField kCruiseAnswerFields[] = {
    CFL_URL_FIELD(CFLCULoadCruiseResponse, "xml", m_szXml),
};

const CFLUrlField kLoadDataFields[] = {
    CFL_URL_FIELD(CFLCULoadDataRequest, "clientid", m_nClientId),
    CFL_URL_FIELD(CFLCULoadDataRequest, "filename", m_szFileName),
};

}  // namespace

const CFLUrlForm CFLCUGetRecordStatusRequest::kForm = CFLMakeUrlForm(kRecordStatusFields, 128, 128);
const CFLXmlForm CFLCUGetRecordStatusResponse::kForm = CFLMakeXmlForm(kRecordStatusAnswerFields);
const CFLUrlForm CFLCULoadCruiseRequest::kForm = CFLMakeUrlForm(kLoadCruiseFields, 256, 512);
const CFLUrlForm CFLCULoadCruiseResponse::kForm = CFLMakeUrlForm(kCruiseAnswerFields, 7296, 7296);
const CFLUrlForm CFLCULoadDataRequest::kForm = CFLMakeUrlForm(kLoadDataFields, 384, 512);

void CFLCUGetRecordStatusRequest::SetMonth(int32_t year, int32_t month)
{
    wbl::DStr::sprintf_x(m_szData, sizeof(m_szData), "%04d%02d", year, month);
}

int32_t CFLCULoadCruiseResponse::Encode()
{
    m_body[0] = '\0';
    if (WriteUrlFormBody(kForm, this) < 0)
        return -1;
    // The answer carries no Content-Type line.
    m_nContentType = HTTP_CONTENT_NONE;
    m_szContentType[0] = '\0';
    return SerializeMessage();
}

int32_t CFLCULoadCruiseResponse::Decode(const char* bytes, int32_t length)
{
    return DecodeUrlForm(kForm, this, bytes, length);
}
