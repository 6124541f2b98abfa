#include "cfl/further/CFLCUNotifyAll.h"

#include <cstring>

#include "cfl/CFLBodyText.h"
#include "cfl/CFLParamsList.h"
#include "cfl/CXmlDocument.h"

namespace {

const CFLUrlField kCFLCUNotifyAllFields[] = {
    CFL_URL_FIELD(CFLCUNotifyAllRequest, "m_userName", m_szUserName),
    CFL_URL_FIELD(CFLCUNotifyAllRequest, "m_ip", m_szIp),
    CFL_URL_FIELD(CFLCUNotifyAllRequest, "m_roomName", m_szRoomName),
    CFL_URL_FIELD(CFLCUNotifyAllRequest, "m_roomId", m_szRoomId),
    CFL_URL_FIELD(CFLCUNotifyAllRequest, "m_firstTimeAsk", m_nFirstTimeAsk),
    CFL_URL_FIELD(CFLCUNotifyAllRequest, "m_status", m_nStatus),
};

}  // namespace

const CFLUrlForm CFLCUNotifyAllRequest::kForm =
    CFLMakeUrlForm(kCFLCUNotifyAllFields, 128, 128, CFL_FORM_AMP_AFTER_LAST);

const CFLPacketDescriptor CFLCUNotifyAllDescriptor =
    CFLDescribe<CFLCUNotifyAllRequest, CFLCUNotifyAllResponse>();

int32_t CFLCUNotifyAllResponse::FillParams(CXmlDocument& document)
{
    CFLWriteParamsList(document, "OnlineUserList", "OnlineUserInfo", m_users, [&](const CFLOnlineUser& user) {
        document.SetItem("userName", CFLFieldText(user.userName).c_str());
        document.SetItem("ip", CFLFieldText(user.ip).c_str());
        document.SetItem("roomName", CFLFieldText(user.roomName).c_str());
        document.SetItem("roomId", CFLFieldText(user.roomId).c_str());
        document.SetItemInt("status", user.status);
    });
    return 0;
}

int32_t CFLCUNotifyAllResponse::ReadParams(CXmlDocument& document)
{
    CFLReadParamsList(document, "OnlineUserList", "OnlineUserInfo", [&] {
        CFLOnlineUser user;
        CFLReadItemText(document, "userName", user.userName, 30);
        CFLReadItemText(document, "ip", user.ip, 30);
        CFLReadItemText(document, "roomName", user.roomName, 30);
        CFLReadItemText(document, "roomId", user.roomId, 30);
        user.status = CFLReadItemNumber(document, "status");
        m_users.push_back(user);
    });
    return 0;
}
