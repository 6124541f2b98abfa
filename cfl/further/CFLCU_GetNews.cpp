#include "cfl/further/CFLCU_GetNews.h"

namespace {

const CFLHelperField kGetNewsFields[] = {
    CFL_HELPER_FIELD(CFLCU_GetNewsRequest, "_type", m_nType),
    CFL_HELPER_FIELD(CFLCU_GetNewsRequest, "_new", m_szNew),
};

}  // namespace

const CFLHelperForm CFLCU_GetNewsRequest::kForm = CFLMakeHelperForm(kGetNewsFields);

const CFLPacketDescriptor CFLCU_GetNewsDescriptor =
    CFLDescribe<CFLCU_GetNewsRequest, CFLCU_GetNewsResponse>();
