#pragma once

#include <cstdint>

#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKMsgType.h"
#include "wbl/doc/Json.h"

namespace RWSdk {

// Transport types of a JSON request.
enum rwsdk_json_transport_e {
    RWSDK_JSON_REQUEST = 0,    // expects an answer with the same "id"
    RWSDK_JSON_ANSWER = 1,     // answers a request of a server
    RWSDK_JSON_NO_ANSWER = 2,  // request without answer
};

// A JSON request to any module and its answer; base of the payloads that
// travel as JSON or are routed like it.
class GeneralJsonTransportMsg : public RWSDKCBMessage {
public:
    GeneralJsonTransportMsg() : GeneralJsonTransportMsg(RWSDK_CMD_GENERAL_JSON_TRANSPORT) {}

    int32_t m_nModuleType = -1;     // rwsdk_module_kind_e of the destination
    int32_t m_nTransportType = -1;  // rwsdk_json_transport_e
    wbl::Json::Value m_request;
    wbl::Json::Value m_answer;
    int32_t m_nReserved[8] = {};

protected:
    explicit GeneralJsonTransportMsg(int typeId) : RWSDKCBMessage(typeId, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
};

}  // namespace RWSdk
