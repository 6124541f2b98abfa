#include "cfl/server/CFLFunDeletePicInfo.h"

namespace {

const CFLUrlField kFunDeletePicInfoFields[] = {
    CFL_URL_FIELD(CFLFunDeletePicInfoRequest, "startTime", m_nStartTime),
    CFL_URL_FIELD(CFLFunDeletePicInfoRequest, "endtime", m_nEndTime),
};

}  // namespace

const CFLUrlForm CFLFunDeletePicInfoRequest::kForm = CFLServerForm(kFunDeletePicInfoFields, 4224, 4224);

const CFLPacketDescriptor CFLFunDeletePicInfoDescriptor =
    CFLDescribe<CFLFunDeletePicInfoRequest, CFLFunDeletePicInfoResponse>();
