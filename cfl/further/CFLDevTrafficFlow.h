#pragma once

#include <cstdint>

#include "cfl/CFLMessage.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/further/CFLFurtherForms.h"

// The flow of one lane of a traffic device.
struct TrafficLaneFlowRecord {
    int64_t nDateTime = 0;
    int32_t nDetectorID = 0;
    int32_t nVolume = 0;
    int32_t nFlowRate = 0;
    float fAverageSpeed = 0;
    float fTimeOccupancy = 0;
    float fTimeHeadway = 0;
    float fLength = 0;
    float fBackOfQueue = 0;
    float fTravelTime = 0;
    float fDelay = 0;
    int32_t nMotoVehicles = 0;
    int32_t nSmallVehicles = 0;
    int32_t nMediumVehicles = 0;
    int32_t nLargeVehicles = 0;
    int32_t nLongVehicles = 0;
    int32_t nState = 0;
    int32_t nFlow = 0;
    int32_t nPeriod = 0;
    int32_t nDrivingDir = 0;
    int32_t nDirection = 0;
    int32_t nPeriodBySeconds = 0;
    float fSpaceOccupyRatio = 0;
    float fSpaceHeadway = 0;
};

// The PCS's report of the flow of each lane of a device: a
// "DevTrafficFlow" document in the body buffer; it gets no answer. The lane
// count travels as it is; at most 8 lanes are written or read.
class CFLDevTrafficFlowRequest : public CFLMessageRequest {
public:
    static constexpr uint32_t kOperation = 2153;
    static constexpr const char* kName = "devTrafficFlow";
    static constexpr int32_t kMaxLanes = 8;

    CFLDevTrafficFlowRequest() { m_nOperation = kOperation; }

    int32_t Encode() override;
    int32_t Decode(const char* bytes, int32_t length) override;

    // The lanes a reader may index: the lane count clamped to 0..8.
    int32_t UsedLanes() const;

    char m_szChannelId[64] = {};
    char m_szDirect[4] = {};
    int32_t m_nTrafficLaneNum = 0;
    TrafficLaneFlowRecord m_lanes[kMaxLanes];
};

class CFLDevTrafficFlowResponse : public CFLHeadOnlyResponse<CFLDevTrafficFlowRequest::kOperation> {};

extern const CFLPacketDescriptor CFLDevTrafficFlowDescriptor;
