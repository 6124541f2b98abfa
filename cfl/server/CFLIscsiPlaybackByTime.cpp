#include "cfl/server/CFLIscsiPlaybackByTime.h"

#include <cstring>
#include <string>

#include "wbl/str/DStr.h"

namespace {

const CFLXmlField kIscsiPlaybackAnswer[] = {
    CFL_XML_FIELD(CFLIscsiPlaybackByTimeResponse, "session", m_nSessionValue),
    CFL_XML_FIELD(CFLIscsiPlaybackByTimeResponse, "prot", m_nProt),
    CFL_XML_FIELD(CFLIscsiPlaybackByTimeResponse, "url", m_szUrl),
    CFL_XML_FIELD(CFLIscsiPlaybackByTimeResponse, "token", m_nToken),
};

const CFLXmlField kIscsiPlaybackAnswerLookup[] = {
    CFL_XML_FIELD_F(CFLIscsiPlaybackByTimeResponse, "token", m_nToken, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLIscsiPlaybackByTimeResponse, "url", m_szUrl, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLIscsiPlaybackByTimeResponse, "prot", m_nProt, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLIscsiPlaybackByTimeResponse, "session", m_nSessionValue, CFL_XML_REQUIRED),
};

// The camera id is read into 32 bytes.
constexpr size_t kCameraIdRead = 32;

}  // namespace

const CFLXmlForm CFLIscsiPlaybackByTimeResponse::kForm = CFLMakeXmlForm(kIscsiPlaybackAnswer);
const CFLXmlForm CFLIscsiPlaybackByTimeResponse::kReadForm = CFLMakeXmlForm(kIscsiPlaybackAnswerLookup);

int32_t CFLIscsiPlaybackByTimeRequest::BuildBody()
{
    int32_t result = Build([this](CXmlDocument& document) {
        document.AddNode("xml");
        document.AddNode("other");
        document.SetAttrUInt("id", m_nIdValue);
        document.SetAttr("cameraid",
                         std::string(m_szCameraId, strnlen(m_szCameraId, sizeof(m_szCameraId))).c_str());
        document.SetAttrUInt("begintime", m_nBeginTime);
        document.SetAttrUInt("endtime", m_nEndTime);
        document.SetAttrUInt("streamtype", m_nStreamType);
        document.SetAttr("diskid", std::string(m_szDiskId, strnlen(m_szDiskId, sizeof(m_szDiskId))).c_str());
        document.SetAttrUInt("size", m_nSize);
        document.LeaveNode();
        document.AddNode("BLOCK");
        CFLWriteRecordList(document, "List", m_list, IscsiBlockEntry::kAttrs);
        document.LeaveNode();
        document.LeaveNode();
    });
    if (result == 0)
        m_nContentType = HTTP_CONTENT_OCTET_STREAM;
    return result;
}

int32_t CFLIscsiPlaybackByTimeRequest::ParseBody(const char* text, int32_t length)
{
    return Parse(text, length, [this](CXmlDocument& document) {
        document.EnterNode("xml");
        if (document.HasNode("other")) {
            document.EnterNode("other");
            m_nIdValue = document.GetAttrUInt("id");
            wbl::DStr::strcpy_x(m_szCameraId, kCameraIdRead, document.GetAttr("cameraid").c_str());
            m_nBeginTime = document.GetAttrUInt("begintime");
            m_nEndTime = document.GetAttrUInt("endtime");
            m_nStreamType = static_cast<uint16_t>(document.GetAttrUInt("streamtype"));
            wbl::DStr::strcpy_x(m_szDiskId, sizeof(m_szDiskId), document.GetAttr("diskid").c_str());
            m_nSize = document.GetAttrUInt("size");
            document.LeaveNode();
        }
        if (document.HasNode("BLOCK")) {
            document.EnterNode("BLOCK");
            CFLReadRecordList(document, "List", m_list, IscsiBlockEntry::kAttrs);
            document.LeaveNode();
        }
        document.LeaveNode();
    });
}

const CFLPacketDescriptor CFLIscsiPlaybackByTimeDescriptor =
    CFLDescribe<CFLIscsiPlaybackByTimeRequest, CFLIscsiPlaybackByTimeResponse>();
