#include "cfl/client/CFLCUGetAreaInfoRequest.h"

namespace {

const CFLUrlField kAreaInfoFields[] = {
    CFL_URL_FIELD(CFLCUGetAreaInfoRequest, "AreaReqType", m_nAreaReqType),
    CFL_URL_FIELD(CFLCUGetAreaInfoRequest, "type", m_nType),
};

const CFLUrlField kDeviceAreaFields[] = {
    CFL_URL_FIELD(CFLCUGetDeviceAreaRequest, "useless", m_szUseless),
};

const CFLUrlField kAreaPointsFields[] = {
    CFL_URL_FIELD(CFLCUGetAreaPointsRequest, "id", m_szId),
};

const CFLUrlField kDeviceInfoFields[] = {
    CFL_URL_FIELD(CFLCUGetDeviceInfoRequest, "id", m_szId),
};

const CFLUrlField kBusInfoFields[] = {
    CFL_URL_FIELD(CFLCUGetBusInfoRequest, "type", m_nType),
    CFL_URL_FIELD(CFLCUGetBusInfoRequest, "devid", m_szDevId),
};

}  // namespace

const CFLUrlForm CFLCUGetAreaInfoRequest::kForm = CFLMakeUrlForm(kAreaInfoFields, 384, 512);
const CFLUrlForm CFLCUGetDeviceAreaRequest::kForm = CFLMakeUrlForm(kDeviceAreaFields);
const CFLUrlForm CFLCUGetAreaPointsRequest::kForm = CFLMakeUrlForm(kAreaPointsFields, 384, 512);
const CFLUrlForm CFLCUGetDeviceInfoRequest::kForm = CFLMakeUrlForm(kDeviceInfoFields, 256, 128);
const CFLUrlForm CFLCUGetBusInfoRequest::kForm = CFLMakeUrlForm(kBusInfoFields, 384, 384);

int32_t CFLCUGetDeviceAreaRequest::Encode()
{
    return EncodeUrlForm(kForm, this);
}

int32_t CFLCUGetDeviceAreaRequest::Decode(const char* bytes, int32_t length)
{
    int32_t result = DecodeHead(bytes, length, CFL_BODY_WHOLE);
    if (result < 0)
        return result;
    CFLReadUselessPair(m_body, m_nBodyLength, m_szUseless);
    return result;
}
