#include "cfl/client/CFLCUGetPicInfo.h"

namespace {

const CFLUrlField kPicInfoFields[] = {
    CFL_URL_FIELD(CFLCUGetPicInfoRequest, "id", m_szId),
    CFL_URL_FIELD(CFLCUGetPicInfoRequest, "channelno", m_nChannelNo),
    CFL_URL_FIELD(CFLCUGetPicInfoRequest, "begintime", m_nBeginTime),
    CFL_URL_FIELD(CFLCUGetPicInfoRequest, "endtime", m_nEndTime),
};

}  // namespace

const CFLUrlForm CFLCUGetPicInfoRequest::kForm = CFLMakeUrlForm(kPicInfoFields, 128, 128);

const CFLPacketDescriptor CFLCUGetPicInfoDescriptor =
    CFLDescribe<CFLCUGetPicInfoRequest, CFLCUGetPicInfoResponse>();
