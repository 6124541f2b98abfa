#include "cfl/client/CFLCUModifyPathPlan.h"

namespace {

using Plan = CFLCUModifyPathPlanRequest;

// The pairs of one point; the start point has the same keys after "st".
const CFLUrlField kPointFields[] = {
    CFL_URL_FIELD(CFLPathPoint, "Logi", m_nLogi),
    CFL_URL_FIELD(CFLPathPoint, "Lati", m_nLati),
    CFL_URL_FIELD(CFLPathPoint, "Longitude", m_dLongitude),
    CFL_URL_FIELD(CFLPathPoint, "Latitude", m_dLatitude),
};

const CFLUrlList kPassPoints = CFLMakeRepeatedList<&Plan::m_pass>(kPointFields, "pass");
const CFLUrlList kNoPassPoints = CFLMakeRepeatedList<&Plan::m_noPass>(kPointFields, "nopass");

const CFLUrlField kPlanFields[] = {
    CFL_URL_FIELD(Plan, "id", m_szId),
    CFL_URL_FIELD(Plan, "phoneNum", m_szPhoneNum),
    CFL_URL_FIELD(Plan, "msgTime", m_nMsgTime),
    CFL_URL_FIELD(Plan, "msgType", m_szMsgType),
    CFL_URL_FIELD(Plan, "smsContext", m_szSmsContext),
    CFL_URL_FIELD(Plan, "stLogi", m_start.m_nLogi),
    CFL_URL_FIELD(Plan, "stLati", m_start.m_nLati),
    CFL_URL_FIELD(Plan, "stLongitude", m_start.m_dLongitude),
    CFL_URL_FIELD(Plan, "stLatitude", m_start.m_dLatitude),
    CFL_URL_FIELD(Plan, "flag", m_nFlag),
    CFL_URL_FIELD(Plan, "navigationType", m_szNavigationType),
    CFL_URL_FIELD(Plan, "address", m_szAddress),
    CFL_URL_FIELD(Plan, "navigationMode", m_szNavigationMode),
    CFL_URL_LIST(kPassPoints),
    CFL_URL_LIST(kNoPassPoints),
};

}  // namespace

const CFLUrlForm CFLCUModifyPathPlanRequest::kForm = CFLMakeUrlForm(kPlanFields, 4224, 4224);

const CFLPacketDescriptor CFLCUModifyPathPlanDescriptor =
    CFLDescribe<CFLCUModifyPathPlanRequest, CFLCUModifyPathPlanResponse>();
