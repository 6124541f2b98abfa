/*
 * Holds the values of operation 210 as plain public members that a caller fills in or reads, with
 * the form in kForm describing how they map to URL pairs. The answer class takes its number from
 * the request, so the two can't drift apart.
 */
#pragma once

#include <cstdint>

#include "cfl/further/CFLFurtherPacket.h"

// Changes one survey record.
class CFLFUNSingleSurModRequest
    : public CFLFurtherUrlRequest<CFLFUNSingleSurModRequest, CFL_PACKET_CLEAR_BODY> {
public:
    static constexpr uint32_t kOperation = 210;
    static constexpr const char* kName = "funSingleSurMod";

    // The arrays start zero-filled and so read as empty strings; used as a zero-terminated string,
    // this one holds up to 29 characters.
    char m_szOptSurvet[30] = {};
    uint32_t m_nSurveyId = 0;
    char m_szOptOrg[256] = {};
    char m_szCaptureOrg[128] = {};
    char m_szOpteUser[128] = {};
    uint32_t m_nOptAlart = 0;
    uint32_t m_nOptLevel = 0;
    uint32_t m_nOptState = 0;
    uint32_t m_nCarType = 0;
    char m_szCarTypeName[128] = {};
    char m_szCarNum[128] = {};
    uint32_t m_nCarNumColor = 0;
    char m_szCarLicenName[128] = {};
    uint32_t m_nCarNumType = 0;
    char m_szCarnoTypeName[128] = {};
    uint32_t m_nCarColor = 0;
    char m_szCarPower[128] = {};
    uint32_t m_nCarLen = 0;
    char m_szFrameNo[128] = {};
    uint32_t m_nBckColor = 0;
    uint32_t m_nOptType = 0;
    // The two dates are 64 bits wide, unlike the other numbers of this request, which are 32.
    uint64_t m_nBeginDate = 0;
    uint64_t m_nEndDate = 0;
    char m_szIdentify[128] = {};
    char m_szOwnName[128] = {};
    char m_szOwnAddr[128] = {};
    char m_szOwnPhone[128] = {};
    char m_szOptNote[128] = {};
    char m_szOrderlyPhone[32] = {};
    char m_szLinkMan[16] = {};
    char m_szLinkmanPhone[32] = {};
    char m_szOriUrl[1024] = {};
    static const CFLUrlForm kForm;
};

class CFLFUNSingleSurModResponse : public CFLEmptyXmlResponseOf<CFLFUNSingleSurModRequest::kOperation> {};

extern const CFLPacketDescriptor CFLFUNSingleSurModDescriptor;
