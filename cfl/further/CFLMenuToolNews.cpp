#include "cfl/further/CFLMenuToolNews.h"

namespace {

const CFLHelperField kGetNewsFields[] = {
    CFL_HELPER_FIELD(CFLCU_GetNewsRequest, "_type", m_nType),
    CFL_HELPER_FIELD(CFLCU_GetNewsRequest, "_new", m_szNew),
};

const CFLHelperField kNotifyNewsFields[] = {
    CFL_HELPER_FIELD(CFLCU_NotifyNewsRequestRequest, "_flag", m_nFlag),
    CFL_HELPER_FIELD(CFLCU_NotifyNewsRequestRequest, "_newsId", m_szNewsId),
};

const CFLHelperField kOilFieldFields[] = {
    CFL_HELPER_FIELD(CFLOilFieldInfoRequest, "_oilCode", m_szOilCode),
    CFL_HELPER_FIELD(CFLOilFieldInfoRequest, "_ip", m_szIp),
};

}  // namespace

const CFLHelperForm CFLCU_GetNewsRequest::kForm = CFLMakeHelperForm(kGetNewsFields);
const CFLHelperForm CFLCU_NotifyNewsRequestRequest::kForm = CFLMakeHelperForm(kNotifyNewsFields);
const CFLHelperForm CFLOilFieldInfoRequest::kForm = CFLMakeHelperForm(kOilFieldFields);

const CFLPacketDescriptor CFLCU_GetMenuToolDescriptor =
    CFLDescribe<CFLCU_GetMenuToolRequest, CFLCU_GetMenuToolResponse>();
const CFLPacketDescriptor CFLCU_GetNewsDescriptor =
    CFLDescribe<CFLCU_GetNewsRequest, CFLCU_GetNewsResponse>();
const CFLPacketDescriptor CFLCU_NotifyNewsRequestDescriptor =
    CFLDescribe<CFLCU_NotifyNewsRequestRequest, CFLCU_NotifyNewsRequestResponse>();
const CFLPacketDescriptor CFLOilFieldInfoDescriptor =
    CFLDescribe<CFLOilFieldInfoRequest, CFLOilFieldInfoResponse>();
