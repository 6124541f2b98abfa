#include "cfl/client/CFLCUGetAreaInfoRequest.h"

namespace {

const CFLUrlField kAreaInfoFields[] = {
    CFL_URL_FIELD(CFLCUGetAreaInfoRequest, "AreaReqType", m_nAreaReqType),
    CFL_URL_FIELD(CFLCUGetAreaInfoRequest, "type", m_nType),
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
const CFLUrlForm CFLCUGetAreaPointsRequest::kForm = CFLMakeUrlForm(kAreaPointsFields, 384, 512);
const CFLUrlForm CFLCUGetDeviceInfoRequest::kForm = CFLMakeUrlForm(kDeviceInfoFields, 256, 128);
const CFLUrlForm CFLCUGetBusInfoRequest::kForm = CFLMakeUrlForm(kBusInfoFields, 384, 384);
