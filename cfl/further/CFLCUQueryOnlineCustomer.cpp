#include "cfl/further/CFLCUQueryOnlineCustomer.h"

namespace {

const CFLUrlField kCUQueryOnlineCustomerFields[] = {
    CFL_URL_FIELD_F(CFLCUQueryOnlineCustomerRequest, "onlinFlag", m_nFlag, CFL_URL_HELPER | CFL_URL_SIGNED),
    CFL_URL_FIELD_F(CFLCUQueryOnlineCustomerRequest, "orgCode", m_szOrgCode, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUQueryOnlineCustomerRequest, "customerCode", m_szCustomerCode, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUQueryOnlineCustomerRequest, "customerType", m_nCustomerType,
                    CFL_URL_HELPER | CFL_URL_SIGNED),
    CFL_URL_FIELD_F(CFLCUQueryOnlineCustomerRequest, "beginTime", m_nBeginTime, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUQueryOnlineCustomerRequest, "endTime", m_nEndTime, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUQueryOnlineCustomerRequest, "beginIndex", m_nBeginIndex,
                    CFL_URL_HELPER | CFL_URL_SIGNED),
    CFL_URL_FIELD_F(CFLCUQueryOnlineCustomerRequest, "endIndex", m_nEndIndex,
                    CFL_URL_HELPER | CFL_URL_SIGNED),
    CFL_URL_FIELD_F(CFLCUQueryOnlineCustomerRequest, "userId", m_nUserId, CFL_URL_HELPER),
};

}  // namespace

const CFLUrlForm CFLCUQueryOnlineCustomerRequest::kForm =
    CFLMakeUrlForm(kCUQueryOnlineCustomerFields, 0, CFL_URL_HELPER_BUFFER, CFL_FORM_HELPER_PARSE);

const CFLPacketDescriptor CFLCUQueryOnlineCustomerDescriptor =
    CFLDescribe<CFLCUQueryOnlineCustomerRequest, CFLCUQueryOnlineCustomerResponse>();
