#pragma once

#include <cstdint>

#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"

// A client's standing with a server: the session on a media or peripheral
// server, the password on the CMS, and (received only) the device grants
// and the USB disk check.

// "cuConnectToDMS" (66)
class CFLCUConnectToDMSRequest : public CFLUrlFormRequest<CFLCUConnectToDMSRequest, 66> {
public:
    uint32_t m_nClientId = 0;
    uint32_t m_nExtend = 0;
    char m_szClientName[64] = {};
    uint32_t m_nTokenValue = 0;  // "token"; no sender sets it
    static const CFLUrlForm kForm;
};

// body/session, required.
class CFLCUConnectToDMSResponse : public CFLXmlFormResponse<CFLCUConnectToDMSResponse, 66> {
public:
    uint32_t m_nSessionNo = 0;  // the session number the server gives
    static const CFLXmlForm kForm;
};

// "cuCancelGrant" (88): the client only receives it.
class CFLCUCancelGrantRequest : public CFLUrlFormRequest<CFLCUCancelGrantRequest, 88> {
public:
    uint32_t m_nSessionNo = 0;
    static const CFLUrlForm kForm;
};

class CFLCUCancelGrantResponse : public CFLEmptyXmlResponse {
public:
    CFLCUCancelGrantResponse() : CFLEmptyXmlResponse(88) {}
};

// "cuChangePassword" (46). The passwords (or their digests) are wiped with
// the packet.
class CFLCUChangePasswordRequest : public CFLUrlFormRequest<CFLCUChangePasswordRequest, 46> {
public:
    ~CFLCUChangePasswordRequest() override;
    // Writes the pairs straight into the body; -1 when a password holds "&",
    // CR or LF.
    int32_t Encode() override;

    uint32_t m_nUnitId = 0;
    char m_szOldPassword[64] = {};
    char m_szNewPassword[64] = {};
    static const CFLUrlForm kForm;
};

// An empty XML answer whose useless element may be missing.
class CFLCUChangePasswordResponse : public CFLEmptyXmlResponse {
public:
    CFLCUChangePasswordResponse() : CFLEmptyXmlResponse(46) {}
    int32_t Decode(const char* bytes, int32_t length) override
    {
        return DecodeEmptyXml(bytes, length, CFL_BODY_WHOLE, false);
    }
};

// "cuCheckUdisk" (159): the client only receives it.
class CFLCUCheckUdiskIdRequest : public CFLUrlFormRequest<CFLCUCheckUdiskIdRequest, 159> {
public:
    char m_szDiskId[128] = {};  // the 128-byte pair scratch lets 124 characters out
    static const CFLUrlForm kForm;
};

class CFLCUCheckUdiskIdResponse : public CFLXmlFormResponse<CFLCUCheckUdiskIdResponse, 159> {
public:
    uint32_t m_nStatus = 4294967295u;
    static const CFLXmlForm kForm;
};
