/*
 * Holds a device code, a unit and channel number and upper and lower limits as plain members, all
 * zero or empty until set.
 */
#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"

// Sets a meter's limits; the client neither sends nor handles it.
class CFLFunUpdateThresholdRequest : public CFLUrlFormRequest<CFLFunUpdateThresholdRequest> {
public:
    static constexpr uint32_t kOperation = 2189;
    static constexpr const char* kName = "funUpdateThreshold";

    char m_szDevCode[64] = {};
    int32_t m_nUnitSeq = 0;
    int32_t m_nChannelSeq = 0;
    // Gas and flow have an upper limit only; temperature and pressure have a pair each. Nothing in
    // this class checks that a lower limit is below its upper one.
    float m_fGasUpperLimit = 0;
    float m_fFlowUpperLimit = 0;
    float m_fTempreatureUpperLimit = 0;
    float m_fTempreatureLowerLimit = 0;
    float m_fPressureUpperLimit = 0;
    float m_fPressureLowerLimit = 0;
    static const CFLUrlForm kForm;
};

class CFLFunUpdateThresholdResponse : public CFLHeadOnlyResponse<CFLFunUpdateThresholdRequest::kOperation> {};

extern const CFLPacketDescriptor CFLFunUpdateThresholdDescriptor;
