// Any text as the body of a JSON message from the CMS, handled by the CMS
// module as it handles a received one: a pushed method (bus lines, pictures,
// issues, locks, checks) or the answer to a waiting request.
#include <cstddef>
#include <cstdint>
#include <new>

#include "FuzzHost.h"
#include "Module/CMSClientMdl.h"
#include "Module/PacketRef.h"
#include "Src/RWSDKMessage.h"
#include "Src/RWSDKMsgType.h"
#include "cfl/further/CFLGeneralJsonTransport.h"

namespace {

const int32_t kWaitingTypes[] = {RWSdk::RWSDK_CMD_GENERAL_JSON_TRANSPORT, RWSdk::RWSDK_CMD_QUERY_REQU_FTP_PIC,
                                 RWSdk::RWSDK_CMD_DEV_CONFIG_INFO};
constexpr uint32_t kSequence = 77;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    static modulefuzz::SilentHost host;
    static RWSdk::CMSClientMdl* module = new RWSdk::CMSClientMdl(&host);
    const uint8_t mode = data[0];
    ++data;
    --size;
    CFLMessage* packet = nullptr;
    if (mode & 1) {
        packet = new (std::nothrow) CFLGeneralJsonTransportResponse;
        wbl::DRefPtr<RWSdk::RWSDKMessage> waiting(new RWSdk::RWSDKMessage(
            kWaitingTypes[(mode >> 2) % (sizeof kWaitingTypes / sizeof kWaitingTypes[0])]));
        if (waiting->GetPayload())
            module->PushWaitingMsg(static_cast<int>(kSequence), waiting.get());
    } else {
        packet = new (std::nothrow) CFLGeneralJsonTransportRequest;
    }
    RWSdk::PacketRef<CFLMessage> hold(packet);
    if (!packet)
        return 0;
    packet->m_nSequence = kSequence;
    HTTPCommon& http = packet->Http();
    http.m_nContentLength = static_cast<int32_t>(size);
    // Large bodies arrive beside the packet, small ones in its body buffer.
    if (mode & 2) {
        module->OnLargeCmd(0, 0, packet, reinterpret_cast<const char*>(data));
    } else {
        http.SetBody(data, static_cast<int32_t>(size));
        module->OnCmd(0, 0, packet);
    }
    wbl::DRefPtr<RWSdk::RWSDKMessage> left;
    module->PopWaitingMsg(static_cast<int>(kSequence), left);
    return 0;
}
