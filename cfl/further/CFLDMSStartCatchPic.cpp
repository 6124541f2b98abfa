#include "cfl/further/CFLDMSStartCatchPic.h"

#include "cfl/CFLBodyText.h"
#include "cfl/CXmlDocument.h"

int32_t CFLDMSStartCatchPicRequest::FillParams(CXmlDocument& document)
{
    document.AddNode("DevList");
    for (const CatchPicDeviceRecord& device : m_vecDevices) {
        document.AddNode("devInfo");
        document.SetItem("DeviceId", CFLFieldText(device.szDeviceId).c_str());
        document.SetItem("DeviceIp", CFLFieldText(device.szDeviceIp).c_str());
        document.SetItemInt("Channel", static_cast<int32_t>(device.nChannel));
        document.LeaveNode();
    }
    document.LeaveNode();
    document.AddNode("exTraMsg");
    document.SetItem("doorCardId", CFLFieldText(m_szDoorCardId).c_str());
    document.SetItem("extendStr", CFLFieldText(m_szExtendStr).c_str());
    document.SetItemUInt("extendInt", m_nExtendInt);
    document.LeaveNode();
    return 0;
}

int32_t CFLDMSStartCatchPicRequest::ReadParams(CXmlDocument& document)
{
    document.EnterNode("DevList");
    document.EnterNode("devInfo");
    do {
        CatchPicDeviceRecord device;
        document.GetItemText("DeviceId", device.szDeviceId, sizeof(device.szDeviceId));
        document.GetItemText("DeviceIp", device.szDeviceIp, sizeof(device.szDeviceIp));
        device.nChannel = document.GetItemUInt("Channel");
        m_vecDevices.push_back(device);
    } while (document.NextNode("devInfo"));
    document.LeaveNode();
    document.LeaveNode();
    document.EnterNode("exTraMsg");
    document.GetItemText("doorCardId", m_szDoorCardId, sizeof(m_szDoorCardId));
    document.GetItemText("extendStr", m_szExtendStr, sizeof(m_szExtendStr));
    m_nExtendInt = document.GetItemUInt("extendInt");
    document.LeaveNode();
    return 0;
}

const CFLPacketDescriptor CFLDMSStartCatchPicDescriptor =
    CFLDescribe<CFLDMSStartCatchPicRequest, CFLDMSStartCatchPicResponse>();
