#include "cfl/further/CFLCU_NotifyNewsRequest.h"

namespace {

const CFLHelperField kNotifyNewsFields[] = {
    CFL_HELPER_FIELD(CFLCU_NotifyNewsRequestRequest, "_flag", m_nFlag),
    CFL_HELPER_FIELD(CFLCU_NotifyNewsRequestRequest, "_newsId", m_szNewsId),
};

}  // namespace

const CFLHelperForm CFLCU_NotifyNewsRequestRequest::kForm = CFLMakeHelperForm(kNotifyNewsFields);

const CFLPacketDescriptor CFLCU_NotifyNewsRequestDescriptor =
    CFLDescribe<CFLCU_NotifyNewsRequestRequest, CFLCU_NotifyNewsRequestResponse>();
