/*
 * Manages the body buffer of a SIP packet and its bounded text copies. The capacity is fixed at
 * construction, and the buffer is one byte larger for the terminator. A copy gets a body buffer of
 * its own, so both packets can be changed and destroyed separately.
 */
#include "Module/CSIPPacket.h"

#include <cstring>

namespace RWSdk {

CSIPPacket::CSIPPacket(int direction, int capacity)
    : m_nDirection(direction), m_nCapacity(capacity > 0 ? capacity : 0)
{
    // The trailing parentheses zero the buffer, so the body reads as empty text before SetBody is
    // called.
    if (m_nCapacity > 0)
        m_pBody = new char[m_nCapacity + 1]();
}

// The base is default-constructed, so none of its state is taken from other. A new field must be
// added here by hand or clones will lose it.
CSIPPacket::CSIPPacket(const CSIPPacket& other) : wbl::DRefObj()
{
    // Every field but the body is plain data.
    m_nBodySize = other.m_nBodySize;
    memcpy(m_szContentType, other.m_szContentType, sizeof m_szContentType);
    memcpy(m_szFromUser, other.m_szFromUser, sizeof m_szFromUser);
    memcpy(m_szFromHost, other.m_szFromHost, sizeof m_szFromHost);
    memcpy(m_szFromExtra, other.m_szFromExtra, sizeof m_szFromExtra);
    memcpy(m_szToUser, other.m_szToUser, sizeof m_szToUser);
    memcpy(m_szToHost, other.m_szToHost, sizeof m_szToHost);
    memcpy(m_szToExtra, other.m_szToExtra, sizeof m_szToExtra);
    m_nContext = other.m_nContext;
    m_nMethod = other.m_nMethod;
    m_nExpires = other.m_nExpires;
    m_nTid = other.m_nTid;
    m_nCid = other.m_nCid;
    m_nDid = other.m_nDid;
    memcpy(m_szCallIdNumber, other.m_szCallIdNumber, sizeof m_szCallIdNumber);
    memcpy(m_szCallIdHost, other.m_szCallIdHost, sizeof m_szCallIdHost);
    memcpy(m_szSubscribeTag, other.m_szSubscribeTag, sizeof m_szSubscribeTag);
    memcpy(m_szPeerIp, other.m_szPeerIp, sizeof m_szPeerIp);
    m_nPeerPort = other.m_nPeerPort;
    memcpy(m_szServerIp, other.m_szServerIp, sizeof m_szServerIp);
    m_nServerPort = other.m_nServerPort;
    // Just the pointer is copied: both packets then refer to the same object, which the destructor
    // does not free.
    m_pExtra = other.m_pExtra;
    m_nSequence = other.m_nSequence;
    m_nDirection = other.m_nDirection;
    m_nCapacity = other.m_nCapacity;
    if (m_nCapacity > 0) {
        m_pBody = new char[m_nCapacity + 1];
        // The whole buffer is copied rather than m_nBodySize bytes, since GetBody lets callers
        // write to it directly.
        memcpy(m_pBody, other.m_pBody, m_nCapacity + 1);
    }
}

CSIPPacket::~CSIPPacket()
{
    delete[] m_pBody;
}

void CSIPPacket::SetBody(const char* text)
{
    if (!text || !m_pBody)
        return;
    const size_t n = strnlen(text, static_cast<size_t>(m_nCapacity));
    memcpy(m_pBody, text, n);
    m_pBody[n] = '\0';
    m_nBodySize = static_cast<int>(n);
}

void CSIPPacket::CopyText(char* dst, size_t size, const char* src)
{
    if (!dst || size == 0)
        return;
    if (!src) {
        dst[0] = '\0';
        return;
    }
    // With size 64, at most 63 characters are kept and the last byte is left for the zero.
    const size_t n = strnlen(src, size - 1);
    memcpy(dst, src, n);
    dst[n] = '\0';
}

}  // namespace RWSdk
