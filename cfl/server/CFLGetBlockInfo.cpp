#include "cfl/server/CFLGetBlockInfo.h"

namespace {

const CFLUrlField kGetBlockInfoFields[] = {
    CFL_URL_FIELD(CFLGetBlockInfoRequest, "streamid", m_nStreamId),
    CFL_URL_FIELD(CFLGetBlockInfoRequest, "begintime", m_nBeginTime),
    CFL_URL_FIELD(CFLGetBlockInfoRequest, "endtime", m_nEndTime),
    CFL_URL_FIELD(CFLGetBlockInfoRequest, "diskid", m_szDiskId),
};

}  // namespace

const CFLUrlForm CFLGetBlockInfoRequest::kForm = CFLServerForm(kGetBlockInfoFields, 128, 128);

int32_t CFLGetBlockInfoResponse::Encode()
{
    m_nContentType = HTTP_CONTENT_TEXT_XML;
    return CFLFramedResponse::Encode();
}

int32_t CFLGetBlockInfoResponse::BuildBody()
{
    return Build([this](CXmlDocument& document) {
        document.AddNode("BLOCK");
        CFLWriteRecordList(document, "List", m_blockList, CFLBlockRecord::kAttrs);
        document.LeaveNode();
    });
}

int32_t CFLGetBlockInfoResponse::ParseBody(const char* text, int32_t length)
{
    return Parse(text, length, [this](CXmlDocument& document) {
        document.EnterNode("BLOCK");
        CFLReadRecordList(document, "List", m_blockList, CFLBlockRecord::kAttrs);
        document.LeaveNode();
    });
}

const CFLPacketDescriptor CFLGetBlockInfoDescriptor =
    CFLDescribe<CFLGetBlockInfoRequest, CFLGetBlockInfoResponse>();
