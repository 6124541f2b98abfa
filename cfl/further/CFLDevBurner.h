#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cfl/further/CFLFurtherPacket.h"

// The disc burners of a recording device, through the DMS.
class CFLCUGetDevBurnerInfoRequest : public CFLFurtherUrlRequest<CFLCUGetDevBurnerInfoRequest> {
public:
    static constexpr uint32_t kOperation = 2069;
    static constexpr const char* kName = "CU_GetDevBurnerInfo";

    char m_szDeviceId[64] = {};
    static const CFLUrlForm kForm;
};

struct CFLBurnerRecord {
    int32_t driverType = 0;
    int32_t busType = 0;
    int32_t totalSpace = 0;
    int32_t remainSpace = 0;
    char driverName[64] = {};
};

// A text document built and held by its packet; the length counts the
// terminating zero as the senders of these documents do.
class CFLHeldDocument {
public:
    const char* GetBody() const { return m_pText.get(); }
    int32_t GetBodyLen() const { return m_nLength; }

protected:
    void Hold(const std::string& text);

private:
    std::unique_ptr<char[]> m_pText;
    int32_t m_nLength = 0;
};

// The burner list document, "DevBurnerInfo" with one "Burner" per burner.
class CFLCUGetDevBurnerInfoResponse
    : public CFLRawResponseOf<CFLCUGetDevBurnerInfoRequest::kOperation, CFL_PACKET_WAIT_SMALL>,
      public CFLHeldDocument {
public:
    int32_t BuildBody();
    // Replaces the list: 0; -1 for no text or a length below 1; -2 when the
    // document lacks what it must hold (the records before stay).
    int32_t ParseBody(const char* text, int32_t length);

    std::vector<CFLBurnerRecord> m_burners;
};

struct CFLBurnerCase {
    char title[1024] = {};
    char content[1024] = {};
};

// The case information a device burns with a disc, "BurnerInfo". The
// document holds a password: the packet wipes its copies.
class CFLCUSetDevBurnerInfoRequest : public CFLFurtherRawRequest, public CFLHeldDocument {
public:
    static constexpr uint32_t kOperation = 2068;
    static constexpr const char* kName = "CU_SetDevBurnerInfo";

    CFLCUSetDevBurnerInfoRequest()
        : CFLFurtherRawRequest(kOperation, CFL_PACKET_NO_URL | CFL_PACKET_WAIT_SMALL)
    {
    }
    ~CFLCUSetDevBurnerInfoRequest() override;

    int32_t BuildBody();
    // 0, or -1 for no text or a document without an element or attribute
    // it must hold (the fields read before keep their values).
    int32_t ParseBody(const char* text, int32_t length);

    char m_szDeviceId[64] = {};
    char m_szCaseNo[1024] = {};
    char m_szCaseName[1024] = {};
    char m_szOfficialMan[1024] = {};
    char m_szPosition[1024] = {};
    char m_szRelatedMan[1024] = {};
    char m_szDiskNo[1024] = {};
    uint8_t m_bCustomCase = 0;
    std::vector<CFLBurnerCase> m_cases;
    char m_szPassword[64] = {};
    uint8_t m_bDataCheckOsdEn = 0;
    uint8_t m_bAttachFileEn = 0;
    uint8_t m_bMultiBurnerCheck = 0;
    uint32_t m_nSpeed = 0;
    int32_t m_nChannelNum = 1;
};

class CFLCUSetDevBurnerInfoResponse : public CFLEmptyXmlResponseOf<CFLCUSetDevBurnerInfoRequest::kOperation> {
};

// Starts or stops burning.
class CFLCUControlDevBurnerRequest : public CFLFurtherUrlRequest<CFLCUControlDevBurnerRequest> {
public:
    static constexpr uint32_t kOperation = 2071;
    static constexpr const char* kName = "CU_ControlDevBurner";

    char m_szDeviceId[64] = {};
    uint32_t m_nControlType = 0;
    uint32_t m_nChannelMask = 0;
    uint32_t m_nEmMode = 0;
    uint32_t m_nEmPack = 0;
    uint32_t m_nBurnType = 1;
    int64_t m_nStartTime = 0;
    int64_t m_nEndTime = -1;
    uint32_t m_nBurnerMask = 0;
    static const CFLUrlForm kForm;
};

class CFLCUControlDevBurnerResponse : public CFLEmptyXmlResponseOf<CFLCUControlDevBurnerRequest::kOperation> {
};

// The state of the disc in one burner.
class CFLCUGetDevBurnerCDStateRequest : public CFLFurtherUrlRequest<CFLCUGetDevBurnerCDStateRequest> {
public:
    static constexpr uint32_t kOperation = 2070;
    static constexpr const char* kName = "CU_GetDevBurnerCDState";

    char m_szDeviceId[64] = {};
    uint32_t m_nBurnerId = 0;
    static const CFLUrlForm kForm;
};

class CFLCUGetDevBurnerCDStateResponse
    : public CFLXmlFormResponse<CFLCUGetDevBurnerCDStateResponse,
                                CFLCUGetDevBurnerCDStateRequest::kOperation> {
public:
    uint32_t m_nBurnerId = 0;
    uint32_t m_nBurnerState = 0;
    uint32_t m_nRomType = 0;
    uint32_t m_nOperateType = 0;
    uint32_t m_nProcessState = 0;
    uint32_t m_nStartTime = 0;
    uint32_t m_nElapseTime = 0;
    uint32_t m_nTotalSpace = 0;
    uint32_t m_nRemainSpace = 0;
    uint32_t m_nBurned = 0;
    uint32_t m_nChannelMask = 0;
    uint32_t m_nEmMode = 0;
    uint32_t m_nEmPack = 0;
    static const CFLXmlForm kForm;
};

extern const CFLPacketDescriptor CFLCUGetDevBurnerInfoDescriptor;
extern const CFLPacketDescriptor CFLCUSetDevBurnerInfoDescriptor;
extern const CFLPacketDescriptor CFLCUControlDevBurnerDescriptor;
extern const CFLPacketDescriptor CFLCUGetDevBurnerCDStateDescriptor;
