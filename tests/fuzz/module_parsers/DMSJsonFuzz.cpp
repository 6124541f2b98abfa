// Any text as the body of a JSON answer from a DMS, handled by the DMS module
// as it handles a received one, for each kind of request that waits on it:
// combined screens, record plans, the commands without an answer, and the
// general JSON channel. With bit 6 of the first byte the text is instead what
// a request to the DMS is made of (a record plan, a device id, a JSON request
// of the SDK's user), built and sent by a session that has no connection.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "FuzzHost.h"
#include "Module/DMSClientMdl.h"
#include "Module/DMSClientSession.h"
#include "Module/PacketRef.h"
#include "Src/RWSDKMessage.h"
#include "Src/RWSDKMsgType.h"
#include "Src/msg/ExtraMDeviceMsg.h"
#include "Src/msg/GeneralJsonTransportMsg.h"
#include "Src/msg/GetServerListMsg.h"
#include "Src/msg/NetSessionOnPduMsg.h"
#include "Src/msg/PrisonDeviceMsg.h"
#include "Src/msg/PtzMsg.h"
#include "cfl/further/CFLDMSGeneralJson.h"
#include "cfl/further/CFLGeneralJsonTransport.h"

namespace {

// Reaches the module's handling of what its sessions received.
class ReceivingDms : public RWSdk::DMSClientMdl {
public:
    explicit ReceivingDms(RWSdk::IRWSDKHost* host) : DMSClientMdl(host, nullptr, 1) {}
    using DMSClientMdl::DealWithOneMsg;
    using DMSClientMdl::DealWithSendJson;
};

const int32_t kWaitingTypes[] = {RWSdk::RWSDK_CMD_GET_COMBINED_SCREEN, RWSdk::RWSDK_CMD_DEV_RECORD_TIME_RANGE,
                                 RWSdk::RWSDK_CMD_VOICE_IMPEL};
constexpr uint32_t kSequence = 55;
// The configuration kind of a record plan written over the DMS's JSON commands.
constexpr int32_t kRecordPlanKind = 1053;

const int32_t kRequestTypes[] = {RWSdk::RWSDK_CMD_SAVE_DEV_ALL_CONFIG_INFO,
                                 RWSdk::RWSDK_CMD_DEV_RECORD_TIME_RANGE,
                                 RWSdk::RWSDK_CMD_SET_COMBINED_SCREEN,
                                 RWSdk::RWSDK_CMD_GET_COMBINED_SCREEN,
                                 RWSdk::RWSDK_CMD_VOICE_IMPEL,
                                 RWSdk::RWSDK_CMD_DVD_CONTROL,
                                 RWSdk::RWSDK_CMD_FISH_EYE_SET_INFO,
                                 RWSdk::RWSDK_CMD_FISH_EYE_CONTROL,
                                 RWSdk::RWSDK_CMD_GENERAL_JSON_TRANSPORT};

// The bytes in a fixed field, as many as fit, unterminated when they fill it.
template <size_t N>
void Fill(char (&field)[N], const uint8_t* data, size_t size)
{
    std::memcpy(field, data, size < N ? size : N);
}

int32_t Int(const uint8_t* data, size_t size)
{
    int32_t value = 0;
    std::memcpy(&value, data, size < sizeof value ? size : sizeof value);
    return value;
}

void SendRequest(ReceivingDms* module, RWSdk::DMSClientSession* session, uint8_t mode, const uint8_t* data,
                 size_t size)
{
    const int32_t type = kRequestTypes[(mode >> 2) % (sizeof kRequestTypes / sizeof kRequestTypes[0])];
    wbl::DRefPtr<RWSdk::RWSDKMessage> msg(new RWSdk::RWSDKMessage(type));
    RWSdk::RWSDKCBMessage* payload = msg->GetPayload();
    if (!payload)
        __builtin_trap();
    if (auto* all = msg->Payload<RWSdk::SaveDevAllConfigInfoMsg>()) {
        all->m_nConfigType = kRecordPlanKind;
        all->m_strDeviceId = std::string(reinterpret_cast<const char*>(data), size < 64 ? size : 64).c_str();
        Fill(all->m_szConfig, data, size);
    } else if (auto* plan = msg->Payload<RWSdk::DevRecordTimeRangeMsg>()) {
        Fill(plan->m_szDeviceId, data, size);
        plan->m_nValue = Int(data, size);
    } else if (auto* screen = msg->Payload<RWSdk::CombinedScreenMsg>()) {
        Fill(screen->m_szDeviceId, data, size);
        screen->m_szDeviceId[sizeof screen->m_szDeviceId - 1] = '\0';
        screen->m_nChannel = Int(data, size);
        for (size_t i = 0; i + 4 <= size && i < 4096; i += 4)
            screen->m_details.push_back(Int(data + i, 4));
    } else if (auto* prison = msg->Payload<RWSdk::PrisonBaseMsg>()) {
        Fill(prison->m_szDeviceId, data, size);
        prison->m_szDeviceId[sizeof prison->m_szDeviceId - 1] = '\0';
    } else if (auto* server = dynamic_cast<RWSdk::ServerBaseMsg*>(payload)) {
        Fill(server->m_szChannelId, data, size);
        server->m_szChannelId[sizeof server->m_szChannelId - 1] = '\0';
        if (mode & 0x80) {
            Fill(server->m_szDeviceId, data, size);
            server->m_szDeviceId[sizeof server->m_szDeviceId - 1] = '\0';
        }
    }
    if (type != RWSdk::RWSDK_CMD_GENERAL_JSON_TRANSPORT) {
        session->HandleRequest(msg.get());
        return;
    }
    // The SDK user's request, as its JSON text read.
    auto* json = msg->Payload<RWSdk::GeneralJsonTransportMsg>();
    wbl::Json::CharReaderBuilder builder;
    std::unique_ptr<wbl::Json::CharReader> reader(builder.newCharReader());
    const char* text = reinterpret_cast<const char*>(data);
    if (!reader->parse(text, text + size, &json->m_request, nullptr))
        return;
    json->m_nTransportType = (mode & 0x80) ? RWSdk::RWSDK_JSON_ANSWER : 0;
    json->m_nSequence = static_cast<int32_t>(kSequence);
    session->SendJsonTransport(json);
    module->DealWithSendJson(msg.get());
}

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
    if (mode & 0x40) {
        static RWSdk::DMSClientSession* session = new RWSdk::DMSClientSession(
            &host, module, std::vector<RWSdk::ServerAddress>(), "dms", 1, nullptr);
        SendRequest(module, session, mode, data, size);
        return 0;
    }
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
