#pragma once

#include <cstdint>

#include "cfl/CFLMessage.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/server/CFLServerForms.h"

// A message of a type with up to 1024 bytes of data: "msgtype=%u&size=%u&data="
// and the data bytes as they are, counted by "size" (they may hold zero bytes
// and "&").
class CFLMessageNotifyRequest : public CFLMessageRequest {
public:
    static constexpr uint32_t kOperation = 30;
    static constexpr const char* kName = "msgNotify";
    static constexpr uint32_t kDataSize = 1024;

    CFLMessageNotifyRequest() { m_nOperation = kOperation; }

    // -1 when "size" passes the data field, so that the stated size is always
    // the count of bytes sent.
    int32_t Encode() override;
    // The data is read only where "data" follows "size": by the stated size
    // when that many bytes arrived, otherwise up to the next "&" or the end.
    int32_t Decode(const char* bytes, int32_t length) override;

    uint32_t m_nMsgType = 0;
    char m_data[kDataSize] = {};
    uint32_t m_nSize = 0;
};

class CFLMessageNotifyResponse : public CFLServerEmptyResponse<CFLMessageNotifyRequest::kOperation, false> {};

extern const CFLPacketDescriptor CFLMessageNotifyDescriptor;
