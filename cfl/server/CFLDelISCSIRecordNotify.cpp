#include "cfl/server/CFLDelISCSIRecordNotify.h"

namespace {

const CFLUrlField kDelISCSIRecordNotifyFields[] = {
    CFL_URL_FIELD(CFLDelISCSIRecordNotifyRequest, "streamid", m_nStreamId),
    CFL_URL_FIELD(CFLDelISCSIRecordNotifyRequest, "begintime", m_nBeginTime),
    CFL_URL_FIELD(CFLDelISCSIRecordNotifyRequest, "endtime", m_nEndTime),
};

}  // namespace

const CFLUrlForm CFLDelISCSIRecordNotifyRequest::kForm =
    CFLServerForm(kDelISCSIRecordNotifyFields, 256, 256, CFL_FORM_AMP_AFTER_LAST);

const CFLPacketDescriptor CFLDelISCSIRecordNotifyDescriptor =
    CFLDescribe<CFLDelISCSIRecordNotifyRequest, CFLDelISCSIRecordNotifyResponse>();
