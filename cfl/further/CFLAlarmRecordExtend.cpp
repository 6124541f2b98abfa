#include "cfl/further/CFLAlarmRecordExtend.h"

#include <cstring>

#include "cfl/CFLBodyText.h"
#include "cfl/XmlHelper.h"

namespace {

const CFLHelperField kRecordExtendFields[] = {
    CFL_HELPER_FIELD(CFLAlarmRecordExtendRequest, "planid", m_nPlanId),
    CFL_HELPER_FIELD(CFLAlarmRecordExtendRequest, "extendtime", m_nExtendTime),
    CFL_HELPER_FIELD(CFLAlarmRecordExtendRequest, "cameraId", m_szCameraId),
    CFL_HELPER_FIELD(CFLAlarmRecordExtendRequest, "alarmCode", m_szAlarmCode),
};

}  // namespace

const CFLHelperForm CFLAlarmRecordExtendRequest::kForm = CFLMakeHelperForm(kRecordExtendFields);
const CFLPacketDescriptor CFLAlarmRecordExtendDescriptor =
    CFLDescribe<CFLAlarmRecordExtendRequest, CFLAlarmRecordExtendResponse>();
int32_t CFLAlarmRecordExtendResponse::Encode()
{
    XmlHelper xml;
    xml.SetInt64("planid", m_nPlanId);
    xml.SetInt64("extendtime", m_nExtendTime);
    xml.SetString("cameraId", CFLFieldText(m_szCameraId).c_str());
    xml.SetString("alarmCode", CFLFieldText(m_szAlarmCode).c_str());
    int32_t length = xml.Output(m_body, sizeof(m_body));
    if (length < 0)
        return -1;
    m_nBodyLength = length;
    m_nContentLength = length;
    m_nContentType = HTTP_CONTENT_TEXT_XML;
    return SerializeMessage();
}

int32_t CFLAlarmRecordExtendResponse::Decode(const char* bytes, int32_t length)
{
    int32_t result = DecodeHead(bytes, length, CFL_BODY_WHOLE);
    if (result < 0)
        return result;
    XmlHelper xml;
    std::string text(m_body, strnlen(m_body, static_cast<size_t>(m_nBodyLength)));
    xml.Parse(text.c_str());
    xml.GetString("cameraId", m_szCameraId, sizeof(m_szCameraId));
    xml.GetString("alarmCode", m_szAlarmCode, sizeof(m_szAlarmCode));
    m_nPlanId = xml.GetInt64("planid");
    m_nExtendTime = xml.GetInt64("extendtime");
    return result;
}
