#include "cfl/further/CFLCUSetDevBurnerInfo.h"

#include <cstring>

#include "cfl/CFLBodyText.h"
#include "cfl/CXmlDocument.h"
#include "wbl/log/DPrintLog.h"

namespace {

// Enters child, reads its attribute into field and leaves it.
template <size_t N>
void ReadChildAttr(CXmlDocument& doc, const char* child, const char* attr, char (&field)[N])
{
    doc.EnterNode(child);
    CFLReadAttrText(doc, attr, field);
    doc.LeaveNode();
}

void AddChildAttr(CXmlDocument& doc, const char* child, const char* attr, const std::string& value)
{
    doc.AddNode(child);
    doc.SetAttr(attr, value.c_str());
    doc.LeaveNode();
}

uint8_t ReadFlag(CXmlDocument& doc, const char* child, const char* attr)
{
    doc.EnterNode(child);
    uint8_t flag = doc.GetAttrUInt(attr) != 0 ? 1 : 0;
    doc.LeaveNode();
    return flag;
}

}  // namespace

CFLCUSetDevBurnerInfoRequest::~CFLCUSetDevBurnerInfoRequest()
{
    explicit_bzero(m_szPassword, sizeof(m_szPassword));
    explicit_bzero(m_body, sizeof(m_body));
    explicit_bzero(m_szOutput, sizeof(m_szOutput));
    if (GetBody())
        explicit_bzero(const_cast<char*>(GetBody()), static_cast<size_t>(GetBodyLen()));
}

int32_t CFLCUSetDevBurnerInfoRequest::BuildBody()
{
    std::string text;
    try {
        CXmlDocument doc;
        doc.NewDoc("1.0", "UTF-8", nullptr);
        doc.AddNode("BurnerInfo");
        AddChildAttr(doc, "DeviceId", "deviceId", CFLFieldText(m_szDeviceId));
        AddChildAttr(doc, "CaseNo", "caseNo", CFLFieldText(m_szCaseNo));
        AddChildAttr(doc, "CaseName", "caseName", CFLFieldText(m_szCaseName));
        AddChildAttr(doc, "OfficialMan", "officialMan", CFLFieldText(m_szOfficialMan));
        AddChildAttr(doc, "Position", "position", CFLFieldText(m_szPosition));
        AddChildAttr(doc, "RelatedMan", "relatedMan", CFLFieldText(m_szRelatedMan));
        AddChildAttr(doc, "DiskNo", "diskNo", CFLFieldText(m_szDiskNo));
        AddChildAttr(doc, "CustomCase", "customCase", std::to_string(m_bCustomCase));
        doc.AddNode("CustomCases");
        doc.SetAttrUInt("count", static_cast<uint32_t>(m_cases.size()));
        for (const CFLBurnerCase& one : m_cases) {
            doc.AddNode("Case");
            doc.SetAttr("CaseTitle", CFLFieldText(one.title).c_str());
            doc.SetAttr("CaseContent", CFLFieldText(one.content).c_str());
            doc.LeaveNode();
        }
        doc.LeaveNode();
        AddChildAttr(doc, "Password", "password", CFLFieldText(m_szPassword));
        AddChildAttr(doc, "DataCheckOsdEn", "DataCheckOsdEn", std::to_string(m_bDataCheckOsdEn));
        AddChildAttr(doc, "AttachFileEn", "AttachFileEn", std::to_string(m_bAttachFileEn));
        doc.AddNode("MultiBurnerDataCheck");
        doc.SetAttrUInt("enable", m_bMultiBurnerCheck);
        doc.SetAttrUInt("speed", m_nSpeed);
        doc.LeaveNode();
        AddChildAttr(doc, "channelNum", "channelNum", std::to_string(m_nChannelNum));
        doc.SaveString(text);
    } catch (const std::string&) {
        WBL_LOG("CFL", wbl::DPrintLog::LEVEL_ERROR, "xml failed.");
        explicit_bzero(text.data(), text.size());
        return -1;
    }
    if (GetBody())
        explicit_bzero(const_cast<char*>(GetBody()), static_cast<size_t>(GetBodyLen()));
    Hold(text);
    explicit_bzero(text.data(), text.size());
    return 0;
}

int32_t CFLCUSetDevBurnerInfoRequest::ParseBody(const char* text, int32_t length)
{
    if (!text || length <= 0)
        return -1;
    std::string copy(text, strnlen(text, static_cast<size_t>(length)));
    try {
        CXmlDocument doc;
        doc.LoadString(copy.c_str());
        doc.EnterNode("BurnerInfo");
        ReadChildAttr(doc, "DeviceId", "deviceId", m_szDeviceId);
        ReadChildAttr(doc, "CaseNo", "caseNo", m_szCaseNo);
        ReadChildAttr(doc, "CaseName", "caseName", m_szCaseName);
        ReadChildAttr(doc, "OfficialMan", "officialMan", m_szOfficialMan);
        ReadChildAttr(doc, "Position", "position", m_szPosition);
        ReadChildAttr(doc, "RelatedMan", "relatedMan", m_szRelatedMan);
        ReadChildAttr(doc, "DiskNo", "diskNo", m_szDiskNo);
        m_bCustomCase = ReadFlag(doc, "CustomCase", "customCase");
        doc.EnterNode("CustomCases");
        if (static_cast<int32_t>(doc.GetAttrUInt("count")) > 0) {
            doc.EnterNode("Case");
            do {
                CFLBurnerCase one;
                CFLReadAttrText(doc, "CaseTitle", one.title);
                CFLReadAttrText(doc, "CaseContent", one.content);
                m_cases.push_back(one);
            } while (doc.NextNode("Case"));
            doc.LeaveNode();
        }
        doc.LeaveNode();
        ReadChildAttr(doc, "Password", "password", m_szPassword);
        m_bDataCheckOsdEn = ReadFlag(doc, "DataCheckOsdEn", "DataCheckOsdEn");
        m_bAttachFileEn = ReadFlag(doc, "AttachFileEn", "AttachFileEn");
        doc.EnterNode("MultiBurnerDataCheck");
        m_bMultiBurnerCheck = doc.GetAttrUInt("enable") != 0 ? 1 : 0;
        m_nSpeed = doc.GetAttrUInt("speed");
        doc.LeaveNode();
        doc.EnterNode("channelNum");
        m_nChannelNum = doc.GetAttrInt("channelNum");
        doc.LeaveNode();
    } catch (const std::string&) {
        WBL_LOG("CFL", wbl::DPrintLog::LEVEL_ERROR, "xml failed");
        explicit_bzero(copy.data(), copy.size());
        return -1;
    }
    explicit_bzero(copy.data(), copy.size());
    return 0;
}

const CFLPacketDescriptor CFLCUSetDevBurnerInfoDescriptor =
    CFLDescribe<CFLCUSetDevBurnerInfoRequest, CFLCUSetDevBurnerInfoResponse>();
