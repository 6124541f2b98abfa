#include "cfl/client/CFLCULoadCruise.h"

namespace {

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

}  // namespace

const CFLUrlForm CFLCULoadCruiseRequest::kForm = CFLMakeUrlForm(kLoadCruiseFields, 256, 512);
const CFLUrlForm CFLCULoadCruiseResponse::kForm = CFLMakeUrlForm(kCruiseAnswerFields, 7296, 7296);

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

const CFLPacketDescriptor CFLCULoadCruiseDescriptor =
    CFLDescribe<CFLCULoadCruiseRequest, CFLCULoadCruiseResponse>();
