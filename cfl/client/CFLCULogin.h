#pragma once

#include <cstdint>
#include <string>

#include "cfl/CFLMessage.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlForm.h"

// "cuLogin": the log-in of a client on the CMS or the PCS. The request goes
// in one of three forms (plain, pre-log-in, digest); the CMS answers a
// pre-log-in with status 443 and the digest challenge (realm, nonce).
class CFLCULoginRequest : public CFLMessageRequest {
public:
    static constexpr uint32_t kOperation = 41;
    static constexpr const char* kName = "cuLogin";

    CFLCULoginRequest();
    ~CFLCULoginRequest() override;

    // -1 when a value holds "&", CR or LF, or the pairs do not fit the body.
    int32_t Encode() override;
    int32_t Decode(const char* bytes, int32_t length) override;

    uint32_t m_nUserId = 0;  // the client sends 0
    char m_szUsername[64] = {};
    char m_szPassword[64] = {};
    int32_t m_nRole = 0;
    std::string m_strMacAddr;
    int32_t m_nAuth = 0;  // 0 plain log-in, 1 digest log-in
    std::string m_strRealm = "kva";
    std::string m_strNonce;
    std::string m_strResponse;  // digest answer, lowercase hexadecimal
    int32_t m_nLoginType = 0;

    static const CFLUrlForm kForm;
};

class CFLCULoginResponse : public CFLMessageResponse {
public:
    // Keep-alive period used when the server names none.
    static constexpr uint32_t kDefaultHeartbeatMs = 30000;
    static constexpr uint32_t kMinHeartbeatMs = 1000;

    CFLCULoginResponse();

    // -1 when the document does not fit the body.
    int32_t Encode() override;
    // A body that is not XML reads as an empty document: every field empty
    // or 0.
    int32_t Decode(const char* bytes, int32_t length) override;

    // Heartbeat period in ms: a quarter of expires, never below 1 s; 30 s
    // when expires is 0 (a zero period would flood the server).
    uint32_t HeartbeatPeriodMs() const;

    char m_szSessionKey[16] = {};
    int32_t m_nTime = 0;
    uint32_t m_nUserId = 0;   // later requests carry it as "id" or "clientid"
    uint32_t m_nExpires = 0;  // keep-alive period in seconds
    char m_szAddr[64] = {};
    char m_szAlias[64] = {};
    char m_szServerVersion[64] = {};
    int32_t m_nLevel = 0;
    char m_szUserRealName[64] = {};
    char m_szCoding[128] = {};
    char m_szCodeName[256] = {};
    char m_szClientVersion[64] = {};
    char m_szPlatFormVersion[64] = {};
    int32_t m_nCustomerType = 0;
    std::string m_strRealm;
    std::string m_strNonce;
    int32_t m_nHideRecord = 0;
    std::string m_strWebAddrs;  // "host:port" entries joined by "|"
    int32_t m_nTaskRight = 0;
    int32_t m_nWhiteList = 0;
    int32_t m_nPreviewRight = 0;
    char m_szSalesManId[32] = {};
    char m_szRsaKey[2048] = {};
    int32_t m_nIsLeader = -1;
    char m_szCallNumber[64] = {};
    int32_t m_nSingleSupervise = 0;
};

extern const CFLPacketDescriptor CFLCULoginDescriptor;
