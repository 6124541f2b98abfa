#include "cfl/client/CFLCUGetDoorAuth.h"

#include "cfl/CFLBodyText.h"
#include "cfl/CFLParamsList.h"

namespace {

const CFLUrlField kGetDoorAuthFields[] = {
    CFL_URL_FIELD(CFLCUGetDoorAuthRequest, "doorID", m_szDoorID),
    CFL_URL_FIELD(CFLCUGetDoorAuthRequest, "cardID", m_szCardID),
};

}  // namespace

const CFLUrlForm CFLCUGetDoorAuthRequest::kForm = CFLMakeUrlForm(kGetDoorAuthFields, 192, 128);

int32_t CFLCUGetDoorAuthResponse::FillParams(CXmlDocument& document)
{
    CFLWriteParamsList(document, "DAList", "DAInfo", m_vecAuthInfos, [&](const CFLDoorAuthInfo& info) {
        document.SetItemInt("tgId", info.tgId);
        document.SetItem("tgName", CFLFieldText(info.tgName).c_str());
        document.SetItem("subName", CFLFieldText(info.subName).c_str());
        document.SetItemInt("weekDay", info.weekDay);
        document.SetItem("BT", CFLFieldText(info.BT).c_str());
        document.SetItem("ET", CFLFieldText(info.ET).c_str());
        document.SetItemInt("HS", info.HS);
    });
    return 0;
}

int32_t CFLCUGetDoorAuthResponse::ReadParams(CXmlDocument& document)
{
    CFLReadParamsList(document, "DAList", "DAInfo", [&] {
        CFLDoorAuthInfo info{};
        info.tgId = document.GetItemInt("tgId");
        document.GetItemText("tgName", info.tgName, sizeof(info.tgName));
        document.GetItemText("subName", info.subName, sizeof(info.subName));
        info.weekDay = document.GetItemInt("weekDay");
        document.GetItemText("BT", info.BT, sizeof(info.BT));
        document.GetItemText("ET", info.ET, sizeof(info.ET));
        info.HS = document.GetItemInt("HS");
        m_vecAuthInfos.push_back(info);
    });
    return 0;
}

const CFLPacketDescriptor CFLCUGetDoorAuthDescriptor =
    CFLDescribe<CFLCUGetDoorAuthRequest, CFLCUGetDoorAuthResponse>();
