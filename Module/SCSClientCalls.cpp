// The calls of the SCS module: placing, ending and accepting calls, the
// SCS's hang-ups, and the media lines of their session descriptions.
#include <cstdio>
#include <cstring>
#include <new>

#include "Module/CSIPRequest.h"
#include "Module/CSIPResponse.h"
#include "Module/SCSClientMdl.h"
#include "Module/ScsSdp.h"
#include "Src/RWSDKDefine.h"
#include "Src/RWSDKLog.h"
#include "Src/msg/CallMsg.h"

namespace RWSdk {

// Success here means only that the INVITE went out. The call itself is settled later, when
// DealWithSipPacket finds this message by its sequence number and passes it to OnStartCallAnswer,
// or returns it with an error.
int SCSClientMdl::HandleStartCall(RWSDKMessage* msg)
{
    auto* call = msg->Payload<StartCallMsg>();
    if (!call)
        return RWSDK_RET_MSG_EMPTY;
    if (!m_bConnected.load()) {
        RWSDK_LOG(RWSDK_LOG_INFO, "HandleStartCall failed, Scs is disconnected!");
        return RWSDK_RET_ALREADY_LOGOUT;
    }
    // The offer states nothing but the call type; codec, channels and media address are read from
    // the body of the answer.
    const std::string body =
        std::string("v=0\r\n") + (call->m_nCallType == RWSDK_CALL_GROUP ? "a=CallType: GroupCall\r\n"
                                                                        : "a=CallType: IndividualCall\r\n");
    wbl::DRefPtr<CSIPRequest> p(new CSIPRequest(static_cast<int>(body.size())));
    p->m_nMethod = SIP_METHOD_INVITE;
    p->SetBody(body.c_str());
    CSIPPacket::CopyText(p->m_szContentType, "application/sdp");
    p->m_nSequence = call->m_nSequence;
    Address(p.get());
    CSIPPacket::CopyText(p->m_szToUser, call->m_szGroupId);
    CSIPPacket::CopyText(p->m_szToHost, ScsHostPort().c_str());
    m_pSip->Send(p.get());
    // The key must equal the p->m_nSequence sent above, because the answer is matched by that
    // number alone.
    PushWaitingMsg(call->m_nSequence, msg);
    return 0;
}

// Stop, accept and hang-up acknowledgement arrive as notifications: nobody
// waits for their answer, so they are not kept once handed to the agent.
int SCSClientMdl::HandleStopCall(RWSDKMessage* msg)
{
    auto* stop = msg->Payload<StopCallMsg>();
    if (!stop)
        return RWSDK_RET_MSG_EMPTY;
    if (!m_bConnected.load()) {
        RWSDK_LOG(RWSDK_LOG_INFO, "HandleStopCall failed, SCSClientMdl is not logined !");
        return RWSDK_RET_ALREADY_LOGIN;
    }
    wbl::DRefPtr<CSIPRequest> p(new CSIPRequest);
    p->m_nMethod = SIP_METHOD_BYE;
    // The number is new because no waiting message belongs to it; DealWithSipPacket drops an
    // answer whose sequence number nobody waits under.
    p->m_nSequence = GetHost() ? GetHost()->NewSequence() : 0;
    // In a stop message m_nTransId carries the packet's m_nCid, because OnStartCallAnswer stored
    // it there. Accept and hang-up messages carry it in m_nCallId and use m_nTransId for m_nTid,
    // so the mappings are not interchangeable.
    p->m_nCid = stop->m_nTransId;
    p->m_nDid = stop->m_nDialogId;
    Address(p.get());
    CSIPPacket::CopyText(p->m_szToUser, stop->m_szGroupId);
    CSIPPacket::CopyText(p->m_szToHost, ScsHostPort().c_str());
    m_pSip->Send(p.get());
    return 0;
}

int SCSClientMdl::HandleInviteCall(RWSDKMessage* msg)
{
    auto* invite = msg->Payload<InviteCallMsg>();
    if (!invite)
        return RWSDK_RET_MSG_EMPTY;
    if (!m_bConnected.load()) {
        RWSDK_LOG(RWSDK_LOG_INFO, "HandleInviteCall failed, SCSClientMdl is not logined !");
        return RWSDK_RET_ALREADY_LOGIN;
    }
    // This answers an INVITE that the SCS sent, so it is a response, and its sequence number comes
    // from the message instead of from NewSequence. The three ids match the fields that
    // OnIncomingInvite filled in its notice.
    wbl::DRefPtr<CSIPResponse> p(new CSIPResponse);
    p->m_nMethod = SIP_METHOD_INVITE;
    p->m_bSuccess = true;
    p->m_nSequence = invite->m_nSequence;
    p->m_nCid = invite->m_nCallId;
    p->m_nDid = invite->m_nDialogId;
    p->m_nTid = invite->m_nTransId;
    Address(p.get());
    CSIPPacket::CopyText(p->m_szToUser, invite->m_szAnswerParty);
    CSIPPacket::CopyText(p->m_szToHost, ScsHostPort().c_str());
    m_pSip->Send(p.get());
    return 0;
}

// Acknowledges a hang-up such as OnIncomingBye reports. This class keeps no list of running calls,
// so every id in the response has to come from the message.
int SCSClientMdl::HandleByeCall(RWSDKMessage* msg)
{
    auto* bye = msg->Payload<ByeCallMsg>();
    if (!bye)
        return RWSDK_RET_MSG_EMPTY;
    if (!m_bConnected.load()) {
        RWSDK_LOG(RWSDK_LOG_INFO, "SCSClientMdl is not logined !");
        return RWSDK_RET_ALREADY_LOGIN;
    }
    wbl::DRefPtr<CSIPResponse> p(new CSIPResponse);
    p->m_nMethod = SIP_METHOD_CALL_INFO;
    p->m_bSuccess = true;
    p->m_nSequence = bye->m_nSequence;
    p->m_nTid = bye->m_nTransId;
    p->m_nCid = bye->m_nCallId;
    p->m_nDid = bye->m_nDialogId;
    m_pSip->Send(p.get());
    return 0;
}

// Completes a waiting start-call message from the SCS's answer. An answer without a body still
// completes it with result 0 and leaves the media fields as they were.
void SCSClientMdl::OnStartCallAnswer(RWSDKMessage* msg, CSIPPacket* packet)
{
    auto* call = msg->Payload<StartCallMsg>();
    if (!call)
        return;
    if (packet->GetBody() && packet->m_nBodySize > 0) {
        const std::string body(packet->GetBody(), static_cast<size_t>(packet->m_nBodySize));
        // The three slots receive codec code, bits per sample and sample rate, in that order.
        ScsSdp::ReadRtpmap(body, call->m_nUnnamed[0], call->m_nUnnamed[1], call->m_nUnnamed[2]);
        ScsSdp::ReadChannel(body, "a=SendChannel: ", call->m_strSendChannel, call->m_strRemoteAddr,
                            call->m_nRemotePort);
        // With type 0 each direction has its own channel line, and address and port end up as
        // those of the receive line if it is present. Other types use one channel both ways.
        if (call->m_nCallType == 0)
            ScsSdp::ReadChannel(body, "a=ReceiveChannel: ", call->m_strReceiveChannel, call->m_strRemoteAddr,
                                call->m_nRemotePort);
        else
            call->m_strReceiveChannel = call->m_strSendChannel;
    }
    // HandleStopCall needs these two values to name the call in its BYE, where m_nTransId is
    // written back to m_nCid.
    call->m_nTransId = packet->m_nCid;
    call->m_nDialogId = packet->m_nDid;
    ReturnMsg(msg, 0);
}

// Turns an INVITE from the SCS into a notice for the callback queue; nothing is answered until
// HandleInviteCall runs. Without a body the notice still goes out, as a group call with zero
// numbers and empty strings.
void SCSClientMdl::OnIncomingInvite(CSIPPacket* packet)
{
    wbl::DRefPtr<RWSDKMessage> msg(new (std::nothrow) RWSDKMessage(RWSDK_CMD_CALL_INVITE_NOTIFY));
    auto* notice = msg ? msg->Payload<CallInviteNotifyMsg>() : nullptr;
    if (!notice)
        return;
    int codec = 0, bits = 0, rate = 0, port = 0;
    std::string address, receive, send, party, session;
    bool group = true;
    if (packet->GetBody() && packet->m_nBodySize > 0) {
        const std::string body(packet->GetBody(), static_cast<size_t>(packet->m_nBodySize));
        ScsSdp::ReadRtpmap(body, codec, bits, rate);
        ScsSdp::ReadChannel(body, "a=ReceiveChannel: ", receive, address, port);
        // Only the exact text "SingleCall" makes it an individual call; a missing or different
        // "s=" line leaves it a group call.
        if (ScsSdp::ReadLine(body, "s=", session)) {
            if (session == "SingleCall")
                group = false;
        }
        if (!group) {
            ScsSdp::ReadChannel(body, "a=SendChannel: ", send, address, port);
        } else {
            send = receive;
        }
        ScsSdp::ReadLine(body, "a=TransmitParty: ", party);
    }
    notice->m_nRtpmap[0] = codec;
    notice->m_nRtpmap[1] = bits;
    notice->m_nRtpmap[2] = rate;
    // This field carries the media address, not the "s=" text, which serves only to set
    // m_nGroupCall.
    notice->m_strSessionName = address;
    notice->m_nUnnamed = port;
    notice->m_nGroupCall = group ? 1 : 0;
    // The caller is taken from the From user for a group call but from the To user for an
    // individual one.
    notice->m_strCaller = group ? packet->m_szFromUser : packet->m_szToUser;
    notice->m_strTransmitParty = party;
    notice->m_strSendChannel = send;
    notice->m_strReceiveChannel = receive;
    notice->m_nCallId = packet->m_nCid;
    notice->m_nDialogId = packet->m_nDid;
    notice->m_nTransId = packet->m_nTid;
    Notify(msg.get());
}

// Hang-ups share the JSON notice used for SCS messages and status changes, so a receiver tells
// them apart by "method".
void SCSClientMdl::OnIncomingBye(CSIPPacket* packet)
{
    wbl::DRefPtr<RWSDKMessage> msg(new (std::nothrow) RWSDKMessage(RWSDK_CMD_SCS_MESSAGE_NOTIFY));
    auto* notice = msg ? msg->Payload<SCSMessageNotifyMsg>() : nullptr;
    if (!notice)
        return;
    notice->m_value["method"] = "Scs.NotifyBye";
    notice->m_value["params"]["CallerID"] = packet->m_szFromUser;
    notice->m_value["params"]["GroupID"] = packet->m_szToUser;
    notice->m_value["params"]["TransID"] = packet->m_nTid;
    Notify(msg.get());
}

}  // namespace RWSdk
