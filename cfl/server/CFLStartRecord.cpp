#include "cfl/server/CFLStartRecord.h"

namespace {

const CFLUrlField kStartRecordFields[] = {
    CFL_URL_FIELD(CFLStartRecordRequest, "id", m_nIdValue),
    CFL_URL_FIELD(CFLStartRecordRequest, "token", m_nToken),
    CFL_URL_FIELD(CFLStartRecordRequest, "policy", m_nPolicy),
    CFL_URL_FIELD(CFLStartRecordRequest, "policyValue", m_nPolicyValue),
    CFL_URL_FIELD(CFLStartRecordRequest, "rectype", m_nRecType),
    CFL_URL_FIELD(CFLStartRecordRequest, "recmode", m_nRecMode),
    CFL_URL_FIELD(CFLStartRecordRequest, "audioenable", m_nAudioEnable),
    CFL_URL_FIELD(CFLStartRecordRequest, "protocol", m_nProtocol),
    CFL_URL_FIELD(CFLStartRecordRequest, "type", m_nType),
    CFL_URL_FIELD(CFLStartRecordRequest, "cameraid", m_szCameraId),
    CFL_URL_FIELD(CFLStartRecordRequest, "model", m_szModel),
    CFL_URL_FIELD(CFLStartRecordRequest, "provider", m_szProvider),
    CFL_URL_FIELD(CFLStartRecordRequest, "alarmTime", m_nAlarmTime),
    CFL_URL_FIELD(CFLStartRecordRequest, "preRecTime", m_nPreRecTime),
    CFL_URL_FIELD(CFLStartRecordRequest, "AlarmID", m_szAlarmId),
    CFL_URL_FIELD(CFLStartRecordRequest, "streamid", m_nStreamId),
    CFL_URL_FIELD(CFLStartRecordRequest, "_repairBeginTime", m_nRepairBeginTime),
    CFL_URL_FIELD(CFLStartRecordRequest, "_repairEndTime", m_nRepairEndTime),
    CFL_URL_FIELD(CFLStartRecordRequest, "url", m_szUrl),
    CFL_URL_FIELD(CFLStartRecordRequest, "quotaHour", m_nQuotaHour),
};

const CFLXmlField kStartRecordAnswer[] = {
    CFL_XML_FIELD_F(CFLStartRecordResponse, "id", m_nIdValue, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLStartRecordResponse, "type", m_nType, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLStartRecordResponse, "cameraid", m_szCameraId, CFL_XML_REQUIRED),
    CFL_XML_FIELD(CFLStartRecordResponse, "alarmTime", m_nAlarmTime),
};

}  // namespace

const CFLUrlForm CFLStartRecordRequest::kForm = CFLServerForm(kStartRecordFields, 3072, 1152);
const CFLXmlForm CFLStartRecordResponse::kForm = CFLMakeXmlForm(kStartRecordAnswer);

const CFLPacketDescriptor CFLStartRecordDescriptor =
    CFLDescribe<CFLStartRecordRequest, CFLStartRecordResponse>();
