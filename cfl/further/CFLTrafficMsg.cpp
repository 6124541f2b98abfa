#include "cfl/further/CFLTrafficMsg.h"

#include "AX_API/AX_ParseResult.h"

namespace {

using TrafficMsg = CFLTrafficMsgRequest;

const CFLUrlField kTrafficMsgFields[] = {
    CFL_URL_FIELD(TrafficMsg, "type", m_nType),
    CFL_URL_FIELD(TrafficMsg, "count", m_nDataLen),
    CFL_URL_CUSTOM("data", CFLHeapUrlBody::WriteData<TrafficMsg>, CFLHeapUrlBody::ReadData<TrafficMsg>,
                   CFL_URL_WHOLE),
};

}  // namespace

const CFLUrlForm CFLTrafficMsgRequest::kBodyForm = CFLMakeUrlForm(kTrafficMsgFields, 128, 128);

int32_t CFLTrafficMsgRequest::Decode(const char* bytes, int32_t length)
{
    if (!bytes)
        return AX_PARSE_ERROR;
    // A complete head that does not parse is an error, not a wait: waiting
    // for more bytes would stall the stream behind it.
    int32_t result = Http().ParseMessage(bytes, length);
    if (result == AX_PARSE_HEAD_INCOMPLETE)
        return AX_PARSE_INCOMPLETE;
    if (result < 0)
        return AX_PARSE_ERROR;
    return DecodeHead(bytes, length, CFL_BODY_WAIT_SMALL);
}

const CFLPacketDescriptor CFLTrafficMsgDescriptor =
    CFLDescribe<CFLTrafficMsgRequest, CFLTrafficMsgResponse>();
