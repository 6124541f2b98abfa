#include "cfl/client/CFLCUSetElectricNet.h"

int32_t CFLCUSetElectricNetRequest::FillParams(CXmlDocument& document)
{
    document.AddNode("SetElectricNet");
    document.SetItemUInt("UserId", m_nUserId);
    document.SetItem("DeviceId", m_szDeviceId);
    document.SetItemUInt("Type", m_nType);
    document.SetItemUInt("StartTime", m_nStartTime);
    document.SetItemUInt("EndTime", m_nEndTime);
    document.SetItemUInt("ChnlId", m_nChnlId);
    document.LeaveNode();
    return 0;
}

int32_t CFLCUSetElectricNetRequest::ReadParams(CXmlDocument& document)
{
    document.EnterNode("SetElectricNet");
    m_nUserId = document.GetItemUInt("UserId");
    document.GetItemText("DeviceId", m_szDeviceId, sizeof(m_szDeviceId));
    m_nType = document.GetItemUInt("Type");
    m_nStartTime = document.GetItemUInt("StartTime");
    m_nEndTime = document.GetItemUInt("EndTime");
    if (document.HasNode("ChnlId"))
        m_nChnlId = document.GetItemUInt("ChnlId");
    document.LeaveNode();
    return 0;
}

const CFLPacketDescriptor CFLCUSetElectricNetDescriptor =
    CFLDescribe<CFLCUSetElectricNetRequest, CFLCUSetElectricNetResponse>();
