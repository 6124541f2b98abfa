#pragma once

#include <cstdint>

#include "Src/RWSDKDefine.h"
#include "wbl/ref/DRefObj.h"

namespace RWSdk {

// Base of every message payload: what the message is, where it stands, and
// (once answered) how it went.
class RWSDKCBMessage : public wbl::DRefObj {
public:
    RWSDKCBMessage(int typeId, int kind, int sequence, int result)
        : m_nTypeId(typeId), m_nKind(kind), m_nSequence(sequence), m_nResult(result)
    {
    }

    int32_t m_nTypeId;
    int32_t m_nKind;  // rwsdk_msg_kind_e
    int32_t m_nSequence;
    int32_t m_nResult;
};

}  // namespace RWSdk
