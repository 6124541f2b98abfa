#include "cfl/server/CFLFunRecordFileNotify.h"

#include "cfl/CFLBodyText.h"

namespace {

const CFLUrlField kRecordAlarmIdFields[] = {
    CFL_URL_FIELD(CFLRecordAlarmId, "AlarmID", m_szAlarmID),
};

const CFLUrlList kRecordAlarmIds =
    CFLMakeRepeatedList<&CFLFunRecordFileNotifyRequest::m_alarmIds>(kRecordAlarmIdFields, "");

// Every alarm id is kept, where the peers keep only the last one received:
// a notice that names three alarms would otherwise lose two of them on the
// way. An empty id names no alarm and adds no entry.
void ReadAlarmId(void* object, const char* value, size_t length)
{
    if (length == 0)
        return;
    CFLRecordAlarmId id;
    CFLCopyText(id.m_szAlarmID, value, length);
    static_cast<CFLFunRecordFileNotifyRequest*>(object)->m_alarmIds.push_back(id);
}

const CFLUrlField kRecordFileNotifyFields[] = {
    CFL_URL_FIELD(CFLFunRecordFileNotifyRequest, "isPreSSRecord", m_nIsPreSSRecord),
    CFL_URL_FIELD_F(CFLFunRecordFileNotifyRequest, "recordDBID", m_nRecordDBID, CFL_URL_ZERO_IF_ABSENT),
    CFL_URL_FIELD(CFLFunRecordFileNotifyRequest, "planId", m_nPlanId),
    CFL_URL_FIELD(CFLFunRecordFileNotifyRequest, "cameraid", m_szCameraId),
    CFL_URL_FIELD(CFLFunRecordFileNotifyRequest, "rectype", m_nRecType),
    CFL_URL_FIELD(CFLFunRecordFileNotifyRequest, "recmode", m_nRecMode),
    CFL_URL_FIELD_F(CFLFunRecordFileNotifyRequest, "begintime", m_nBeginTime, CFL_URL_LOW32),
    CFL_URL_FIELD_F(CFLFunRecordFileNotifyRequest, "endtime", m_nEndTime, CFL_URL_LOW32),
    CFL_URL_FIELD(CFLFunRecordFileNotifyRequest, "handle", m_nHandle),
    CFL_URL_FIELD(CFLFunRecordFileNotifyRequest, "filename", m_szFileName),
    CFL_URL_FIELD(CFLFunRecordFileNotifyRequest, "ssId", m_nSsId),
    CFL_URL_FIELD(CFLFunRecordFileNotifyRequest, "diskid", m_szDiskId),
    CFL_URL_FIELD(CFLFunRecordFileNotifyRequest, "fileLength", m_nFileLength),
    CFL_URL_LIST(kRecordAlarmIds),
    CFL_URL_FIELD_F(CFLFunRecordFileNotifyRequest, "alarmTime", m_nAlarmTime, CFL_URL_LOW32),
};

// Read as written, but with the alarm ids taken one by one.
const CFLUrlField kRecordFileNotifyReadFields[] = {
    CFL_URL_FIELD(CFLFunRecordFileNotifyRequest, "isPreSSRecord", m_nIsPreSSRecord),
    CFL_URL_FIELD_F(CFLFunRecordFileNotifyRequest, "recordDBID", m_nRecordDBID, CFL_URL_ZERO_IF_ABSENT),
    CFL_URL_FIELD(CFLFunRecordFileNotifyRequest, "planId", m_nPlanId),
    CFL_URL_FIELD(CFLFunRecordFileNotifyRequest, "cameraid", m_szCameraId),
    CFL_URL_FIELD(CFLFunRecordFileNotifyRequest, "rectype", m_nRecType),
    CFL_URL_FIELD(CFLFunRecordFileNotifyRequest, "recmode", m_nRecMode),
    CFL_URL_FIELD_F(CFLFunRecordFileNotifyRequest, "begintime", m_nBeginTime, CFL_URL_LOW32),
    CFL_URL_FIELD_F(CFLFunRecordFileNotifyRequest, "endtime", m_nEndTime, CFL_URL_LOW32),
    CFL_URL_FIELD(CFLFunRecordFileNotifyRequest, "handle", m_nHandle),
    CFL_URL_FIELD(CFLFunRecordFileNotifyRequest, "filename", m_szFileName),
    CFL_URL_FIELD(CFLFunRecordFileNotifyRequest, "ssId", m_nSsId),
    CFL_URL_FIELD(CFLFunRecordFileNotifyRequest, "diskid", m_szDiskId),
    CFL_URL_FIELD(CFLFunRecordFileNotifyRequest, "fileLength", m_nFileLength),
    CFL_URL_CUSTOM("AlarmID", nullptr, ReadAlarmId, 0u),
    CFL_URL_FIELD_F(CFLFunRecordFileNotifyRequest, "alarmTime", m_nAlarmTime, CFL_URL_LOW32),
};

const CFLXmlField kRecordFileNotifyAnswer[] = {
    CFL_XML_FIELD_F(CFLFunRecordFileNotifyResponse, "isPreSSRecord", m_nIsPreSSRecord, CFL_XML_REQUIRED),
    CFL_XML_FIELD(CFLFunRecordFileNotifyResponse, "dbId", m_nDbId),
    CFL_XML_FIELD_F(CFLFunRecordFileNotifyResponse, "recordDBID", m_nRecordDBID, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLFunRecordFileNotifyResponse, "useless", m_szUseless, CFL_XML_REQUIRED),
};

}  // namespace

const CFLUrlForm CFLFunRecordFileNotifyRequest::kForm = CFLServerForm(kRecordFileNotifyFields, 128, 128);
const CFLUrlForm CFLFunRecordFileNotifyRequest::kReadForm =
    CFLServerForm(kRecordFileNotifyReadFields, 128, 128);
const CFLXmlForm CFLFunRecordFileNotifyResponse::kForm = CFLMakeXmlForm(kRecordFileNotifyAnswer);
const CFLXmlForm CFLFunRecordFileNotifyResponse::kReadForm = CFLMakeXmlForm(kRecordFileNotifyAnswer);

int32_t CFLFunRecordFileNotifyRequest::Decode(const char* bytes, int32_t length)
{
    return DecodeUrlForm(kReadForm, this, bytes, length);
}

int32_t CFLFunRecordFileNotifyResponse::Decode(const char* bytes, int32_t length)
{
    const int64_t held = m_nRecordDBID;
    int32_t result = CFLServerXmlResponse<CFLFunRecordFileNotifyResponse,
                                          CFLFunRecordFileNotifyRequest::kOperation>::Decode(bytes, length);
    if (result < 0)
        m_nRecordDBID = held;
    return result;
}

const CFLPacketDescriptor CFLFunRecordFileNotifyDescriptor =
    CFLDescribe<CFLFunRecordFileNotifyRequest, CFLFunRecordFileNotifyResponse>();
