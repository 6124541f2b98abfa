#include "cfl/further/CFLCUQueryDefendCustomer.h"

namespace {

const CFLUrlField kCUQueryDefendCustomerFields[] = {
    CFL_URL_FIELD_F(CFLCUQueryDefendCustomerRequest, "defendFlag", m_nFlag, CFL_URL_HELPER | CFL_URL_SIGNED),
    CFL_URL_FIELD_F(CFLCUQueryDefendCustomerRequest, "orgCode", m_szOrgCode, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUQueryDefendCustomerRequest, "customerCode", m_szCustomerCode, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUQueryDefendCustomerRequest, "customerType", m_nCustomerType,
                    CFL_URL_HELPER | CFL_URL_SIGNED),
    CFL_URL_FIELD_F(CFLCUQueryDefendCustomerRequest, "beginTime", m_nBeginTime, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUQueryDefendCustomerRequest, "endTime", m_nEndTime, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUQueryDefendCustomerRequest, "beginIndex", m_nBeginIndex,
                    CFL_URL_HELPER | CFL_URL_SIGNED),
    CFL_URL_FIELD_F(CFLCUQueryDefendCustomerRequest, "endIndex", m_nEndIndex,
                    CFL_URL_HELPER | CFL_URL_SIGNED),
    CFL_URL_FIELD_F(CFLCUQueryDefendCustomerRequest, "userId", m_nUserId, CFL_URL_HELPER),
};

}  // namespace

const CFLUrlForm CFLCUQueryDefendCustomerRequest::kForm =
    CFLMakeUrlForm(kCUQueryDefendCustomerFields, 0, CFL_URL_HELPER_BUFFER, CFL_FORM_HELPER_PARSE);

const CFLPacketDescriptor CFLCUQueryDefendCustomerDescriptor =
    CFLDescribe<CFLCUQueryDefendCustomerRequest, CFLCUQueryDefendCustomerResponse>();
