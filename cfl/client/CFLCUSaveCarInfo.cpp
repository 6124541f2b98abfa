#include "cfl/client/CFLCUSaveCarInfo.h"

namespace {

const CFLUrlField kSaveCarFields[] = {
    CFL_URL_FIELD(CFLCUSaveCarInfoRequest, "doorID", m_szDoorID),
    CFL_URL_FIELD(CFLCUSaveCarInfoRequest, "doorName", m_szDoorName),
    CFL_URL_FIELD(CFLCUSaveCarInfoRequest, "orgCode", m_szOrgCode),
    CFL_URL_FIELD(CFLCUSaveCarInfoRequest, "orgName", m_szOrgName),
    CFL_URL_FIELD(CFLCUSaveCarInfoRequest, "cardID", m_szCardID),
    CFL_URL_FIELD(CFLCUSaveCarInfoRequest, "swipeName", m_szSwipeName),
    CFL_URL_FIELD_F(CFLCUSaveCarInfoRequest, "time", m_nTime, CFL_URL_LOW32),
    CFL_URL_FIELD(CFLCUSaveCarInfoRequest, "username", m_szUsername),
    CFL_URL_FIELD(CFLCUSaveCarInfoRequest, "open", m_nOpen),
    CFL_URL_FIELD_F(CFLCUSaveCarInfoRequest, "operation", m_nOperation, CFL_URL_LOW32),
    CFL_URL_FIELD(CFLCUSaveCarInfoRequest, "url", m_szUrl),
    CFL_URL_FIELD(CFLCUSaveCarInfoRequest, "url2", m_szUrl2),
    CFL_URL_FIELD(CFLCUSaveCarInfoRequest, "url3", m_szUrl3),
    CFL_URL_FIELD(CFLCUSaveCarInfoRequest, "url4", m_szUrl4),
    CFL_URL_FIELD(CFLCUSaveCarInfoRequest, "type", m_nType),
    CFL_URL_FIELD(CFLCUSaveCarInfoRequest, "pbnId", m_szPbnId),
    CFL_URL_FIELD(CFLCUSaveCarInfoRequest, "carNum", m_szCarNum),
    CFL_URL_FIELD(CFLCUSaveCarInfoRequest, "carColor", m_szCarColor),
    CFL_URL_FIELD(CFLCUSaveCarInfoRequest, "state", m_szState),
    CFL_URL_FIELD(CFLCUSaveCarInfoRequest, "remark", m_szRemark),
};

}  // namespace

// A whole orgCode of 2047 characters fits the work buffer.
const CFLUrlForm CFLCUSaveCarInfoRequest::kForm = CFLMakeUrlForm(kSaveCarFields, 2176, 2560);

const CFLPacketDescriptor CFLCUSaveCarInfoDescriptor =
    CFLDescribe<CFLCUSaveCarInfoRequest, CFLCUSaveCarInfoResponse>();
