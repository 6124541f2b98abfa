// Any text as the body of a JSON answer from a DMS, handled by the DMS module
// as it handles a received one, for each kind of request that waits on it:
// combined screens, record plans, the commands without an answer, and the
// general JSON channel.
#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

#include "FuzzHost.h"
#include "Module/DMSClientMdl.h"
#include "Module/PacketRef.h"
#include "Src/RWSDKMessage.h"
#include "Src/RWSDKMsgType.h"
#include "Src/msg/NetSessionOnPduMsg.h"
#include "cfl/further/CFLDMSGeneralJson.h"
#include "cfl/further/CFLGeneralJsonTransport.h"

namespace {

// Reaches the module's handling of what its sessions received.
class ReceivingDms : public RWSdk::DMSClientMdl {
public:
    explicit ReceivingDms(RWSdk::IRWSDKHost* host) : DMSClientMdl(host, nullptr, 1) {}
    using DMSClientMdl::DealWithOneMsg;
};

const int32_t kWaitingTypes[] = {RWSdk::RWSDK_CMD_GET_COMBINED_SCREEN, RWSdk::RWSDK_CMD_DEV_RECORD_TIME_RANGE,
                                 RWSdk::RWSDK_CMD_VOICE_IMPEL};
constexpr uint32_t kSequence = 55;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    static modulefuzz::SilentHost host;
    static ReceivingDms* module = new ReceivingDms(&host);
    const uint8_t mode = data[0];
    ++data;
    --size;
    const bool general = (mode & 1) != 0;
    wbl::DRefPtr<RWSdk::RWSDKMessage> waiting(new RWSdk::RWSDKMessage(
        general ? RWSdk::RWSDK_CMD_GENERAL_JSON_TRANSPORT
                : kWaitingTypes[(mode >> 2) % (sizeof kWaitingTypes / sizeof kWaitingTypes[0])]));
    if (!waiting->GetPayload())
        __builtin_trap();
    module->PushWaitingMsg(static_cast<int>(kSequence), waiting.get());
    CFLMessageResponse* packet = general
                                     ? static_cast<CFLMessageResponse*>(new CFLGeneralJsonTransportResponse)
                                     : static_cast<CFLMessageResponse*>(new CFLDMSGeneralJsonResponse);
    RWSdk::PacketRef<CFLMessage> hold(packet);
    packet->m_nSequence = kSequence;
    packet->m_nStatusCode = (mode & 0x80) ? 500 : 200;
    HTTPCommon& http = packet->Http();
    http.m_nContentLength = static_cast<int32_t>(size);
    if (general) {
        http.SetBody(data, static_cast<int32_t>(size));
        module->HandleJsonPacket(packet);
    } else {
        wbl::DRefPtr<RWSdk::RWSDKMessage> msg(new RWSdk::RWSDKMessage(RWSdk::RWSDK_CMD_NET_SESSION_ON_PDU));
        auto* pdu = msg->Payload<RWSdk::NetSessionOnPduMsg>();
        if (!pdu)
            __builtin_trap();
        // Large bodies arrive beside the packet, small ones in its body buffer.
        if (mode & 2)
            pdu->SetBody(data, static_cast<int>(size));
        else
            http.SetBody(data, static_cast<int32_t>(size));
        pdu->SetPacket(packet);
        module->DealWithOneMsg(msg.get());
    }
    wbl::DRefPtr<RWSdk::RWSDKMessage> left;
    module->PopWaitingMsg(static_cast<int>(kSequence), left);
    return 0;
}
