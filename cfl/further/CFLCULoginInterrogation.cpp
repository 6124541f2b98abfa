#include "cfl/further/CFLCULoginInterrogation.h"

#include <cstring>

#include "cfl/CFLBodyText.h"
#include "cfl/CFLParamsList.h"
#include "cfl/CXmlDocument.h"

namespace {

const CFLUrlField kCFLCULoginInterrogationFields[] = {
    CFL_URL_FIELD(CFLCULoginInterrogationRequest, "m_loginUserName", m_szLoginUserName),
};

}  // namespace

const CFLUrlForm CFLCULoginInterrogationRequest::kForm =
    CFLMakeUrlForm(kCFLCULoginInterrogationFields, 512, 512, CFL_FORM_AMP_AFTER_LAST);

const CFLPacketDescriptor CFLCULoginInterrogationDescriptor =
    CFLDescribe<CFLCULoginInterrogationRequest, CFLCULoginInterrogationResponse>();

CFLCULoginInterrogationResponse::~CFLCULoginInterrogationResponse()
{
    for (CFLInterrogationRoom& room : m_rooms)
        explicit_bzero(room.hostLoginPSW, sizeof(room.hostLoginPSW));
}

int32_t CFLCULoginInterrogationResponse::FillParams(CXmlDocument& document)
{
    CFLWriteParamsList(
        document, "InterrogationRoomList", "InterrogationRoomInfo", m_rooms,
        [&](const CFLInterrogationRoom& room) {
            document.SetItemInt("interrogationRoomId", room.interrogationRoomId);
            document.SetItem("interrogationRoomName", CFLFieldText(room.interrogationRoomName).c_str());
            document.SetItem("interrogationClientIP", CFLFieldText(room.interrogationClientIP).c_str());
            document.SetItem("deviceId", CFLFieldText(room.deviceId).c_str());
            document.SetItem("devIP", CFLFieldText(room.devIP).c_str());
            document.SetItemInt("devPort", room.devPort);
            document.SetItem("hostLoginName", CFLFieldText(room.hostLoginName).c_str());
            document.SetItem("hostLoginPSW", CFLFieldText(room.hostLoginPSW).c_str());
            document.SetItemInt("isOnline", room.isOnline);
        });
    return 0;
}

int32_t CFLCULoginInterrogationResponse::ReadParams(CXmlDocument& document)
{
    CFLReadParamsList(document, "InterrogationRoomList", "InterrogationRoomInfo", [&] {
        CFLInterrogationRoom room;
        room.interrogationRoomId = CFLReadItemNumber(document, "interrogationRoomId");
        CFLReadItemText(document, "interrogationRoomName", room.interrogationRoomName, 63);
        CFLReadItemText(document, "interrogationClientIP", room.interrogationClientIP, 31);
        CFLReadItemText(document, "deviceId", room.deviceId, 31);
        CFLReadItemText(document, "devIP", room.devIP, 31);
        room.devPort = CFLReadItemNumber(document, "devPort");
        CFLReadItemText(document, "hostLoginName", room.hostLoginName, 31);
        CFLReadItemText(document, "hostLoginPSW", room.hostLoginPSW, 15);
        room.isOnline = CFLReadItemNumber(document, "isOnline");
        m_rooms.push_back(room);
    });
    return 0;
}
