// The list of the CMS module's handler groups and what they share.
#include <new>

#include "DGP/ChannelInfo.h"
#include "DGP/DGroupParser.h"
#include "Module/CMSClientMdlRows.h"
#include "Module/PacketRef.h"
#include "cfl/further/CFLGeneralJsonTransport.h"
#include "wbl/doc/Json.h"

namespace RWSdk {

// clang-format off
const CMSClientMdl::RowGroupOf CMSClientMdl::kRowGroups[] = {
    &CMSClientMdl::AlarmSchemeGroup,
    &CMSClientMdl::OptionGroup,
    &CMSClientMdl::RightsGroup,
    &CMSClientMdl::StoredDataGroup,
    &CMSClientMdl::TvWallGroup,
    &CMSClientMdl::PtzAndDoorGroup,
    &CMSClientMdl::ServerInfoGroup,
    &CMSClientMdl::JsonGroup,
    &CMSClientMdl::ServerStatusGroup,
    &CMSClientMdl::BusLineGroup,
    &CMSClientMdl::DiagnosisGroup,
    &CMSClientMdl::OrgNoticeGroup,
    &CMSClientMdl::AreaGroup,
    &CMSClientMdl::UserFileGroup,
    &CMSClientMdl::DomainGroup,
    &CMSClientMdl::CustomerGroup,
    &CMSClientMdl::NewsGroup,
    &CMSClientMdl::InterrogationGroup,
};
// clang-format on
const size_t CMSClientMdl::kRowGroupCount = sizeof kRowGroups / sizeof kRowGroups[0];

int CMSClientMdl::SendLargeAndWait(CFLMessage* packet, const char* body, int length, RWSDKMessage* msg,
                                   bool addressed)
{
    // Taken before the checks, so the packet is let go on the refusing paths too.
    PacketRef<CFLMessage> hold(packet);
    if (!packet)
        return RWSDK_RET_SENDDATA_EMPTY;
    if (!IsLogined())
        return RWSDK_RET_ALREADY_LOGOUT;
    const int seq = GetHost() ? GetHost()->NewSequence() : 1;
    FillRequestLine(packet, seq, addressed);
    int result = SendLargePacket(packet, body, length);
    // The message is parked under the number the packet carries, and only once the send has
    // worked; after a failure the caller gets the error and nothing waits.
    if (result == 0)
        PushWaitingMsg(seq, msg);
    return result;
}

int CMSClientMdl::SendJsonAndWait(const char* method, const wbl::Json::Value& params, int64_t id,
                                  RWSDKMessage* msg, bool addressed, bool withParams)
{
    auto* request = new (std::nothrow) CFLGeneralJsonTransportRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    PacketRef<CFLMessage> hold(request);
    if (!IsLogined())
        return RWSDK_RET_ALREADY_LOGOUT;
    const int seq = GetHost() ? GetHost()->NewSequence() : 1;
    wbl::Json::Value json(wbl::Json::objectValue);
    json["method"] = method;
    // An id of 0 asks for the sequence number instead: with sequence 57 the JSON carries 57, while
    // an id of 9 goes out as 9. The waiting message is filed under the sequence number in both
    // cases.
    json["id"] = static_cast<wbl::Json::Int64>(id != 0 ? id : seq);
    // Without params the key is missing altogether, which is not the same as a null value.
    if (withParams)
        json["params"] = params;
    request->m_jsonValue = json;
    FillRequestLine(request, seq, addressed);
    wbl::Json::StreamWriterBuilder compact;
    // An empty indentation makes the writer put the JSON on one line, which keeps the body short.
    compact["indentation"] = "";
    const std::string text = wbl::Json::writeString(compact, json);
    int result = SendLargePacket(request, text.c_str(), static_cast<int>(text.size()));
    if (result == 0)
        PushWaitingMsg(seq, msg);
    return result;
}

int CMSClientMdl::ChannelOf(const char* channelId, std::string& device, int& channelNo, std::string* sn)
{
    const int kMainParser = 2;
    DGP::DGroupParser* parser = GetHost() ? GetHost()->GetGroupParser(kMainParser) : nullptr;
    DGP::EncChannelInfo channel;
    // A failure leaves device, channelNo and sn untouched, so callers must test the result before
    // using them.
    if (!channelId || !parser || parser->GetChannelInfo(channelId, channel) != 0)
        return RWSDK_RET_UNKNOW_CHANNEL;
    device = channel.m_strDevCode;
    channelNo = DGP::GetChnlIdField(channelId, 1);
    if (sn)
        *sn = channel.m_strSN;
    return 0;
}

void CMSClientMdl::BodyOf(CFLMessage* packet, const char* body, const char** text, int32_t* length)
{
    HTTPCommon& http = packet->Http();
    *text = body ? body : http.m_body;
    *length = body ? http.m_nContentLength : http.m_nBodyLength;
    // The length is 0 whenever there is no text, so testing for a length above 0 is enough before
    // reading. The text itself can still be null.
    if (!*text || *length < 0)
        *length = 0;
}

// Serves answers whose arrival is the whole message: the waiting request gets 0 and the packet is
// not read.
int CMSClientMdl::OnNoFieldsResponse(CFLMessage*, RWSDKMessage* waiting, const char*)
{
    ReturnMsg(waiting, 0);
    return 0;
}

}  // namespace RWSdk
