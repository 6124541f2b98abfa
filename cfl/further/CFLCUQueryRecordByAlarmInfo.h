#pragma once

#include <cstdint>

#include "cfl/further/CFLFurtherPacket.h"

// Asks for the recordings of one alarm; the answer is a run of 240-byte
// binary records that the receiver reads.
class CFLCUQueryRecordByAlarmInfoRequest : public CFLFurtherUrlRequest<CFLCUQueryRecordByAlarmInfoRequest> {
public:
    static constexpr uint32_t kOperation = 359;
    static constexpr const char* kName = "queryRecordByAlarmInfo";

    char m_szAlarmId[64] = {};
    char m_szDeviceId[64] = {};
    static const CFLUrlForm kForm;
};

class CFLCUQueryRecordByAlarmInfoResponse
    : public CFLRawResponseOf<CFLCUQueryRecordByAlarmInfoRequest::kOperation, CFL_PACKET_WAIT_SMALL> {
public:
    static constexpr int32_t kRecordSize = 240;

    // Whole records in a body of length bytes; a cut tail is not one.
    static int32_t RecordCount(int32_t length) { return length > 0 ? length / kRecordSize : 0; }
};

extern const CFLPacketDescriptor CFLCUQueryRecordByAlarmInfoDescriptor;
