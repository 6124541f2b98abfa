#include "cfl/further/CFLQueryPlatformFlow.h"

namespace {

const CFLUrlField kPlatformFlowFields[] = {
    CFL_URL_FIELD_F(CFLQueryPlatformFlowRequest, "_orgCode", m_szOrgCode, CFL_URL_HELPER),
};

const CFLUrlField kPlatformFlowAnswer[] = {
    CFL_URL_FIELD_F(CFLQueryPlatformFlowResponse, "_platformName", m_szPlatformName, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLQueryPlatformFlowResponse, "_totalWB", m_szTotalWB, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLQueryPlatformFlowResponse, "_totalWay", m_szTotalWay, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLQueryPlatformFlowResponse, "_usedWB", m_szUsedWB, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLQueryPlatformFlowResponse, "_resultFlag", m_szResultFlag, CFL_URL_HELPER),
};

}  // namespace

const CFLUrlForm CFLQueryPlatformFlowRequest::kForm =
    CFLMakeUrlForm(kPlatformFlowFields, 0, CFL_URL_HELPER_BUFFER, CFL_FORM_HELPER_PARSE);
const CFLUrlForm CFLQueryPlatformFlowResponse::kForm =
    CFLMakeUrlForm(kPlatformFlowAnswer, 0, CFL_URL_HELPER_BUFFER, CFL_FORM_HELPER_PARSE);

const CFLPacketDescriptor CFLQueryPlatformFlowDescriptor =
    CFLDescribe<CFLQueryPlatformFlowRequest, CFLQueryPlatformFlowResponse>();
