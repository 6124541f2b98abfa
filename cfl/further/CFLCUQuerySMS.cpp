#include "cfl/further/CFLCUQuerySMS.h"

namespace {

const CFLUrlField kCUQuerySMSFields[] = {
    CFL_URL_FIELD(CFLCUQuerySMSRequest, "type", m_nType),
    CFL_URL_FIELD(CFLCUQuerySMSRequest, "begintime", m_nBeginTime),
    CFL_URL_FIELD(CFLCUQuerySMSRequest, "endtime", m_nEndTime),
    CFL_URL_FIELD(CFLCUQuerySMSRequest, "deviceCode", m_szDeviceCode),
};

}  // namespace

const CFLUrlForm CFLCUQuerySMSRequest::kForm = CFLMakeUrlForm(kCUQuerySMSFields, 1024, 1024);

namespace {

const CFLUrlField kQuerySMSAnswer[] = {
    CFL_URL_FIELD(CFLCUQuerySMSResponse, "count", m_nDataLen),
    CFL_URL_CUSTOM("data", CFLHeapUrlBody::WriteData<CFLCUQuerySMSResponse>,
                   CFLHeapUrlBody::ReadData<CFLCUQuerySMSResponse>, CFL_URL_WHOLE),
};

}  // namespace

const CFLUrlForm CFLCUQuerySMSResponse::kBodyForm = CFLMakeUrlForm(kQuerySMSAnswer, 1024, 1024);

const CFLPacketDescriptor CFLCUQuerySMSDescriptor =
    CFLDescribe<CFLCUQuerySMSRequest, CFLCUQuerySMSResponse>();
