#include "cfl/client/CFLCUQueryAlarmCount.h"

#include <cstring>

#include "AX_API/AX_Log.h"
#include "cfl/CXmlDocument.h"

namespace {

const CFLUrlField kCountFields[] = {
    CFL_URL_FIELD(CFLCUQueryAlarmCountRequest, "userId", m_nUserId),
    CFL_URL_FIELD(CFLCUQueryAlarmCountRequest, "devid", m_szDevId),
    CFL_URL_FIELD(CFLCUQueryAlarmCountRequest, "channelno", m_nChannelNo),
    CFL_URL_FIELD(CFLCUQueryAlarmCountRequest, "startTime", m_nStartTime),
    CFL_URL_FIELD(CFLCUQueryAlarmCountRequest, "endtime", m_nEndTime),
    CFL_URL_FIELD(CFLCUQueryAlarmCountRequest, "alarmLevel", m_nAlarmLevel),
    CFL_URL_FIELD(CFLCUQueryAlarmCountRequest, "source", m_nSource),
    CFL_URL_FIELD(CFLCUQueryAlarmCountRequest, "devtype", m_nDevType),
    CFL_URL_FIELD(CFLCUQueryAlarmCountRequest, "alarmtype", m_nAlarmType),
    CFL_URL_FIELD(CFLCUQueryAlarmCountRequest, "type", m_nType),
    CFL_URL_FIELD(CFLCUQueryAlarmCountRequest, "planname", m_szPlanName),
};

}  // namespace

const CFLUrlForm CFLCUQueryAlarmCountRequest::kForm =
    CFLMakeUrlForm(kCountFields, 1088, 1024, CFL_FORM_AMP_AFTER_LAST);

int32_t CFLCUQueryAlarmCountResponse::Encode()
{
    std::string text;
    try {
        CXmlDocument doc;
        doc.NewDoc("1.0", "UTF-8", "");
        doc.AddNode("result");
        doc.SetAttrInt("count", m_nCount);
        for (const std::string& plan : m_plans) {
            doc.AddNode("plan");
            doc.SetAttr("name", plan.c_str());
            doc.LeaveNode();
        }
        doc.LeaveNode();
        doc.SaveString(text);
    } catch (const std::string& error) {
        AX_WriteLog(__FILE__, __LINE__, AX_LOG_ERR, "CFLCUQueryAlarmCountResponse::Encode(): %s",
                    error.c_str());
        return -1;
    }
    if (text.size() >= static_cast<size_t>(HTTPCommon::kBodySize))
        return -1;
    memcpy(m_body, text.c_str(), text.size() + 1);
    m_nBodyLength = static_cast<int32_t>(text.size());
    m_nContentType = HTTP_CONTENT_TEXT_XML;
    m_nContentLength = static_cast<int32_t>(text.size());
    return SerializeMessage();
}

int32_t CFLCUQueryAlarmCountResponse::Decode(const char* bytes, int32_t length)
{
    int32_t result = DecodeHead(bytes, length, CFL_BODY_WHOLE);
    if (result < 0)
        return result;
    std::string text(m_body, strnlen(m_body, static_cast<size_t>(m_nBodyLength)));
    try {
        CXmlDocument doc;
        doc.LoadString(text.c_str());
        doc.EnterNode("result");
        m_nCount = doc.GetAttrInt("count");
        if (doc.HasNode("plan")) {
            doc.EnterNode("plan");
            do {
                m_plans.push_back(doc.GetAttr("name"));
            } while (doc.NextNode("plan"));
        }
    } catch (const std::string& error) {
        AX_WriteLog(__FILE__, __LINE__, AX_LOG_ERR, "CFLCUQueryAlarmCountResponse::Decode(): %s",
                    error.c_str());
        return -1;
    }
    return result;
}

const CFLPacketDescriptor CFLCUQueryAlarmCountDescriptor =
    CFLDescribe<CFLCUQueryAlarmCountRequest, CFLCUQueryAlarmCountResponse>();
