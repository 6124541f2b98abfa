#pragma once

#include <cstdint>
#include <string>

#include "cfl/CFLMessage.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/further/CFLFurtherForms.h"

// Adds a device with up to 64 channels; the client neither sends nor
// handles it. The sender places the body built by BuildBody (every pair,
// the last one included, ends with "&"); the channel arrays travel as
// "<name>_<index>" pairs, one array after the other. The device password
// travels in the clear, as the peers require, and is wiped with the packet.
class CFLAddPBNDeviceExRequset : public CFLMessageRequest {
public:
    static constexpr uint32_t kOperation = 2259;
    static constexpr const char* kName = "funAddPbnDeviceEx";
    static constexpr int32_t kMaxChannels = 64;

    CFLAddPBNDeviceExRequset() { m_nOperation = kOperation; }
    ~CFLAddPBNDeviceExRequset() override;

    int32_t Encode() override;
    int32_t Decode(const char* bytes, int32_t length) override
    {
        return DecodeHead(bytes, length, CFL_BODY_WAIT_SMALL);
    }

    // -1 (the old body kept) when a value holds "&", CR or LF.
    int32_t BuildBody();
    // -1 (nothing changed) for a missing or empty text.
    int32_t ParseBody(const char* text);
    const char* GetBody() const { return m_strBody.c_str(); }
    int32_t GetBodyLength() const { return static_cast<int32_t>(m_strBody.size()); }

    char m_szId[64] = {};
    char m_szName[256] = {};
    char m_szUserName[64] = {};
    char m_szUserPsw[64] = {};
    char m_szIp[64] = {};
    char m_szChnlName[kMaxChannels][256] = {};
    char m_szChannelNo[kMaxChannels][64] = {};
    int32_t m_nPause[kMaxChannels] = {};
    char m_szDirect[kMaxChannels][32] = {};
    char m_szLaneNo[kMaxChannels][32] = {};
    char m_szBigMax[kMaxChannels][64] = {};
    char m_szBigMin[kMaxChannels][64] = {};
    char m_szSmallMax[kMaxChannels][64] = {};
    char m_szSmallMin[kMaxChannels][64] = {};
    float m_fChnHeight[kMaxChannels] = {};
    int32_t m_nPort = 0;
    int32_t m_nProvider = 0;
    int32_t m_nModel = 0;
    int32_t m_nDevType = 0;
    int32_t m_nChannelNum = 0;
    int32_t m_nMaxSpeed = 0;
    int32_t m_nMinSpeed = 0;
    int32_t m_nBigMaxSpeed = 0;
    int32_t m_nBigMinSpeed = 0;
    char m_szFlag1[kMaxChannels][32] = {};
    char m_szFlag2[kMaxChannels][32] = {};
    char m_szSn[64] = {};

private:
    std::string m_strBody;
};

class CFLAddPBNDeviceExResponse
    : public CFLXmlFormResponse<CFLAddPBNDeviceExResponse, CFLAddPBNDeviceExRequset::kOperation> {
public:
    uint32_t m_nSession = 0;
    static const CFLXmlForm kForm;
};

extern const CFLPacketDescriptor CFLAddPBNDeviceExDescriptor;
