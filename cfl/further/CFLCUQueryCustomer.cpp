#include "cfl/further/CFLCUQueryCustomer.h"

namespace {

const CFLUrlField kCUQueryCustomerFields[] = {
    CFL_URL_FIELD_F(CFLCUQueryCustomerRequest, "id", m_szId, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUQueryCustomerRequest, "customerCode", m_szCustomerCode, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUQueryCustomerRequest, "userId", m_nUserId, CFL_URL_HELPER),
};

}  // namespace

const CFLUrlForm CFLCUQueryCustomerRequest::kForm =
    CFLMakeUrlForm(kCUQueryCustomerFields, 0, CFL_URL_HELPER_BUFFER, CFL_FORM_HELPER_PARSE);

const CFLPacketDescriptor CFLCUQueryCustomerDescriptor =
    CFLDescribe<CFLCUQueryCustomerRequest, CFLCUQueryCustomerResponse>();
