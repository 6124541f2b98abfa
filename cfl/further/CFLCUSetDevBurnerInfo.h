#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cfl/CFLBodyText.h"
#include "cfl/CXmlDocument.h"
#include "cfl/further/CFLFurtherPacket.h"
#include "cfl/further/CFLHeldDocument.h"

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

extern const CFLPacketDescriptor CFLCUSetDevBurnerInfoDescriptor;
