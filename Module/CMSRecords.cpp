// The CMS module's record requests.
#include <new>

#include "Module/CMSClientMdl.h"
#include "Src/RWSDKTime.h"
#include "Src/msg/PlaybackQueryMsg.h"
#include "cfl/client/CFLCUGetRecordStatus.h"
#include "client/data/DGP/ChannelInfo.h"
#include "client/data/DGP/DGroupParser.h"
#include "wbl/str/DStr.h"

namespace RWSdk {

namespace {
// The main organisation parser of the entity.
const int kMainParser = 2;
}  // namespace

int CMSClientMdl::HandleQueryDateHasRecord(RWSDKMessage* msg)
{
    auto* query = msg->Payload<QueryDateHasRecordMsg>();
    if (!query)
        return RWSDK_RET_MSG_EMPTY;
    query->m_szCameraId[sizeof query->m_szCameraId - 1] = '\0';
    DGP::DGroupParser* parser = GetHost() ? GetHost()->GetGroupParser(kMainParser) : nullptr;
    DGP::EncChannelInfo channel;
    if (!parser || parser->GetChannelInfo(query->m_szCameraId, channel) != 0)
        return RWSDK_RET_UNKNOW_CHANNEL;
    const int channelNo = DGP::GetChnlIdField(query->m_szCameraId, 1);
    struct tm month {};
    const int64_t seconds = query->m_nBeginTime;
    if (channelNo < 0 || RWSDKTime::LocalTime(&seconds, &month) != 0)
        return RWSDK_RET_UNKNOW_CHANNEL;
    CFLCUGetRecordStatusRequest* request = new (std::nothrow) CFLCUGetRecordStatusRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    wbl::DStr::strcpy_x(request->m_szId, sizeof request->m_szId, channel.m_strDevCode.c_str());
    request->m_nChannelNo = static_cast<uint32_t>(channelNo);
    request->m_nType = query->m_nSource == 2 ? 2 : 1;
    request->SetMonth(month.tm_year + 1900, month.tm_mon + 1);
    return SendAndWait(request, msg);
}

int CMSClientMdl::OnRecordStatusResponse(CFLMessage* packet, RWSDKMessage* waiting, const char*)
{
    auto* query = waiting->Payload<QueryDateHasRecordMsg>();
    auto* answer = dynamic_cast<CFLCUGetRecordStatusResponse*>(packet);
    if (!query || !answer) {
        ReturnMsg(waiting, RWSDK_RET_DECODE_PDU_FAILED);
        return 0;
    }
    wbl::DStr::strcpy_x(query->m_szResult, sizeof query->m_szResult, answer->m_szDay);
    ReturnMsg(waiting, 0);
    return 0;
}

}  // namespace RWSdk
