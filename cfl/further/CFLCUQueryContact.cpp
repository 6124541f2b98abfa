#include "cfl/further/CFLCUQueryContact.h"

namespace {

const CFLUrlField kCUQueryContactFields[] = {
    CFL_URL_FIELD_F(CFLCUQueryContactRequest, "id", m_szId, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUQueryContactRequest, "customerId", m_szCustomerId, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUQueryContactRequest, "userId", m_nUserId, CFL_URL_HELPER),
};

}  // namespace

const CFLUrlForm CFLCUQueryContactRequest::kForm =
    CFLMakeUrlForm(kCUQueryContactFields, 0, CFL_URL_HELPER_BUFFER, CFL_FORM_HELPER_PARSE);

const CFLPacketDescriptor CFLCUQueryContactDescriptor =
    CFLDescribe<CFLCUQueryContactRequest, CFLCUQueryContactResponse>();
