#pragma once

#include <cstddef>
#include <cstdint>

#include "wbl/ref/DRefObj.h"

namespace RWSdk {

// Packet types of the SIP packets (m_nMethod).
enum sip_method_e {
    SIP_METHOD_CALL_OTHER = 0,
    SIP_METHOD_REGISTER = 1,
    SIP_METHOD_INVITE = 2,
    SIP_METHOD_CALL_INFO = 3,
    SIP_METHOD_CALL_NOTIFY = 4,
    SIP_METHOD_SUBSCRIBE = 5,
    SIP_METHOD_BYE = 6,
    SIP_METHOD_CANCEL = 7,
    SIP_METHOD_INFO = 8,
    SIP_METHOD_NOTIFY = 9,
    SIP_METHOD_MESSAGE = 10,
    SIP_METHOD_DO = 12,
    SIP_METHOD_CALL_MESSAGE = 13,
};

// One SIP request or answer as the SIP user agent and its owner exchange it.
// Every text field is zero-terminated and cut to its size.
class CSIPPacket : public wbl::DRefObj {
public:
    enum { DIRECTION_REQUEST = 0, DIRECTION_RESPONSE = 1 };

    // A body of capacity bytes (plus a terminator); none for 0.
    CSIPPacket(int direction, int capacity);
    ~CSIPPacket() override;
    CSIPPacket(const CSIPPacket& other);
    CSIPPacket& operator=(const CSIPPacket&) = delete;

    int GetDirection() const { return m_nDirection; }
    int GetSequence() const { return m_nSequence; }
    void SetSequence(int sequence) { m_nSequence = sequence; }
    char* GetBody() const { return m_pBody; }
    int GetCapacity() const { return m_nCapacity; }
    // Copies at most the capacity and terminates; sets m_nBodySize. A null
    // text or a packet without body changes nothing.
    void SetBody(const char* text);
    // A copy of this packet of the same class.
    virtual CSIPPacket* Clone() const { return new CSIPPacket(*this); }

    // Copies src into dst of size bytes, cut and terminated (null: empty).
    static void CopyText(char* dst, size_t size, const char* src);
    template <size_t N>
    static void CopyText(char (&dst)[N], const char* src)
    {
        CopyText(dst, N, src);
    }

    char* m_pBody = nullptr;
    int m_nBodySize = 0;
    char m_szContentType[24] = "application/json";
    char m_szFromUser[64] = {};
    char m_szFromHost[64] = {};
    char m_szFromExtra[64] = {};
    char m_szToUser[64] = {};
    char m_szToHost[64] = {};
    char m_szToExtra[64] = {};
    int m_nContext = 0;
    int m_nMethod = SIP_METHOD_INFO;
    int m_nExpires = 0;
    int m_nTid = 0;
    int m_nCid = 0;
    int m_nDid = 0;
    char m_szCallIdNumber[64] = {};
    char m_szCallIdHost[64] = {};
    char m_szSubscribeTag[64] = {};
    char m_szPeerIp[24] = {};
    int m_nPeerPort = 0;
    char m_szServerIp[24] = {};
    int m_nServerPort = 0;
    void* m_pExtra = nullptr;
    int m_nSequence = 0;
    int m_nDirection = DIRECTION_REQUEST;

private:
    int m_nCapacity = 0;
};

}  // namespace RWSdk
