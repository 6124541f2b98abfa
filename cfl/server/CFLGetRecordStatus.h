#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/server/CFLServerForms.h"

// Asks about the recording of a channel over a time span. "useless" is written but never read back.
// The password is wiped with the packet.
class CFLGetRecordStatusRequest : public CFLUrlFormRequest<CFLGetRecordStatusRequest> {
public:
    static constexpr uint32_t kOperation = 158;
    static constexpr const char* kName = "getRecordStatus";

    ~CFLGetRecordStatusRequest() override;

    char m_szDevId[64] = {};
    uint32_t m_nChannelNo = 0;
    uint32_t m_nType = 0;
    uint32_t m_nBeginTime = 0;
    uint32_t m_nEndTime = 0;
    char m_szDevIp[64] = {};
    uint16_t m_nDevPort = 0;
    uint32_t m_nDevType = 0;
    char m_szUserName[64] = {};
    char m_szUserPsw[64] = {};
    uint32_t m_nStreamType = 0;
    uint32_t m_nProt = 0;
    uint32_t m_nKeyFrame = 0;
    char m_szUrl[1024] = {};
    uint32_t m_nToken = 0;
    char m_szStreamIds[512] = {};
    static const CFLUrlForm kForm;
};

class CFLGetRecordStatusResponse
    : public CFLXmlFormResponse<CFLGetRecordStatusResponse, CFLGetRecordStatusRequest::kOperation> {
public:
    char m_szDay[128] = {};
    static const CFLXmlForm kForm;
};

extern const CFLPacketDescriptor CFLGetRecordStatusDescriptor;
