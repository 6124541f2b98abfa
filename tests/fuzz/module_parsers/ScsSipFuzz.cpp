// Any body of a SIP request or answer from the call server, handled by the
// SCS module as the SIP agent hands it on: register and message answers,
// call answers with their session description, incoming calls, hang-ups and
// JSON messages. The first byte picks the method (bits 0-2), an answer (bit
// 3), a refusal (bit 4) and the request that waits (bits 5-7); the second
// the content type; the first line of the rest is the calling party, the
// remainder the body.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "FuzzHost.h"
#include "Module/CSIPRequest.h"
#include "Module/CSIPResponse.h"
#include "Module/SCSClientMdl.h"
#include "Src/RWSDKMessage.h"
#include "Src/RWSDKMsgType.h"

namespace {

class ReceivingScs : public RWSdk::SCSClientMdl {
public:
    explicit ReceivingScs(RWSdk::IRWSDKHost* host) : SCSClientMdl(host) {}
    using SCSClientMdl::DealWithOneMsg;
};

const int kMethods[] = {RWSdk::SIP_METHOD_REGISTER, RWSdk::SIP_METHOD_INVITE,    RWSdk::SIP_METHOD_BYE,
                        RWSdk::SIP_METHOD_MESSAGE,  RWSdk::SIP_METHOD_SUBSCRIBE, RWSdk::SIP_METHOD_NOTIFY,
                        RWSdk::SIP_METHOD_INFO,     RWSdk::SIP_METHOD_CANCEL};
const int32_t kWaitingTypes[] = {RWSdk::RWSDK_CMD_GENERAL_JSON_TRANSPORT,
                                 RWSdk::RWSDK_CMD_START_CALL,
                                 RWSdk::RWSDK_CMD_STOP_CALL,
                                 RWSdk::RWSDK_CMD_INVITE_CALL,
                                 RWSdk::RWSDK_CMD_BYE_CALL,
                                 RWSdk::RWSDK_CMD_SCS_LOGIN};
const char* const kContentTypes[] = {"application/json", "application/sdp", "text/plain", ""};
constexpr int kSequence = 33;
// Each handed packet leaves its notice in the module's queue, which is never
// served: a new module before the queue fills.
constexpr int kRunsPerModule = 4096;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static modulefuzz::SilentHost host;
    static std::unique_ptr<ReceivingScs> module;
    static int runs = 0;
    if (size < 2 || size > 64 * 1024)
        return 0;
    if (!module || ++runs > kRunsPerModule) {
        module.reset();
        module.reset(new ReceivingScs(&host));
        runs = 1;
    }
    const uint8_t mode = data[0];
    const char* text = reinterpret_cast<const char*>(data + 2);
    const size_t length = size - 2;
    const char* eol = static_cast<const char*>(memchr(text, '\n', length));
    const std::string party(text, eol ? static_cast<size_t>(eol - text) : 0);
    const std::string body = eol ? std::string(eol + 1, text + length) : std::string(text, length);

    wbl::DRefPtr<RWSdk::CSIPPacket> packet;
    const int capacity = static_cast<int>(body.size());
    if (mode & 8) {
        auto* answer = new RWSdk::CSIPResponse(capacity);
        answer->m_bSuccess = (mode & 16) == 0;
        answer->m_nStatus = answer->m_bSuccess ? 200 : 400 + data[1];
        packet.reset(answer);
    } else {
        packet.reset(new RWSdk::CSIPRequest(capacity));
    }
    packet->m_nMethod = kMethods[mode & 7];
    packet->SetSequence(kSequence);
    packet->SetBody(body.c_str());
    RWSdk::CSIPPacket::CopyText(packet->m_szContentType,
                                kContentTypes[data[1] % (sizeof kContentTypes / sizeof kContentTypes[0])]);
    RWSdk::CSIPPacket::CopyText(packet->m_szFromUser, party.c_str());
    RWSdk::CSIPPacket::CopyText(packet->m_szToUser, party.c_str());
    packet->m_nCid = data[1];

    wbl::DRefPtr<RWSdk::RWSDKMessage> waiting(new RWSdk::RWSDKMessage(
        kWaitingTypes[(mode >> 5) % (sizeof kWaitingTypes / sizeof kWaitingTypes[0])]));
    if (waiting->GetPayload())
        module->PushWaitingMsg(kSequence, waiting.get());
    if (module->OnSipPacket(packet.get(), nullptr) == 0) {
        wbl::DRefPtr<RWSdk::RWSDKMessage> pdu(new RWSdk::RWSDKMessage(RWSdk::RWSDK_CMD_NET_SIP_PDU));
        module->DealWithOneMsg(pdu.get());
    }
    wbl::DRefPtr<RWSdk::RWSDKMessage> left;
    module->PopWaitingMsg(kSequence, left);
    return 0;
}
