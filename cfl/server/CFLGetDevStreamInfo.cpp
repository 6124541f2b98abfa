#include "cfl/server/CFLGetDevStreamInfo.h"

int32_t CFLGetDevStreamInfoResponse::Encode()
{
    m_nContentType = HTTP_CONTENT_TEXT_XML;
    return CFLFramedResponse::Encode();
}

int32_t CFLGetDevStreamInfoResponse::BuildBody()
{
    return Build([this](CXmlDocument& document) {
        document.AddNode("STREAM");
        CFLWriteRecordList(document, "List", m_streamList, CFLStreamRecord::kAttrs);
        document.LeaveNode();
    });
}

int32_t CFLGetDevStreamInfoResponse::ParseBody(const char* text, int32_t length)
{
    return Parse(text, length, [this](CXmlDocument& document) {
        document.EnterNode("STREAM");
        CFLReadRecordList(document, "List", m_streamList, CFLStreamRecord::kAttrs);
        document.LeaveNode();
    });
}

const CFLPacketDescriptor CFLGetDevStreamInfoDescriptor =
    CFLDescribe<CFLGetDevStreamInfoRequest, CFLGetDevStreamInfoResponse>();
