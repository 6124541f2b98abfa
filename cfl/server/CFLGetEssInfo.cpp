#include "cfl/server/CFLGetEssInfo.h"

#include "wbl/str/DStr.h"

CFLGetEssInfoResponse::~CFLGetEssInfoResponse()
{
    CFLWipeEssRecords(m_essList);
    WipeText();
    wbl::DStr::wipe(m_body, sizeof(m_body));
    wbl::DStr::wipe(m_szOutput, sizeof(m_szOutput));
}

int32_t CFLGetEssInfoResponse::Encode()
{
    m_nContentType = HTTP_CONTENT_TEXT_XML;
    return CFLFramedResponse::Encode();
}

int32_t CFLGetEssInfoResponse::BuildBody()
{
    return Build([this](CXmlDocument& document) {
        document.AddNode("ESS");
        CFLWriteRecordList(document, "ESSList", m_essList, CFLEssRecord::kAttrs);
        document.LeaveNode();
    });
}

int32_t CFLGetEssInfoResponse::ParseBody(const char* text, int32_t length)
{
    return Parse(text, length, [this](CXmlDocument& document) {
        document.EnterNode("ESS");
        CFLReadRecordList(document, "ESSList", m_essList, CFLEssRecord::kAttrs);
        document.LeaveNode();
    });
}

const CFLPacketDescriptor CFLGetEssInfoDescriptor =
    CFLDescribe<CFLGetEssInfoRequest, CFLGetEssInfoResponse>();
