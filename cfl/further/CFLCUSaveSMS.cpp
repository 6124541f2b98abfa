#include "cfl/further/CFLCUSaveSMS.h"

namespace {

const CFLUrlField kCUSaveSMSFields[] = {
    CFL_URL_FIELD(CFLCUSaveSMSRequest, "id", m_nId),
    CFL_URL_FIELD(CFLCUSaveSMSRequest, "userId", m_nUserId),
    CFL_URL_FIELD(CFLCUSaveSMSRequest, "msgtype", m_nMsgType),
    CFL_URL_FIELD(CFLCUSaveSMSRequest, "content", m_strContent),
    CFL_URL_FIELD(CFLCUSaveSMSRequest, "deviceCode", m_strDeviceCode),
    CFL_URL_FIELD(CFLCUSaveSMSRequest, "devName", m_strDevName),
    CFL_URL_FIELD(CFLCUSaveSMSRequest, "phone", m_strPhone),
    CFL_URL_FIELD_F(CFLCUSaveSMSRequest, "time", m_nTime, CFL_URL_LOW32),
    CFL_URL_FIELD(CFLCUSaveSMSRequest, "IsSucceed", m_nIsSucceed),
    CFL_URL_FIELD(CFLCUSaveSMSRequest, "IsDelivery", m_nIsDelivery),
};

}  // namespace

const CFLUrlForm CFLCUSaveSMSRequest::kForm = CFLMakeUrlForm(kCUSaveSMSFields, 1024, 1024);

const CFLPacketDescriptor CFLCUSaveSMSDescriptor = CFLDescribe<CFLCUSaveSMSRequest, CFLCUSaveSMSResponse>();
