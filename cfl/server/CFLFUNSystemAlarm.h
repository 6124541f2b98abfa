#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/server/CFLServerForms.h"

// A system alarm with the disk capacities of a server.
class CFLFUNSystemAlarmRequest : public CFLUrlFormRequest<CFLFUNSystemAlarmRequest> {
public:
    static constexpr uint32_t kOperation = 144;
    static constexpr const char* kName = "funSystemAlarm";

    uint32_t m_nIdValue = 0;
    uint32_t m_nType = 0;
    uint32_t m_nStatus = 0;
    uint32_t m_nSubType = 0;
    uint32_t m_nAlarmLevel = 0;
    uint32_t m_nAlarmTime = 0;
    uint64_t m_nDiskCapacity = 0;
    uint64_t m_nUsedCapacity = 0;
    char m_szMessage[4096] = {};
    static const CFLUrlForm kForm;
};

class CFLFUNSystemAlarmResponse : public CFLServerEmptyResponse<CFLFUNSystemAlarmRequest::kOperation> {};

extern const CFLPacketDescriptor CFLFUNSystemAlarmDescriptor;
