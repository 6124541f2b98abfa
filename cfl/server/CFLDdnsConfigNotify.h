#pragma once

#include <cstdint>

#include "cfl/CFLMessage.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/server/CFLServerForms.h"

// Four dynamic-DNS configuration records of 68 bytes each, sent as the raw
// 272-byte body and copied byte for byte.
class CFLDdnsConfigNotifyRequest : public CFLMessageRequest {
public:
    static constexpr uint32_t kOperation = 93;
    static constexpr const char* kName = "dnsNotify";
    static constexpr int32_t kRecordSize = 68;
    static constexpr int32_t kRecords = 4;

    CFLDdnsConfigNotifyRequest() { m_nOperation = kOperation; }

    int32_t Encode() override;
    // Records past the bytes that arrived are zero.
    int32_t Decode(const char* bytes, int32_t length) override;

    uint8_t m_records[kRecords][kRecordSize] = {};
};

class CFLDdnsConfigNotifyResponse : public CFLServerEmptyResponse<CFLDdnsConfigNotifyRequest::kOperation> {};

extern const CFLPacketDescriptor CFLDdnsConfigNotifyDescriptor;
