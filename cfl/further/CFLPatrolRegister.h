#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cfl/CFLHeapUrlBody.h"
#include "cfl/CFLLargeMessage.h"
#include "cfl/further/CFLFurtherPacket.h"

// A patrol person. A text pair too long for the 192-byte pair scratch is refused.
class CFLCUPatrolPersonRequest : public CFLFurtherUrlRequest<CFLCUPatrolPersonRequest> {
public:
    static constexpr uint32_t kOperation = 2030;
    static constexpr const char* kName = "cuPatrolPerson";

    uint32_t m_nId = 0;
    char m_szPersonid[32] = {};
    char m_szPersonname[256] = {};
    char m_szLinkphone[256] = {};
    char m_szLinkaddress[256] = {};
    char m_szGroupid[256] = {};
    char m_szRemark[256] = {};
    uint32_t m_nOpttype = 0;
    static const CFLUrlForm kForm;
};

class CFLCUPatrolPersonResponse : public CFLRawResponseOf<CFLCUPatrolPersonRequest::kOperation> {};

extern const CFLPacketDescriptor CFLCUPatrolPersonDescriptor;
// A patrol address (a checkpoint). A text pair too long for the 192-byte pair scratch is refused.
class CFLCUPatrolAddressRequest : public CFLFurtherUrlRequest<CFLCUPatrolAddressRequest> {
public:
    static constexpr uint32_t kOperation = 2031;
    static constexpr const char* kName = "cuPatrolAddress";

    uint32_t m_nId = 0;
    char m_szAddressid[32] = {};
    char m_szAddressname[256] = {};
    char m_szGroupid[256] = {};
    char m_szRemark[256] = {};
    uint32_t m_nState = 0;
    uint32_t m_nOpttype = 0;
    static const CFLUrlForm kForm;
};

class CFLCUPatrolAddressResponse : public CFLRawResponseOf<CFLCUPatrolAddressRequest::kOperation> {};

extern const CFLPacketDescriptor CFLCUPatrolAddressDescriptor;
// A patrol event. A text pair too long for the 192-byte pair scratch is refused.
class CFLCUPatrolEventRequest : public CFLFurtherUrlRequest<CFLCUPatrolEventRequest> {
public:
    static constexpr uint32_t kOperation = 2032;
    static constexpr const char* kName = "cuPatrolEvent";

    uint32_t m_nId = 0;
    char m_szEventid[32] = {};
    char m_szDescribe[256] = {};
    char m_szRemark[256] = {};
    uint32_t m_nOpttype = 0;
    static const CFLUrlForm kForm;
};

class CFLCUPatrolEventResponse : public CFLRawResponseOf<CFLCUPatrolEventRequest::kOperation> {};

extern const CFLPacketDescriptor CFLCUPatrolEventDescriptor;
// A patrol stick. A text pair too long for the 192-byte pair scratch is refused.
class CFLCUPatrolStickRequest : public CFLFurtherUrlRequest<CFLCUPatrolStickRequest> {
public:
    static constexpr uint32_t kOperation = 2033;
    static constexpr const char* kName = "cuPatrolStick";

    uint32_t m_nId = 0;
    char m_szStickid[32] = {};
    char m_szStickattribute[256] = {};
    char m_szRemark[256] = {};
    uint32_t m_nSticktype = 0;
    uint32_t m_nOpttype = 0;
    static const CFLUrlForm kForm;
};

class CFLCUPatrolStickResponse : public CFLRawResponseOf<CFLCUPatrolStickRequest::kOperation> {};

extern const CFLPacketDescriptor CFLCUPatrolStickDescriptor;
// A group of patrol addresses. A text pair too long for the 192-byte pair scratch is refused.
class CFLCUPatrolAddressGroupsRequest : public CFLFurtherUrlRequest<CFLCUPatrolAddressGroupsRequest> {
public:
    static constexpr uint32_t kOperation = 2034;
    static constexpr const char* kName = "cuPatrolAddressGroups";

    uint32_t m_nId = 0;
    char m_szGroupid[256] = {};
    char m_szGroupname[256] = {};
    char m_szPicrootpath[64] = {};
    char m_szRemark[256] = {};
    uint32_t m_nOpttype = 0;
    static const CFLUrlForm kForm;
};

class CFLCUPatrolAddressGroupsResponse
    : public CFLRawResponseOf<CFLCUPatrolAddressGroupsRequest::kOperation> {};

extern const CFLPacketDescriptor CFLCUPatrolAddressGroupsDescriptor;
// The record of a patrol call. A text pair too long for the 192-byte pair scratch is refused.
class CFLCUPatrolCallRecordRequest : public CFLFurtherUrlRequest<CFLCUPatrolCallRecordRequest> {
public:
    static constexpr uint32_t kOperation = 2039;
    static constexpr const char* kName = "cuPatrolCallRecord";

    uint32_t m_nId = 0;
    char m_szPatrolcalltime[20] = {};
    char m_szPersonid[32] = {};
    char m_szAddressid[256] = {};
    char m_szLowdomainuser[256] = {};
    char m_szLowdomainusergroup[256] = {};
    char m_szCappicrootpath[256] = {};
    char m_szRemark[256] = {};
    uint32_t m_nState = 0;
    uint32_t m_nOpttype = 0;
    static const CFLUrlForm kForm;
};

class CFLCUPatrolCallRecordResponse : public CFLRawResponseOf<CFLCUPatrolCallRecordRequest::kOperation> {};

extern const CFLPacketDescriptor CFLCUPatrolCallRecordDescriptor;
// Asks the platform's web server to refresh its patrol messages: the web
// action URL with "type" and "act", no body.
class CFLWebPatrolMsgUpdateRequest : public CFLMessageRequest {
public:
    static constexpr uint32_t kOperation = 2040;
    static constexpr const char* kName = "cuPatrolMsgUpdate";

    CFLWebPatrolMsgUpdateRequest() { m_nOperation = kOperation; }

    int32_t Encode() override;
    int32_t Decode(const char* bytes, int32_t length) override
    {
        return DecodeHead(bytes, length, CFL_BODY_WHOLE);
    }

    int32_t m_nType = 0;
    int32_t m_nAct = 0;
};

class CFLWebPatrolMsgUpdateResponse : public CFLRawResponseOf<CFLWebPatrolMsgUpdateRequest::kOperation> {};

extern const CFLPacketDescriptor CFLWebPatrolMsgUpdateDescriptor;
