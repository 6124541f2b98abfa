// Any CFL message as the PCS sends it, handled by the PCS module: its pushes
// (device states, traffic flows, server states, vehicle and face alarms,
// parking) and its answers to each kind of waiting request (log-in, traffic
// violations, parking, windings, server queries, picture monitors, batch
// states).
#include <cstddef>
#include <cstdint>

#include "FuzzHost.h"
#include "Module/PCSClientMdl.h"
#include "PacketFeed.h"
#include "Src/RWSDKMsgType.h"

namespace {

const int32_t kWaitingTypes[] = {RWSdk::RWSDK_CMD_PCS_LOGIN,
                                 RWSdk::RWSDK_CMD_QUERY_TRAFFIC_VIOLATION,
                                 RWSdk::RWSDK_CMD_WRITE_TRAFFIC_VIOLATION,
                                 RWSdk::RWSDK_CMD_PARKING_STATUS_QUERY,
                                 RWSdk::RWSDK_CMD_QUERY_ALL_WINDING,
                                 RWSdk::RWSDK_CMD_QUERY_SERVER_LIST,
                                 RWSdk::RWSDK_CMD_QUERY_PCS_INFO,
                                 RWSdk::RWSDK_CMD_QUERY_PTS_INFO,
                                 RWSdk::RWSDK_CMD_RESTART_SERVER,
                                 RWSdk::RWSDK_CMD_START_PIC_MONITOR_EX,
                                 RWSdk::RWSDK_CMD_STOP_PIC_MONITOR_EX,
                                 RWSdk::RWSDK_CMD_SUBSCRIBE_TRAFFIC_FLOW,
                                 RWSdk::RWSDK_CMD_SUBSCRIBE_AREA_SPEED_DETECT,
                                 RWSdk::RWSDK_CMD_FACE_DATA_OPT,
                                 RWSdk::RWSDK_CMD_GET_GROUP};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static modulefuzz::TreeHost host;
    static RWSdk::PCSClientMdl* module = new RWSdk::PCSClientMdl(&host);
    modulefuzz::FedPacket fed;
    if (!modulefuzz::Decode(data, size, fed))
        return 0;
    wbl::DRefPtr<RWSdk::RWSDKMessage> waiting = modulefuzz::Wait(module, kWaitingTypes, data[0]);
    if (fed.apart)
        module->OnLargeCmd(0, 0, fed.packet.get(), fed.body.data());
    else
        module->OnCmd(0, 0, fed.packet.get());
    modulefuzz::Forget(module);
    return 0;
}
