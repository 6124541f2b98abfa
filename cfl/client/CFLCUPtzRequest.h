#pragma once

#include <cstdint>

#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"

// PTZ commands, the PTZ lock, preset points and lock notices exchanged with
// the media server of a camera.

// "cuPtz" (65)
class CFLCUPtzRequest : public CFLUrlFormRequest<CFLCUPtzRequest, 65> {
public:
    char m_szId[64] = {};
    uint8_t m_nDirect = 0;  // command code; other codes go out cut to 8 bits
    uint8_t m_nStepX = 0;
    uint8_t m_nStepY = 0;
    uint32_t m_nChannelNo = 0;
    uint32_t m_nClientId = 0;
    uint32_t m_nStop = 0;  // 0 starts or switches on, 1 stops or switches off
    uint32_t m_nExtend = 0;
    char m_szSn[64] = {};
    static const CFLUrlForm kForm;
};

// Also the answer of "cuPrePoint": who holds the lock when the server
// refuses the command.
class CFLCUPtzResponse : public CFLXmlFormResponse<CFLCUPtzResponse, 65> {
public:
    char m_szClientName[64] = {};
    uint8_t m_nLevel = 0;
    static const CFLXmlForm kForm;
};

// "cuPtzArrange" (106): takes (1) or releases (2) the PTZ lock.
class CFLCUPtzArrangeRequest : public CFLUrlFormRequest<CFLCUPtzArrangeRequest, 106> {
public:
    char m_szId[64] = {};
    uint32_t m_nChannelNo = 0;
    uint32_t m_nClientId = 0;
    uint32_t m_nCommand = 0;
    uint32_t m_nTimeLen = 0;
    uint32_t m_nExtend = 0;
    uint32_t m_nLevel = 0;
    char m_szSn[64] = {};
    char m_szClientName[64] = {};
    static const CFLUrlForm kForm;
};

class CFLCUPtzArrangeResponse : public CFLXmlFormResponse<CFLCUPtzArrangeResponse, 106> {
public:
    char m_szClientName[64] = {};
    uint8_t m_nLevel = 0;
    bool m_bIsLocked = false;
    static const CFLXmlForm kForm;
};

// "cuPrePoint" (78): go to (1), set (2), delete (3) a preset point, or set
// its time span (4).
class CFLCUPointRequest : public CFLUrlFormRequest<CFLCUPointRequest, 78> {
public:
    char m_szDevId[64] = {};
    uint32_t m_nChannelNo = 0;
    uint32_t m_nClientId = 0;
    uint8_t m_nPoint = 0;
    char m_szFileName[32] = {};
    uint8_t m_nType = 0;
    uint32_t m_nExtend = 0;  // 1 plain, all ones timed, 0 time span
    char m_szBeginTime[32] = {};
    char m_szEndTime[32] = {};
    char m_szSn[64] = {};
    static const CFLUrlForm kForm;
};

// Also made by the row of "prePoint" (79).
class CFLCUPointResponse : public CFLXmlFormResponse<CFLCUPointResponse, 78> {
public:
    char m_szClientName[64] = {};
    uint8_t m_nLevel = 0;
    static const CFLXmlForm kForm;
};

// "cuPtzNotify" (107): the media server tells that a camera's lock changed.
class CFLCUPtzNotifyRequest : public CFLUrlFormRequest<CFLCUPtzNotifyRequest, 107> {
public:
    char m_szId[64] = {};
    uint32_t m_nChannelNo = 0;
    uint32_t m_nMsgType = 0;
    char m_szClientName[64] = {};
    uint8_t m_nLevel = 0;
    static const CFLUrlForm kForm;
};

class CFLCUPtzNotifyResponse : public CFLEmptyXmlResponse {
public:
    CFLCUPtzNotifyResponse() : CFLEmptyXmlResponse(107) {}
};
