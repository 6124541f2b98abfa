#include "cfl/server/CFLFUNStartAlarmRecord.h"

#include <cstring>

#include "cfl/CXmlDocument.h"

int32_t CFLFUNStartAlarmRecordRequest::FillParams(CXmlDocument& document)
{
    document.AddNode("RecList");
    for (const RecInfo& entry : m_recList) {
        document.AddNode("RecInfo");
        document.SetItemInt("PlanId", entry.m_nPlanId);
        document.SetItemInt("PreRecord", entry.m_nPreRecord);
        document.SetItemInt("RecTime", entry.m_nRecTime);
        document.SetItem(
            "Device",
            std::string(entry.m_szDevice, strnlen(entry.m_szDevice, sizeof(entry.m_szDevice))).c_str());
        document.SetItemInt("Channel", entry.m_nChannel);
        document.SetItemInt("Stream", entry.m_nStream);
        document.SetItemUInt("StreamId", entry.m_nStreamId);
        document.LeaveNode();
    }
    document.LeaveNode();
    document.AddNode("Msg");
    document.SetItem("Detail", std::string(m_szDetail, strnlen(m_szDetail, sizeof(m_szDetail))).c_str());
    document.SetItem("DeviceID", m_strDeviceID.c_str());
    document.SetItemUInt("Channel", m_nChannel);
    document.SetItemUInt("Type", m_nType);
    document.SetItemUInt("Status", m_nStatus);
    document.SetItemInt64("Time", m_nTime);
    document.SetItemUInt("DeviceType", m_nDeviceType);
    document.SetItemUInt("AlarmLevel", m_nAlarmLevel);
    document.SetItem("Message", m_strMessage.c_str());
    document.SetItem("extend", std::string(m_szExtend, strnlen(m_szExtend, sizeof(m_szExtend))).c_str());
    document.LeaveNode();
    return 0;
}

int32_t CFLFUNStartAlarmRecordRequest::ReadParams(CXmlDocument& document)
{
    document.EnterNode("RecList");
    if (document.HasNode("RecInfo")) {
        document.EnterNode("RecInfo");
        do {
            RecInfo entry;
            entry.m_nPlanId = document.GetItemInt("PlanId");
            entry.m_nPreRecord = document.GetItemInt("PreRecord");
            entry.m_nRecTime = document.GetItemInt("RecTime");
            document.GetItemText("Device", entry.m_szDevice, sizeof(entry.m_szDevice));
            entry.m_nChannel = document.GetItemInt("Channel");
            entry.m_nStream = document.GetItemInt("Stream");
            entry.m_nStreamId = document.GetItemUInt("StreamId");
            m_recList.push_back(entry);
        } while (document.NextNode("RecInfo"));
        document.LeaveNode();
    }
    document.LeaveNode();
    document.EnterNode("Msg");
    document.GetItemText("Detail", m_szDetail, sizeof(m_szDetail));
    m_strDeviceID = document.GetItem("DeviceID");
    m_nChannel = document.GetItemUInt("Channel");
    m_nType = document.GetItemUInt("Type");
    m_nStatus = document.GetItemUInt("Status");
    m_nTime = document.GetItemInt64("Time");
    m_nDeviceType = document.GetItemUInt("DeviceType");
    m_nAlarmLevel = document.GetItemUInt("AlarmLevel");
    m_strMessage = document.GetItem("Message");
    if (document.HasNode("extend"))
        document.GetItemText("extend", m_szExtend, sizeof(m_szExtend));
    document.LeaveNode();
    return 0;
}

const CFLPacketDescriptor CFLFUNStartAlarmRecordDescriptor =
    CFLDescribe<CFLFUNStartAlarmRecordRequest, CFLFUNStartAlarmRecordResponse>();
