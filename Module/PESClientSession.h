#pragma once

#include <string>
#include <vector>

#include "Module/ServerModuleSession.h"

namespace RWSdk {

class PESClientMdl;
class IRWSDKHost;
class RWSDKMessage;
class GeneralJsonTransportMsg;

// The connection of a PES module to its peripheral-equipment server: the
// first reachable address, the log-in, the relay of the engine's events to
// the module's queue, and the door and alarm-host requests.
class PESClientSession : public ServerModuleSession {
public:
    PESClientSession(PESClientMdl* owner, IRWSDKHost* host, const std::vector<ServerAddress>& addrs,
                     const char* serverId, uint32_t userId, wbl::DNetEngine* engine);

    int SendLogin() override;
    int HandleRequest(RWSDKMessage* msg) override;
    // The message's JSON as "generalJsonTransport", its "id" and the packet's
    // sequence being the message's sequence: the send result, -1 when the
    // kind is unknown or the JSON is no object.
    int SendJsonTransport(GeneralJsonTransportMsg* json);
    static bool Handles(int typeId);
    // Alarm hosts, power grids and power-and-environment channels.
    static bool IsMoreType(int typeId);

    // The channel id of a "device$index" source of the kind (7 door, 3
    // alarm input); the text itself when it has another form, empty when the
    // organisation lacks it.
    static std::string ResolveSource(IRWSDKHost* host, const char* id, int unitType);

private:
    int HandleDoorCmd(RWSDKMessage* msg);
    int HandleMoreRequest(RWSDKMessage* msg);
    int HandleEnvQuery(RWSDKMessage* msg, const char* id, uint32_t devType, uint32_t subType);
};

}  // namespace RWSdk
