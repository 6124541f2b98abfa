#include "cfl/further/CFLOilFieldInfo.h"

namespace {

const CFLHelperField kOilFieldFields[] = {
    CFL_HELPER_FIELD(CFLOilFieldInfoRequest, "_oilCode", m_szOilCode),
    CFL_HELPER_FIELD(CFLOilFieldInfoRequest, "_ip", m_szIp),
};

}  // namespace

const CFLHelperForm CFLOilFieldInfoRequest::kForm = CFLMakeHelperForm(kOilFieldFields);

const CFLPacketDescriptor CFLOilFieldInfoDescriptor =
    CFLDescribe<CFLOilFieldInfoRequest, CFLOilFieldInfoResponse>();
