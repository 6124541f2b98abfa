// The CMS module's file downloads ("cuGetFile"), the organisation
// information records and the first record of a channel.
#include <cstring>
#include <new>
#include <string>

#include "Module/CMSClientMdl.h"
#include "Module/CMSGroupRecords.h"
#include "Src/RWSDKLog.h"
#include "Src/msg/GeneralOrgMsg.h"
#include "Src/msg/PlaybackQueryMsg.h"
#include "cfl/CFLMessage.h"
#include "cfl/client/CFLCUGetFile.h"
#include "cfl/further/CFLCUQueryInformation.h"
#include "cfl/further/CFLOption.h"
#include "wbl/str/DStr.h"

namespace RWSdk {

namespace {
const char* AnswerBytes(CFLMessage* packet, const char* body, int32_t* length)
{
    HTTPCommon& http = packet->Http();
    *length = body ? http.m_nContentLength : http.m_nBodyLength;
    return body ? body : http.m_body;
}
}  // namespace

int CMSClientMdl::HandleUserOrgInfo(RWSDKMessage* msg)
{
    if (!msg->Payload<UserOrgInfoMsg>())
        return RWSDK_RET_MSG_EMPTY;
    auto* request = new (std::nothrow) CFLCUGetFileRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    request->m_nUserId = 0;
    request->m_nType = 101;
    request->m_nCompressType = 0;
    return SendAndWait(request, msg);
}

int CMSClientMdl::OnQueryInformationResponse(CFLMessage* packet, RWSDKMessage* waiting, const char* body)
{
    auto* query = waiting->Payload<GetGroupByTypeMsg>();
    int32_t length = 0;
    const char* bytes = AnswerBytes(packet, body, &length);
    if (query && bytes && length > 0) {
        const uint32_t type = static_cast<uint32_t>(query->m_nType);
        const uint32_t size = CFLInformationRecordSize(type);
        const uint32_t count = CFLInformationRecordCount(type, static_cast<uint32_t>(length));
        query->m_records.clear();
        for (uint32_t i = 0; i < count; ++i) {
            const char* record = bytes + static_cast<size_t>(i) * size;
            query->m_records.push_back(size == kGroupRecordA ? CopyGroupRecordA(record)
                                                             : std::string(record, size));
        }
        query->m_nCount = static_cast<int32_t>(count);
    }
    ReturnMsg(waiting, 0);
    return 0;
}

int CMSClientMdl::HandleFirstRecord(RWSDKMessage* msg)
{
    auto* first = msg->Payload<FirstRecordMsg>();
    if (!first)
        return RWSDK_RET_MSG_EMPTY;
    auto* request = new (std::nothrow) CFLOptionRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    request->SetOptionName("ChnlFirstRecord");
    request->SetParam("ChnnalID", std::string(first->m_szChannelId,
                                              strnlen(first->m_szChannelId, sizeof first->m_szChannelId)));
    return SendAndWait(request, msg, nullptr, false);
}

int CMSClientMdl::OnOrgOptionResponse(CFLMessage* packet, RWSDKMessage* waiting, const char*)
{
    auto* option = dynamic_cast<CFLOptionResponse*>(packet);
    auto* first = waiting->Payload<FirstRecordMsg>();
    if (option && first && option->GetOptionName() == "ChnlFirstRecord")
        first->m_nFirstTime = static_cast<int64_t>(wbl::DStr::atoi(option->GetParam("BeginTime").c_str()));
    ReturnMsg(waiting, 0);
    return 0;
}

}  // namespace RWSdk
