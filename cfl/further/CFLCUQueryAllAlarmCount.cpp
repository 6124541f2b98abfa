#include "cfl/further/CFLCUQueryAllAlarmCount.h"

#include "cfl/XmlHelper.h"

namespace {

using AlarmCount = CFLCUQueryAllAlarmCountRequest;

#define ALARM_COUNT_FIELD(key, member) CFL_URL_FIELD(AlarmCount, key, member)

const CFLUrlField kAlarmCountWrite[] = {
    ALARM_COUNT_FIELD("userId", m_nUserId),         ALARM_COUNT_FIELD("channelno", m_nChannelNo),
    ALARM_COUNT_FIELD("startTime", m_nStartTime),   ALARM_COUNT_FIELD("endtime", m_nEndTime),
    ALARM_COUNT_FIELD("alarmLevel", m_nAlarmLevel), ALARM_COUNT_FIELD("source", m_nSource),
    ALARM_COUNT_FIELD("devtype", m_nDevType),       ALARM_COUNT_FIELD("planname", m_szPlanName),
    ALARM_COUNT_FIELD("dealState", m_nDealState),   ALARM_COUNT_FIELD("devId_n", m_strDevIdList),
    ALARM_COUNT_FIELD("level_n", m_strLevelList),   ALARM_COUNT_FIELD("channelId_n", m_strChannelIdList),
    ALARM_COUNT_FIELD("orderType", m_nOrderType),
};

const CFLUrlField kAlarmCountRead[] = {
    ALARM_COUNT_FIELD("userId", m_nUserId),
    ALARM_COUNT_FIELD("channelno", m_nChannelNo),
    ALARM_COUNT_FIELD("startTime", m_nStartTime),
    ALARM_COUNT_FIELD("endtime", m_nEndTime),
    ALARM_COUNT_FIELD("alarmLevel", m_nAlarmLevel),
    ALARM_COUNT_FIELD("source", m_nSource),
    ALARM_COUNT_FIELD("devtype", m_nDevType),
    ALARM_COUNT_FIELD("planname", m_szPlanName),
    ALARM_COUNT_FIELD("dealState", m_nDealState),
    ALARM_COUNT_FIELD("devId_n", m_strDevIdList),
    ALARM_COUNT_FIELD("alarmType_n", m_strAlarmTypeList),
    ALARM_COUNT_FIELD("channelAlarmType_n", m_strChannelAlarmTypeList),
    ALARM_COUNT_FIELD("handleUser_n", m_strHandleUserList),
    ALARM_COUNT_FIELD("dealState_n", m_strDealStateList),
    ALARM_COUNT_FIELD("level_n", m_strLevelList),
    ALARM_COUNT_FIELD("channelId_n", m_strChannelIdList),
    ALARM_COUNT_FIELD("orderType", m_nOrderType),
};

#undef ALARM_COUNT_FIELD

}  // namespace

const CFLUrlForm CFLCUQueryAllAlarmCountRequest::kWriteForm =
    CFLMakeUrlForm(kAlarmCountWrite, 1088, 1024, CFL_FORM_AMP_AFTER_LAST);
const CFLUrlForm CFLCUQueryAllAlarmCountRequest::kReadForm =
    CFLMakeUrlForm(kAlarmCountRead, 1088, 1024, CFL_FORM_AMP_AFTER_LAST);

int32_t CFLCUQueryAllAlarmCountResponse::Encode()
{
    XmlHelper xml;
    xml.SetInt("count", m_nCount);
    int32_t printed = xml.Output(m_body, sizeof(m_body));
    if (printed < 0)
        return -1;
    m_nBodyLength = printed;
    m_nContentLength = printed;
    m_nContentType = HTTP_CONTENT_TEXT_XML;
    return SerializeMessage();
}

int32_t CFLCUQueryAllAlarmCountResponse::Decode(const char* bytes, int32_t length)
{
    int32_t result = DecodeHead(bytes, length, CFL_BODY_WAIT_SMALL);
    if (result < 0)
        return result;
    std::string body(m_body, static_cast<size_t>(m_nBodyLength > 0 ? m_nBodyLength : 0));
    XmlHelper xml;
    m_nCount = xml.Parse(body.c_str()) == 0 ? xml.GetInt("count") : 0;
    return result;
}

const CFLPacketDescriptor CFLCUQueryAllAlarmCountDescriptor =
    CFLDescribe<CFLCUQueryAllAlarmCountRequest, CFLCUQueryAllAlarmCountResponse>();
