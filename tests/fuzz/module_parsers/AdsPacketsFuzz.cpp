// Any CFL message as an alarm server sends it, handled by the alarm module:
// its pushes (alarm reports, transferred and traffic-violation alarms,
// handled-alarm messages) and its answers to each kind of waiting request
// (log-in, alarm queries and counts, door records, alarm settings).
#include <cstddef>
#include <cstdint>

#include "FuzzHost.h"
#include "Module/ADSClientMdl.h"
#include "PacketFeed.h"
#include "Src/RWSDKMsgType.h"

namespace {

const int32_t kWaitingTypes[] = {RWSdk::RWSDK_CMD_ADS_LOGIN,
                                 RWSdk::RWSDK_CMD_QUERY_ALARM,
                                 RWSdk::RWSDK_CMD_QUERY_ALARM_COUNT,
                                 RWSdk::RWSDK_CMD_QUERY_DOOR_IN_AND_OUT,
                                 RWSdk::RWSDK_CMD_CLIENT_ALARM_TO_SERVER,
                                 RWSdk::RWSDK_CMD_QUERY_ZH_ALARM,
                                 RWSdk::RWSDK_CMD_TODAY_VIDEO_ALARM,
                                 RWSdk::RWSDK_CMD_VIDEO_ALARM_COUNT,
                                 RWSdk::RWSDK_CMD_ADS_TRANSFER_ALARM,
                                 RWSdk::RWSDK_CMD_SET_ALARM_ENABLE,
                                 RWSdk::RWSDK_CMD_CONFIRM_ALARM,
                                 RWSdk::RWSDK_CMD_ALARM_PIC_PATH,
                                 RWSdk::RWSDK_CMD_SET_ALARM_ACCEPT_CAPACITY};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static modulefuzz::TreeHost host;
    static RWSdk::ADSClientMdl* module = new RWSdk::ADSClientMdl(&host, nullptr, 1);
    modulefuzz::FedPacket fed;
    if (!modulefuzz::Decode(data, size, fed))
        return 0;
    wbl::DRefPtr<RWSdk::RWSDKMessage> waiting = modulefuzz::Wait(module, kWaitingTypes, data[0]);
    module->HandlePacket(fed.packet.get(), fed.body);
    modulefuzz::Forget(module);
    return 0;
}
