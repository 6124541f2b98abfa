// The CMS module's record tags: the query and the add, change and delete.
#include <new>

#include "Module/CMSClientMdl.h"
#include "Src/msg/PlaybackQueryMsg.h"
#include "cfl/further/CFLCUOperateRecordTag.h"
#include "cfl/further/CFLCUQueryRecordTag.h"
#include "wbl/str/DStr.h"

namespace RWSdk {

namespace {
// The SDK's record source on the wire of the tag query and of the tag operation.
uint32_t QuerySource(int source)
{
    // The numbers are rotated, not passed through: 2 goes out as 1, 3 as 2 and 1 as 3. Other
    // values go out as 0.
    switch (source) {
        case 1:
            return 3;
        case 2:
            return 1;
        case 3:
            return 2;
        default:
            return 0;
    }
}

// Differs from QuerySource for source 1, which becomes 0 here and 3 there, so the two mappings
// cannot be swapped. Sources 2 and 3 become 1 and 2 in both.
uint32_t OperateSource(int source)
{
    return source == 2 || source == 3 ? static_cast<uint32_t>(source - 1) : 0;
}

// A tag's wire source back to the SDK's.
int32_t SdkSource(int32_t wire)
{
    // Wire values other than 1 and 2, including 0 and 3, read as SDK source 1. That undoes both
    // mappings above for sources 1 to 3.
    return wire == 1 ? 2 : wire == 2 ? 3 : 1;
}
}  // namespace

// Turns the payload into a request and leaves the answer to OnQueryTagResponse, which fills the
// tags into the waiting message's payload.
int CMSClientMdl::HandleQueryTagInfo(RWSDKMessage* msg)
{
    auto* query = msg->Payload<QueryTagInfoMsg>();
    if (!query)
        return RWSDK_RET_MSG_EMPTY;
    // The arrays may arrive filled to the last byte, so a terminator is forced before they are
    // read as strings. A text that used the whole array loses its last character.
    query->m_szCameraId[sizeof query->m_szCameraId - 1] = '\0';
    query->m_szSubject[sizeof query->m_szSubject - 1] = '\0';
    CFLCUQueryRecordTagRequest* request = new (std::nothrow) CFLCUQueryRecordTagRequest;
    if (!request)
        return RWSDK_RET_UNKNOW_CHANNEL;
    wbl::DStr::strcpy_x(request->m_szCameraId, sizeof request->m_szCameraId, query->m_szCameraId);
    request->m_nBeginTime = static_cast<uint64_t>(query->m_nBeginTime);
    request->m_nEndTime = static_cast<uint64_t>(query->m_nEndTime);
    request->m_nSource = QuerySource(query->m_nSource);
    request->m_nOwner = static_cast<uint32_t>(query->m_nOwner);
    wbl::DStr::strcpy_x(request->m_szSubject, sizeof request->m_szSubject, query->m_szSubject);
    return SendAndWait(request, msg);
}

int CMSClientMdl::OnQueryTagResponse(CFLMessage* packet, RWSDKMessage* waiting, const char* body)
{
    auto* query = waiting->Payload<QueryTagInfoMsg>();
    auto* answer = dynamic_cast<CFLCUQueryRecordTagResponse*>(packet);
    if (!query || !answer) {
        // Without a payload there is nothing to fill and the message goes back with 0; a packet of
        // another class is reported as a decode failure.
        ReturnMsg(waiting, query ? RWSDK_RET_DECODE_PDU_FAILED : 0);
        return 0;
    }
    HTTPCommon& http = packet->Http();
    const char* text = body ? body : http.m_body;
    // The length must follow the same choice as the text above: content length for a given body,
    // body length for the packet's own.
    const size_t length = static_cast<size_t>(body ? http.m_nContentLength : http.m_nBodyLength);
    if (answer->ParseRecordTagXml(text, length) != 0) {
        ReturnMsg(waiting, RWSDK_RET_DECODE_PDU_FAILED);
        return 0;
    }
    // Replaces tags already in the payload and sizes the vector to the answer, so the loop can
    // write by index into cleared entries.
    query->m_tags.assign(answer->m_list.size(), TagInfo{});
    for (size_t i = 0; i < answer->m_list.size(); ++i) {
        const CFLRecordTag& from = answer->m_list[i];
        TagInfo& to = query->m_tags[i];
        to.nSource = SdkSource(from.source);
        to.nTagId = from.tagid;
        wbl::DStr::strcpy_x(to.szCameraId, sizeof to.szCameraId, from.cameraId);
        to.nTagTime = from.tagtime;
        wbl::DStr::strcpy_x(to.szSubject, sizeof to.szSubject, from.subject);
        wbl::DStr::strcpy_x(to.szContent, sizeof to.szContent, from.content);
        to.nOwner = from.ownerid;
        to.nOwnerTime = from.ownertime;
        wbl::DStr::strcpy_x(to.szPicUrl, sizeof to.szPicUrl, from.picURL);
    }
    // Taken from the filled vector, so the count and the list agree, also at 0 for an empty
    // answer.
    query->m_nCount = static_cast<int32_t>(query->m_tags.size());
    ReturnMsg(waiting, 0);
    return 0;
}

// Serves the different tag operations with one request: m_nOperation selects which, and the tag's
// fields are sent whatever the operation is.
int CMSClientMdl::HandleOperatorTagInfo(RWSDKMessage* msg)
{
    auto* op = msg->Payload<OperatorTagInfoMsg>();
    if (!op)
        return RWSDK_RET_MSG_EMPTY;
    TagInfo& tag = op->m_tag;
    // All four texts get a terminator before the copies below read them, since each copy relies on
    // finding the end of its source.
    tag.szCameraId[sizeof tag.szCameraId - 1] = '\0';
    tag.szSubject[sizeof tag.szSubject - 1] = '\0';
    tag.szContent[sizeof tag.szContent - 1] = '\0';
    tag.szPicUrl[sizeof tag.szPicUrl - 1] = '\0';
    CFLCUOperateRecordTagRequest* request = new (std::nothrow) CFLCUOperateRecordTagRequest;
    if (!request)
        return RWSDK_RET_UNKNOW_CHANNEL;
    request->m_nOperationType = static_cast<uint32_t>(op->m_nOperation);
    request->m_nId = static_cast<uint32_t>(tag.nTagId);
    wbl::DStr::strcpy_x(request->m_szCameraId, sizeof request->m_szCameraId, tag.szCameraId);
    // Uses the operation's own mapping; QuerySource would send 3 for source 1 where this sends 0.
    request->m_nSource = OperateSource(tag.nSource);
    request->m_nTime = tag.nTagTime;
    request->m_nEndTime = 0;
    wbl::DStr::strcpy_x(request->m_szSubject, sizeof request->m_szSubject, tag.szSubject);
    wbl::DStr::strcpy_x(request->m_szContent, sizeof request->m_szContent, tag.szContent);
    request->m_nOwner = static_cast<uint32_t>(tag.nOwner);
    request->m_nOwnerTime = tag.nOwnerTime;
    wbl::DStr::strcpy_x(request->m_szUrl, sizeof request->m_szUrl, tag.szPicUrl);
    return SendAndWait(request, msg);
}

int CMSClientMdl::OnOperateTagResponse(CFLMessage* packet, RWSDKMessage* waiting, const char*)
{
    auto* op = waiting->Payload<OperatorTagInfoMsg>();
    auto* answer = dynamic_cast<CFLCUOperateRecordTagResponse*>(packet);
    // The id in the answer replaces the one in the payload, so the requester reads the tag's id
    // from its own message.
    if (op && answer)
        op->m_tag.nTagId = static_cast<int32_t>(answer->m_nId);
    // Only a present payload with a packet of another class counts as a decode failure; a missing
    // payload returns 0, as in OnQueryTagResponse.
    ReturnMsg(waiting, op && !answer ? RWSDK_RET_DECODE_PDU_FAILED : 0);
    return 0;
}

}  // namespace RWSdk
