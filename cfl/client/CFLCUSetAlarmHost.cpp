#include "cfl/client/CFLCUSetAlarmHost.h"

int32_t CFLCUSetAlarmHostRequest::FillParams(CXmlDocument& document)
{
    document.AddNode("SetAlarmHost");
    document.SetItemUInt("UserId", m_nUserId);
    document.SetItem("DeviceId", m_szDeviceId);
    document.SetItemUInt("Type", m_nType);
    document.SetItemUInt("StartTime", m_nStartTime);
    document.SetItemUInt("EndTime", m_nEndTime);
    document.LeaveNode();
    return 0;
}

int32_t CFLCUSetAlarmHostRequest::ReadParams(CXmlDocument& document)
{
    document.EnterNode("SetAlarmHost");
    m_nUserId = document.GetItemUInt("UserId");
    document.GetItemText("DeviceId", m_szDeviceId, sizeof(m_szDeviceId));
    m_nType = document.GetItemUInt("Type");
    m_nStartTime = document.GetItemUInt("StartTime");
    m_nEndTime = document.GetItemUInt("EndTime");
    document.LeaveNode();
    return 0;
}

const CFLPacketDescriptor CFLCUSetAlarmHostDescriptor =
    CFLDescribe<CFLCUSetAlarmHostRequest, CFLCUSetAlarmHostResponse>();
