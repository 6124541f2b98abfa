#pragma once

#include <cstdint>

#include "cfl/further/CFLFurtherPacket.h"

// Ends a vehicle record subscription by its session number.
class CFLCUStopCarInfoRequest : public CFLFurtherUrlRequest<CFLCUStopCarInfoRequest> {
public:
    static constexpr uint32_t kOperation = 201;
    static constexpr const char* kName = "cuStopCarInfo";

    uint32_t m_nSession = 0;
    static const CFLUrlForm kForm;
};

class CFLCUStopCarInfoResponse : public CFLEmptyXmlResponseOf<CFLCUStopCarInfoRequest::kOperation> {};

extern const CFLPacketDescriptor CFLCUStopCarInfoDescriptor;
