#pragma once

#include <cstdint>

#include "cfl/further/CFLFurtherPacket.h"

// Asks for the FTP server that captured pictures go to.
class CFLCUQueryFTPConfigRequest : public CFLFurtherUrlRequest<CFLCUQueryFTPConfigRequest> {
public:
    static constexpr uint32_t kOperation = 371;
    static constexpr const char* kName = "queryFTPConfig";

    uint32_t m_nPicType = 0;
    static const CFLUrlForm kForm;
};

// The answer carries the FTP password: it never passes through a scratch
// text and a failed write leaves no copy.
class CFLCUQueryFTPConfigResponse
    : public CFLFurtherUrlResponse<CFLCUQueryFTPConfigResponse, CFLCUQueryFTPConfigRequest::kOperation,
                                   CFL_PACKET_WAIT_SMALL> {
public:
    ~CFLCUQueryFTPConfigResponse() override;

    char m_szUrl[1024] = {};
    char m_szUsername[64] = {};
    char m_szUserPsw[64] = {};
    uint32_t m_nPicType = 0;
    static const CFLUrlForm kForm;
};

extern const CFLPacketDescriptor CFLCUQueryFTPConfigDescriptor;
