#include "cfl/further/CFLCUSetFiberNet.h"

#include "cfl/CFLBodyText.h"
#include "cfl/CXmlDocument.h"

int32_t CFLCUSetFiberNetRequest::FillParams(CXmlDocument& document)
{
    document.AddNode("SetFiberNet");
    document.SetItemUInt("UserId", m_nUserId);
    document.SetItem("DeviceId", CFLFieldText(m_szDeviceId).c_str());
    document.SetItemUInt("Type", m_nType);
    document.SetItemUInt("StartTime", m_nStartTime);
    document.SetItemUInt("EndTime", m_nEndTime);
    document.LeaveNode();
    return 0;
}

int32_t CFLCUSetFiberNetRequest::ReadParams(CXmlDocument& document)
{
    document.EnterNode("SetFiberNet");
    m_nUserId = document.GetItemUInt("UserId");
    document.GetItemText("DeviceId", m_szDeviceId, sizeof(m_szDeviceId));
    m_nType = document.GetItemUInt("Type");
    m_nStartTime = document.GetItemUInt("StartTime");
    m_nEndTime = document.GetItemUInt("EndTime");
    document.LeaveNode();
    return 0;
}

const CFLPacketDescriptor CFLCUSetFiberNetDescriptor =
    CFLDescribe<CFLCUSetFiberNetRequest, CFLCUSetFiberNetResponse>();
