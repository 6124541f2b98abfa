#include "cfl/further/CFLCUQueryAllAlarm.h"

#include <cstring>

namespace {

using AllAlarm = CFLCUQueryAllAlarmRequest;

#define ALL_ALARM_FIELD(key, member) CFL_URL_FIELD(AllAlarm, key, member)

const CFLUrlField kAllAlarmWrite[] = {
    ALL_ALARM_FIELD("userId", m_nUserId),       ALL_ALARM_FIELD("devid", m_szDevId),
    ALL_ALARM_FIELD("channelno", m_nChannelNo), ALL_ALARM_FIELD("startTime", m_nStartTime),
    ALL_ALARM_FIELD("endtime", m_nEndTime),     ALL_ALARM_FIELD("alarmLevel", m_nAlarmLevel),
    ALL_ALARM_FIELD("source", m_nSource),       ALL_ALARM_FIELD("devtype", m_nDevType),
    ALL_ALARM_FIELD("type", m_nType),           ALL_ALARM_FIELD("channelAlarmType", m_nChannelAlarmType),
    ALL_ALARM_FIELD("planname", m_szPlanName),  ALL_ALARM_FIELD("firstNo", m_nFirstNo),
    ALL_ALARM_FIELD("dealState", m_nDealState), ALL_ALARM_FIELD("devId_n", m_strDevIdList),
    ALL_ALARM_FIELD("level_n", m_strLevelList), ALL_ALARM_FIELD("channelId_n", m_strChannelIdList),
    ALL_ALARM_FIELD("orderType", m_nOrderType), ALL_ALARM_FIELD("structType", m_nStructType),
    ALL_ALARM_FIELD("count", m_nCount),
};

const CFLUrlField kAllAlarmRead[] = {
    ALL_ALARM_FIELD("userId", m_nUserId),
    ALL_ALARM_FIELD("devid", m_szDevId),
    ALL_ALARM_FIELD("channelno", m_nChannelNo),
    ALL_ALARM_FIELD("startTime", m_nStartTime),
    ALL_ALARM_FIELD("endtime", m_nEndTime),
    ALL_ALARM_FIELD("alarmLevel", m_nAlarmLevel),
    ALL_ALARM_FIELD("source", m_nSource),
    ALL_ALARM_FIELD("type", m_nType),
    ALL_ALARM_FIELD("devtype", m_nDevType),
    ALL_ALARM_FIELD("channelAlarmType", m_nChannelAlarmType),
    ALL_ALARM_FIELD("firstNo", m_nFirstNo),
    ALL_ALARM_FIELD("count", m_nCount),
    ALL_ALARM_FIELD("planname", m_szPlanName),
    ALL_ALARM_FIELD("dealState", m_nDealState),
    ALL_ALARM_FIELD("devId_n", m_strDevIdList),
    ALL_ALARM_FIELD("alarmType_n", m_strAlarmTypeList),
    ALL_ALARM_FIELD("channelAlarmType_n", m_strChannelAlarmTypeList),
    ALL_ALARM_FIELD("handleUser_n", m_strHandleUserList),
    ALL_ALARM_FIELD("dealState_n", m_strDealStateList),
    ALL_ALARM_FIELD("level_n", m_strLevelList),
    ALL_ALARM_FIELD("channelId_n", m_strChannelIdList),
    ALL_ALARM_FIELD("orderType", m_nOrderType),
    ALL_ALARM_FIELD("structType", m_nStructType),
};

#undef ALL_ALARM_FIELD

void PutAlarmRecordNumber(uint8_t* bytes, size_t offset, uint32_t value)
{
    bytes[offset] = static_cast<uint8_t>(value);
    bytes[offset + 1] = static_cast<uint8_t>(value >> 8);
    bytes[offset + 2] = static_cast<uint8_t>(value >> 16);
    bytes[offset + 3] = static_cast<uint8_t>(value >> 24);
}

}  // namespace

// Pairs are formatted through 1088 bytes and read in pieces of 1024.
const CFLUrlForm CFLCUQueryAllAlarmRequest::kWriteForm = CFLMakeUrlForm(kAllAlarmWrite, 1088, 1024);
const CFLUrlForm CFLCUQueryAllAlarmRequest::kReadForm = CFLMakeUrlForm(kAllAlarmRead, 1088, 1024);

AllAlarmRecord::AllAlarmRecord()
{
    memset(bytes, 0, sizeof(bytes));
    PutAlarmRecordNumber(bytes, 4, 1);
    PutAlarmRecordNumber(bytes, 4456, 1);
    PutAlarmRecordNumber(bytes, 4460, 16);
}

size_t ReadAllAlarmRecords(const char* body, size_t length, std::vector<AllAlarmRecord>& records)
{
    if (!body)
        return 0;
    size_t count = length / AllAlarmRecord::kSize;
    for (size_t i = 0; i < count; ++i) {
        records.emplace_back();
        memcpy(records.back().bytes, body + i * AllAlarmRecord::kSize, AllAlarmRecord::kSize);
    }
    return count;
}

const CFLPacketDescriptor CFLCUQueryAllAlarmDescriptor =
    CFLDescribe<CFLCUQueryAllAlarmRequest, CFLCUQueryAllAlarmResponse>();
