// The list of the CMS module's handler groups and what they share.
#include <new>

#include "Module/CMSClientMdlRows.h"
#include "Module/PacketRef.h"

namespace RWSdk {

const CMSClientMdl::RowGroupOf CMSClientMdl::kRowGroups[] = {
    &CMSClientMdl::AlarmSchemeGroup,
    &CMSClientMdl::OptionGroup,
    &CMSClientMdl::RightsGroup,
    &CMSClientMdl::StoredDataGroup,
};
const size_t CMSClientMdl::kRowGroupCount = sizeof kRowGroups / sizeof kRowGroups[0];

int CMSClientMdl::SendLargeAndWait(CFLMessage* packet, const char* body, int length, RWSDKMessage* msg,
                                   bool addressed)
{
    PacketRef<CFLMessage> hold(packet);
    if (!packet)
        return RWSDK_RET_SENDDATA_EMPTY;
    if (!IsLogined())
        return RWSDK_RET_ALREADY_LOGOUT;
    const int seq = GetHost() ? GetHost()->NewSequence() : 1;
    FillRequestLine(packet, seq, addressed);
    int result = SendLargePacket(packet, body, length);
    if (result == 0)
        PushWaitingMsg(seq, msg);
    return result;
}

void CMSClientMdl::BodyOf(CFLMessage* packet, const char* body, const char** text, int32_t* length)
{
    HTTPCommon& http = packet->Http();
    *text = body ? body : http.m_body;
    *length = body ? http.m_nContentLength : http.m_nBodyLength;
    if (!*text || *length < 0)
        *length = 0;
}

int CMSClientMdl::OnNoFieldsResponse(CFLMessage*, RWSDKMessage* waiting, const char*)
{
    ReturnMsg(waiting, 0);
    return 0;
}

}  // namespace RWSdk
