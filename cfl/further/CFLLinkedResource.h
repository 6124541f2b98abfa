#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cfl/further/CFLFurtherPacket.h"
#include "cfl/further/CFLHelperForm.h"

// Reads (empty body) or saves (the document as the body) the linked
// resource document; the answer body is that document.
class CFLGetLinkedResourceRequest : public CFLFurtherRawRequest {
public:
    static constexpr uint32_t kOperation = 2013;
    static constexpr const char* kName = "linkedResource";

    CFLGetLinkedResourceRequest() : CFLFurtherRawRequest(kOperation, 0) {}
};

class CFLGetLinkedResourceResponse
    : public CFLRawResponseOf<CFLGetLinkedResourceRequest::kOperation, CFL_PACKET_WAIT_SMALL> {};

// The door overtime rule with its five levels.
class CFLDoorOvertimeRuleRequest : public CFLHelperUrlRequest<CFLDoorOvertimeRuleRequest> {
public:
    static constexpr uint32_t kOperation = 2014;
    static constexpr const char* kName = "doorOvertimeRule";

    int32_t m_nLevel[5] = {};
    int64_t m_nTime[5] = {};
    static const CFLHelperForm kForm;
};

class CFLDoorOvertimeRuleResponse : public CFLRawResponseOf<CFLDoorOvertimeRuleRequest::kOperation> {};

// A user's menu rights: repeated "type" elements in an XmlHelper body.
class CFLCUGetMenuRightRequest : public CFLHelperUrlRequest<CFLCUGetMenuRightRequest> {
public:
    static constexpr uint32_t kOperation = 2015;
    static constexpr const char* kName = "getMenuRight";

    char m_szUserId[128] = {};
    static const CFLHelperForm kForm;
};

class CFLCUGetMenuRightResponse : public CFLMessageResponse {
public:
    CFLCUGetMenuRightResponse() { m_nOperation = CFLCUGetMenuRightRequest::kOperation; }

    int32_t Encode() override;
    int32_t Decode(const char* bytes, int32_t length) override;

    std::vector<int32_t> m_rights;
};

// Resets a device channel.
class CFLCUResetDeviceRequest : public CFLFurtherUrlRequest<CFLCUResetDeviceRequest> {
public:
    static constexpr uint32_t kOperation = 2021;
    static constexpr const char* kName = "cuResetDevice";

    char m_szId[64] = {};
    uint32_t m_nChannelNo = 0;
    uint32_t m_nCommand = 0;
    static const CFLUrlForm kForm;
};

// "useless" is optional in this answer.
class CFLCUResetDeviceResponse : public CFLEmptyXmlResponseOf<CFLCUResetDeviceRequest::kOperation, 0, false> {
};

// All card records and all user extension records: requests without a
// body, answers the servers' raw records.
class CFLAllCardInfoRequest : public CFLFurtherRawRequest {
public:
    static constexpr uint32_t kOperation = 177;
    static constexpr const char* kName = "allCardInfo";

    CFLAllCardInfoRequest() : CFLFurtherRawRequest(kOperation, CFL_PACKET_CLEAR_BODY | CFL_PACKET_OCTET) {}
};

class CFLAllCardInfoResponse
    : public CFLRawResponseOf<CFLAllCardInfoRequest::kOperation, CFL_PACKET_WAIT_SMALL> {};

class CFLAllUserExtInfoRequest : public CFLFurtherRawRequest {
public:
    static constexpr uint32_t kOperation = 178;
    static constexpr const char* kName = "allUserExtInfo";

    CFLAllUserExtInfoRequest() : CFLFurtherRawRequest(kOperation, CFL_PACKET_CLEAR_BODY | CFL_PACKET_OCTET) {}
};

class CFLAllUserExtInfoResponse
    : public CFLRawResponseOf<CFLAllUserExtInfoRequest::kOperation, CFL_PACKET_WAIT_SMALL> {};

// A digest log-in; the digest never stays behind in the packet's buffers.
class CFLSafeLoginRequest : public CFLHelperUrlRequest<CFLSafeLoginRequest> {
public:
    static constexpr uint32_t kOperation = 2041;
    static constexpr const char* kName = "SafeLogin";

    ~CFLSafeLoginRequest() override;

    char m_szUsername[128] = {};
    char m_szDigest[128] = {};
    static const CFLHelperForm kForm;
};

class CFLSafeLoginResponse : public CFLMessageResponse {
public:
    CFLSafeLoginResponse() { m_nOperation = CFLSafeLoginRequest::kOperation; }

    int32_t Encode() override;
    int32_t Decode(const char* bytes, int32_t length) override;

    char m_szUsername[128] = {};
    char m_szRandom[64] = {};
    char m_szVersion[128] = {};
    int32_t m_nId = 0;
};

extern const CFLPacketDescriptor CFLGetLinkedResourceDescriptor;
extern const CFLPacketDescriptor CFLDoorOvertimeRuleDescriptor;
extern const CFLPacketDescriptor CFLCUGetMenuRightDescriptor;
extern const CFLPacketDescriptor CFLCUResetDeviceDescriptor;
extern const CFLPacketDescriptor CFLAllCardInfoDescriptor;
extern const CFLPacketDescriptor CFLAllUserExtInfoDescriptor;
extern const CFLPacketDescriptor CFLSafeLoginDescriptor;
