// Receiving side of CRTPSession: datagrams, the TCP framing, the socket
// notices and the self-polled pass.
#include <netinet/in.h>

#include <cstring>

#include "AX_API/AX_ByteOrder.h"
#include "AX_API/AX_Log.h"
#include "AX_API/ThreadBase.h"
#include "RTP/CRTCPReport.h"
#include "RTP/CRTPPacketPool.h"
#include "RTP/CRTPReceiveBatch.h"
#include "RTP/CRTPSession.h"

using Guard = AX_Guard<CNewMutex>;

namespace {

// Header length of a framed packet at p (fixed header, CSRCs, extension
// header and its one word), or 0 when the bytes are no framed packet start.
int32_t FramedHeader(const uint8_t* p)
{
    // Accepts only version 2 with the extension bit set: 0x90 passes, 0x80 does not. The checks
    // below read past the CSRC list, so a caller must first have 12 + 4 * CSRC count + 8 bytes at
    // hand.
    if ((p[0] & 0xC0) != 0x80 || !(p[0] & 0x10))
        return 0;
    // The low four bits count the CSRC words. With RTP's 12-byte fixed header, a first byte of
    // 0x92 puts the extension header at 12 + 8 = 20.
    int32_t at = CRTPPacket::kFixedHeader + 4 * (p[0] & 0x0f);
    if (AX_ReadBE16(p + at) != 1 || AX_ReadBE16(p + at + 2) != 1)
        return 0;
    // Four bytes of extension header plus its single four-byte word, so the result is where the
    // payload starts.
    return at + 8;
}

// Packet length from the extension word: its low two bytes, little-endian.
int32_t FramedLength(const uint8_t* p, int32_t header)
{
    // The extension word is the last four bytes of the header. Bytes 34 12 give 0x1234 = 4660, and
    // that count covers the whole packet, header included; it can never exceed 65535.
    return AX_ReadLE16(p + header - 4);
}

// Compares the address alone and leaves the port out. Both sides must be of the same family, and
// families other than IPv4 and IPv6 never match.
bool SameHost(const sockaddr_storage& a, const sockaddr_storage& b)
{
    if (a.ss_family != b.ss_family)
        return false;
    if (a.ss_family == AF_INET) {
        return reinterpret_cast<const sockaddr_in&>(a).sin_addr.s_addr ==
               reinterpret_cast<const sockaddr_in&>(b).sin_addr.s_addr;
    }
    if (a.ss_family == AF_INET6) {
        return std::memcmp(&reinterpret_cast<const sockaddr_in6&>(a).sin6_addr,
                           &reinterpret_cast<const sockaddr_in6&>(b).sin6_addr, sizeof(in6_addr)) == 0;
    }
    return false;
}

}  // namespace

// ---- datagrams ------------------------------------------------------------

bool CRTPSession::HostExpected(const sockaddr_storage& from, bool withPort) const
{
    // A peer given explicitly wins over the remote address's host. With neither recorded, every
    // sender passes.
    const Address& expected = m_expected.length > 0 ? m_expected : m_remoteHost;
    if (expected.length == 0)
        return true;
    if (!SameHost(expected.store, from))
        return false;
    // The port counts only for an explicitly given peer; the fallback host is matched by address
    // alone, whatever withPort says.
    if (withPort && m_expected.length > 0) {
        return ITPObject::CompareAddress(reinterpret_cast<const sockaddr*>(&expected.store),
                                         reinterpret_cast<const sockaddr*>(&from)) == 0;
    }
    return true;
}

bool CRTPSession::AcceptSender(int32_t channel, const sockaddr_storage& from, int32_t fromLength)
{
    // Remote channels check only the host, so a peer that answers from another port is still
    // accepted, and no peer is recorded for them. Before a remote host is known, any sender
    // passes.
    if (channel == RTP_CHANNEL_REMOTE_RTP || channel == RTP_CHANNEL_REMOTE_RTCP) {
        if (m_remoteHost.length > 0 && !SameHost(m_remoteHost.store, from)) {
            ++m_nRejected;
            return false;
        }
        return true;
    }
    if (!HostExpected(from, m_bExpectedPort)) {
        ++m_nRejected;
        return false;
    }
    // RTP and RTCP each keep their own peer, because the two streams normally come from different
    // ports of the same host.
    Address& peer = channel == RTP_CHANNEL_LOCAL_RTP ? m_peerRTP : m_peerRTCP;
    if (peer.length > 0) {
        if (ITPObject::CompareAddress(reinterpret_cast<const sockaddr*>(&peer.store),
                                      reinterpret_cast<const sockaddr*>(&from)) == 0)
            return true;
        ++m_nRejected;
        return false;
    }
    // The first sender from the expected host is the peer for good.
    std::memcpy(&peer.store, &from, sizeof from);
    // A non-zero length is what marks the peer as recorded. It is set before the listener is told,
    // so a call back into the session already sees the peer.
    peer.length = fromLength;
    char text[ITPObject::kAddressTextSize] = {};
    int32_t port = 0;
    // An address that cannot be turned into text is still accepted. Only the notice is lost, and
    // it is not repeated, since the peer is now recorded.
    if (ITPObject::AddressToText(reinterpret_cast<const sockaddr*>(&from), fromLength, text, &port) != 0)
        return true;
    if (channel == RTP_CHANNEL_LOCAL_RTP) {
        if (m_pRTPListener)
            m_pRTPListener->OnPeerAddress(m_nSessionId, channel, text, port);
    } else if (m_pRTCPListener) {
        m_pRTCPListener->OnPeerAddress(m_nSessionId, channel, text, port);
    }
    return true;
}

int32_t CRTPSession::ReceiveRTP(int32_t channel, ITPObject* socket, bool* delivered)
{
    // With no packet to read into, the -1 looks like an empty socket to the drain loop in
    // ReceiveOn and ends it, leaving the datagram in the socket.
    CRTPPacket* packet = CRTPPacketPool::Instance()->GetPacket();
    if (!packet)
        return -1;
    // This reference holds the packet through the delivery and is released on each way out. A
    // listener that keeps the packet longer needs a reference of its own.
    packet->AddRef();
    if (!m_pRest)
        m_pRest.reset(new char[CRTPPacket::kMaxSize]);
    ITPObject::Datagram item;
    item.buffer = reinterpret_cast<char*>(packet->GetRTPData());
    item.capacity = packet->GetCapacity();
    item.rest = m_pRest.get();
    // The packet's block and the spill area together hold exactly kMaxSize bytes, so only a
    // datagram longer than that comes back as truncated.
    item.restCapacity = CRTPPacket::kMaxSize - item.capacity;
    int32_t received = socket->RecvBatch(&item, 1) == 1 ? item.length : -1;
    if (received == ITPObject::kRecvTruncated) {
        // Longer than any packet: dropped whole, and the drain goes on.
        ++m_nOversized;
        packet->Release();
        // Positive although nothing was delivered: zero or less would make ReceiveOn stop
        // draining.
        return 1;
    }
    if (TakeRTP(channel, packet, received, item.rest, item.from, item.fromLength) && delivered)
        *delivered = true;
    packet->Release();
    return received;
}

bool CRTPSession::TakeRTP(int32_t channel, CRTPPacket* packet, int32_t received, const char* rest,
                          const sockaddr_storage& from, int32_t fromLength)
{
    // A datagram whose header runs past its end is dropped.
    if (received <= 0 || !m_pRTPListener)
        return false;
    // The header is parsed before the sender is checked, so a malformed datagram can never be
    // recorded as the local channel's peer.
    if (packet->SetReceived(received, rest) != 0)
        return false;
    if (!AcceptSender(channel, from, fromLength))
        return false;
    // Reached only for accepted senders, so a refused datagram cannot move the highest sequence.
    int32_t sequence = packet->GetSequence();
    if (sequence > m_nHighestSequence)
        m_nHighestSequence = sequence;
    DeliverRTP(m_nSessionId, channel, packet);
    return true;
}

int32_t CRTPSession::ReceiveRTPBatch(int32_t channel, ITPObject* socket, CRTPReceiveBatch& batch, bool* full)
{
    *full = false;
    const int32_t slots = batch.Fill();
    if (slots <= 0)
        return -1;
    ITPObject::Datagram* items = batch.Items();
    const int32_t received = socket->RecvBatch(items, slots);
    if (received <= 0)
        return received;
    // Sampled after the receive and compared before each delivery, so the first listener call that
    // changes the sockets stops the deliveries that follow it.
    const uint32_t generation = GetSocketGeneration();
    for (int32_t i = 0; i < received; ++i) {
        // Each received slot is taken and released, including those that are skipped; otherwise
        // their packets would not be given back.
        CRTPPacket* packet = batch.Take(i);
        if (GetSocketGeneration() == generation) {
            if (items[i].length == ITPObject::kRecvTruncated)
                ++m_nOversized;  // longer than any packet: dropped whole
            else
                TakeRTP(channel, packet, items[i].length, batch.Rest(i), items[i].from, items[i].fromLength);
        }
        packet->Release();
    }
    *full = received == slots;
    return received;
}

int32_t CRTPSession::ReceiveRTCP(int32_t channel, ITPObject* socket, bool* delivered)
{
    // The datagram is read into the socket object's own buffer, so the object must outlive the
    // parsing below.
    char* buffer = socket->GetBuffer();
    sockaddr_storage from{};
    int32_t fromLength = 0;
    int32_t received = socket->RecvFrom(buffer, socket->GetBufferLength(), &from, &fromLength);
    // AcceptSender comes last on purpose: it may record the peer, which must not happen for a
    // failed receive or while no listener is set.
    if (received > 0 && m_pRTCPListener && AcceptSender(channel, from, fromLength)) {
        // One datagram may be a compound of several reports, and each part reaches the listener in
        // a call of its own.
        CRTCPReport::ForEachPart(reinterpret_cast<const uint8_t*>(buffer), received,
                                 [&](CRTCPPacket* part) { DeliverRTCP(m_nSessionId, channel, part); });
        if (delivered)
            *delivered = true;
    }
    return received;
}

// The id argument is ignored; the listener gets the session's own id. Being virtual, this is where
// a derived class can step in before the listener.
int32_t CRTPSession::DeliverRTP(int32_t, int32_t channel, CRTPPacket* packet)
{
    if (!m_pRTPListener)
        return 0;
    return m_pRTPListener->OnRTPPacket(m_nSessionId, channel, packet);
}

int32_t CRTPSession::DeliverRTCP(int32_t sessionId, int32_t channel, CRTCPPacket* packet)
{
    if (!m_pRTCPListener)
        return 0;
    return m_pRTCPListener->OnRTCPPacket(sessionId, channel, packet);
}

void CRTPSession::AddDatagramSockets(TPSocketSet& set, int32_t& maxSocket)
{
    // The order matters when the set is nearly full: sockets late in the list are the ones left
    // out.
    for (ITPObject* object : {m_pRemoteRTP, m_pLocalRTCP, m_pRemoteRTCP, m_pLocalRTP}) {
        if (!object || object->GetSocket() < 0 || set.IsFull())
            continue;
        int32_t socket = object->GetSocket();
        // The maximum rises only for a handle that really went into the set.
        if (set.Add(socket) == 0 && socket > maxSocket)
            maxSocket = socket;
    }
}

void CRTPSession::AddObjectSockets(TPSocketSet& readSet, TPSocketSet& writeSet, int32_t& maxSocket)
{
    for (ITPObject* object : {m_pLocalRTP, m_pLocalRTCP, m_pRemoteRTP, m_pRemoteRTCP})
        if (object)
            object->AddToSets(maxSocket, readSet, writeSet);
}

int32_t CRTPSession::PollObjects(int32_t& count, TPSocketSet& readSet, TPSocketSet& writeSet,
                                 int32_t& changed)
{
    int32_t handled = 0;
    // The count of ready events is passed by reference through the objects in turn; once it
    // reaches zero the rest are not asked.
    for (ITPObject* object : {m_pLocalRTP, m_pLocalRTCP, m_pRemoteRTP, m_pRemoteRTCP})
        if (object && count > 0)
            handled += object->PollSets(count, readSet, writeSet, changed);
    return handled;
}

int32_t CRTPSession::ReceiveReady(const TPSocketSet& ready, int32_t& remaining, CRTPReceiveBatch* batch)
{
    int32_t attempts = 0;
    // A listener may drop this session's sockets from inside a delivery; the
    // pass ends then, before any pointer it took goes stale.
    const uint32_t generation = GetSocketGeneration();
    for (int32_t channel :
         {RTP_CHANNEL_LOCAL_RTP, RTP_CHANNEL_REMOTE_RTP, RTP_CHANNEL_LOCAL_RTCP, RTP_CHANNEL_REMOTE_RTCP}) {
        ITPObject* object = ChannelObject(channel);
        // A socket that is not ready costs nothing. remaining drops by one for each ready socket,
        // not for each datagram, so the caller can stop early once all ready sockets are served.
        if (remaining <= 0 || !object || !ready.IsSet(object->GetSocket()))
            continue;
        --remaining;
        if (ReceiveOn(channel, object, batch, generation, attempts))
            return attempts;
    }
    return attempts;
}

int32_t CRTPSession::ReceiveSocket(int32_t socket, CRTPReceiveBatch* batch)
{
    int32_t attempts = 0;
    // An object without an open socket can report a negative handle, so a negative argument could
    // otherwise match it.
    if (socket < 0)
        return 0;
    for (int32_t channel :
         {RTP_CHANNEL_LOCAL_RTP, RTP_CHANNEL_REMOTE_RTP, RTP_CHANNEL_LOCAL_RTCP, RTP_CHANNEL_REMOTE_RTCP}) {
        ITPObject* object = ChannelObject(channel);
        if (object && object->GetSocket() == socket) {
            // The result can be ignored because the loop ends here and uses no socket pointer
            // afterwards.
            ReceiveOn(channel, object, batch, GetSocketGeneration(), attempts);
            break;
        }
    }
    return attempts;
}

// An unknown channel and a channel without a socket both give nullptr, and callers skip either
// one.
ITPObject* CRTPSession::ChannelObject(int32_t channel) const
{
    switch (channel) {
        case RTP_CHANNEL_LOCAL_RTP:
            return m_pLocalRTP;
        case RTP_CHANNEL_REMOTE_RTP:
            return m_pRemoteRTP;
        case RTP_CHANNEL_LOCAL_RTCP:
            return m_pLocalRTCP;
        case RTP_CHANNEL_REMOTE_RTCP:
            return m_pRemoteRTCP;
        default:
            return nullptr;
    }
}

bool CRTPSession::ReceiveOn(int32_t channel, ITPObject* object, CRTPReceiveBatch* batch, uint32_t generation,
                            int32_t& attempts)
{
    if (channel == RTP_CHANNEL_LOCAL_RTCP || channel == RTP_CHANNEL_REMOTE_RTCP) {
        // One report a pass.
        ++attempts;
        ReceiveRTCP(channel, object, nullptr);
        return GetSocketGeneration() != generation;
    }
    // Drain: the sockets are non-blocking. A batch that came back short
    // emptied the socket, so no call is spent to learn it.
    for (;;) {
        ++attempts;
        bool full = false;
        // Without a batch, each round reads one datagram and full is not consulted; the loop then
        // ends only on a result of zero or less, or on a socket change.
        int32_t received =
            batch ? ReceiveRTPBatch(channel, object, *batch, &full) : ReceiveRTP(channel, object, nullptr);
        // Tested before anything else, since a listener may have dropped the object that the next
        // round would read from.
        if (GetSocketGeneration() != generation)
            return true;
        // With 16 slots, 16 datagrams mean another round and 9 mean the socket is empty.
        if (received <= 0 || (batch && !full))
            return false;
    }
}

// ---- self-polled pass -----------------------------------------------------

int32_t CRTPSession::Poll()
{
    // Held for the whole pass. The lock is re-entrant, so a listener called from here may use the
    // session again on the same thread.
    Guard guard(*m_pLock);
    int64_t now = AX_GetTickMs();
    if (m_nTransport == RTP_TRANSPORT_TCP) {
        // Queued packets are handed over first, so the object polls that follow can already work
        // on them.
        bool active = HandOverTcp(now, false) > 0;
        for (ITPObject* object : {m_pLocalRTP, m_pLocalRTCP, m_pRemoteRTP, m_pRemoteRTCP})
            if (object && object->Poll() == 0)
                active = true;
        return active ? 0 : 1;
    }
    // An interleaved session has no sockets of its own to poll here, so it reports idle.
    if (m_nTransport != RTP_TRANSPORT_UDP)
        return 1;
    bool active = PacedSendUdp(now) == 1;
    m_readSet.Zero();
    // The two arrays run in parallel: order[i] is read as channels[i]. The copied pointers hold
    // only until the socket generation changes, which the loop below tests before each use.
    ITPObject* order[] = {m_pLocalRTP, m_pRemoteRTP, m_pLocalRTCP, m_pRemoteRTCP};
    const int32_t channels[] = {RTP_CHANNEL_LOCAL_RTP, RTP_CHANNEL_REMOTE_RTP, RTP_CHANNEL_LOCAL_RTCP,
                                RTP_CHANNEL_REMOTE_RTCP};
    for (ITPObject* object : order)
        if (object && object->GetSocket() >= 0)
            m_readSet.Add(object->GetSocket());
    // The default timeout of 0 s and 1 us makes this nearly a plain check. The lock is held while
    // waiting, so a longer timeout also delays other threads that want to send.
    if (m_readSet.Count() > 0 && TPSelect(&m_readSet, nullptr, nullptr, m_nSelectSec, m_nSelectUsec) > 0) {
        uint32_t generation = GetSocketGeneration();
        for (int i = 0; i < 4 && GetSocketGeneration() == generation; ++i) {
            ITPObject* object = order[i];
            if (!object || !m_readSet.IsSet(object->GetSocket()))
                continue;
            // Each ready socket gives one datagram a pass here, with no drain. A datagram that was
            // refused leaves delivered false and does not make the pass active.
            bool delivered = false;
            if (channels[i] == RTP_CHANNEL_LOCAL_RTP || channels[i] == RTP_CHANNEL_REMOTE_RTP)
                ReceiveRTP(channels[i], object, &delivered);
            else
                ReceiveRTCP(channels[i], object, &delivered);
            active = active || delivered;
        }
    }
    // A report sent here does not count as activity in the result.
    ReportIfDue(now);
    return active ? 0 : 1;
}

// ---- TCP notices and framing ----------------------------------------------

int32_t CRTPSession::OnData(int32_t objectId, int32_t connId, const char* data, int32_t length)
{
    Guard guard(*m_pLock);
    if (length <= 0 || !data)
        return 0;
    bool localUnconfirmed = objectId == RTP_CHANNEL_LOCAL_RTP && !m_bPeerConfirmed;
    // Only the connection recorded by OnConnect may feed the local channel; bytes from another one
    // are dropped.
    if (objectId == RTP_CHANNEL_LOCAL_RTP && connId != m_nPeerConnId)
        return 0;
    // A positive answer means the listener took the raw bytes itself, so they skip the framing.
    // Bytes of an unconfirmed peer are not offered here but go on to be buffered.
    if (m_pRTPListener && !localUnconfirmed &&
        m_pRTPListener->OnRawData(m_nSessionId, connId, data, length) > 0)
        return 0;
    if (m_nTransport != RTP_TRANSPORT_TCP)
        return 0;
    // Each piece is 5120 bytes smaller than the reassembly buffer, and complete packets are taken
    // out before the next is added. For example, 600000 bytes go in as 257024, 257024 and 85952.
    for (int32_t offset = 0; offset < length; offset += kReassemblyPiece)
        Reassemble(objectId, data + offset, std::min(kReassemblyPiece, length - offset));
    return 0;
}

void CRTPSession::Reassemble(int32_t channel, const char* data, int32_t length)
{
    if (channel != RTP_CHANNEL_REMOTE_RTP && channel != RTP_CHANNEL_LOCAL_RTP)
        return;
    bool remote = channel == RTP_CHANNEL_REMOTE_RTP;
    // A reference to the member pointer, so the buffer made on first use is kept. Each direction
    // has its own, as a partial packet must wait for the rest of the same stream.
    CFIFOBuffer*& buffer = remote ? m_pRemoteBuffer : m_pLocalBuffer;
    if (!buffer)
        buffer = new CFIFOBuffer(kReassemblyCapacity);
    if (buffer->Append(data, length) != 0) {
        AX_WriteLog(__FILE__, __LINE__, AX_LOG_DEBUG,
                    remote ? "warning: _remoteRTPBuffer->AddData() failed!!\n"
                           : "warning: _localRTPBuffer->AddData() failed!!\n");
    }
    // Bytes of a peer the owner has not confirmed wait, undelivered.
    if (!remote && !m_bPeerConfirmed)
        return;
    // Bytes still held from before the confirmation are parsed here too, on the first data that
    // arrives after it.
    CRTPPacketPool* pool = CRTPPacketPool::Instance();
    // 20 bytes is the shortest framed header: 12 fixed, no CSRCs, and 8 for the extension.
    while (buffer->Available() >= kTcpHeader) {
        const uint8_t* p = buffer->ReadBytes();
        int32_t available = buffer->Available();
        // CSRCs can make the header longer than that minimum: a first byte of 0x9F needs 12 + 60 +
        // 8 = 80 bytes before FramedHeader may look at it.
        int32_t needed = CRTPPacket::kFixedHeader + 4 * (p[0] & 0x0f) + 8;
        if (available < needed)
            break;
        int32_t header = FramedHeader(p);
        if (header == 0) {
            AX_WriteLog(__FILE__, __LINE__, AX_LOG_DEBUG,
                        "wrong protocol: extenstion detection fault while over TCP! \n");
            ++m_nResets;
            // Consumes at least one byte, so the loop always moves forward.
            Resync(buffer);
            continue;
        }
        int32_t length = FramedLength(p, header);
        // A length that cannot hold the header is no packet: reset the
        // stream instead of spinning on it.
        if (length < header) {
            AX_WriteLog(__FILE__, __LINE__, AX_LOG_DEBUG, "rtp over tcp: bad packet length %d, stream reset",
                        length);
            ++m_nResets;
            Resync(buffer);
            continue;
        }
        // A partial packet stays buffered until later data completes it. This holds for an
        // overlong one as well, which is skipped only once it has fully arrived.
        if (available < length)
            break;
        if (length > CRTPPacket::kMaxSize) {
            // A whole frame too long for a packet block: skip it, the
            // framing stays intact.
            AX_WriteLog(__FILE__, __LINE__, AX_LOG_DEBUG, "rtp over tcp: packet of %d bytes skipped", length);
            ++m_nOversized;
            buffer->Consume(length);
            continue;
        }
        CRTPPacket* packet = pool->GetPacket();
        // No packet is free: the bytes stay in place and parsing resumes when more data arrives.
        if (!packet)
            break;
        packet->AddRef();
        // A frame that fails to parse is dropped alone. Consume comes after the delivery because p
        // points into the buffer, and it runs either way to keep the framing aligned.
        if (packet->SetRaw(p, length) == 0 && m_pRTPListener)
            DeliverRTP(m_nSessionId, channel, packet);
        packet->Release();
        buffer->Consume(length);
    }
}

void CRTPSession::Resync(CFIFOBuffer* buffer)
{
    const uint8_t* p = buffer->ReadBytes();
    int32_t available = buffer->Available();
    // The packet start at byte 0 has already been rejected, so the search begins one byte on.
    int32_t skip = 1;
    // With 100 bytes buffered and a good start at 37, 37 bytes go. If nothing matches and the tail
    // has zero CSRC bits, it stops at 81 and keeps 19 bytes, one short of a header.
    for (; skip < available; ++skip) {
        int32_t left = available - skip;
        if (left < CRTPPacket::kFixedHeader + 4 * (p[skip] & 0x0f) + 8)
            break;  // too short to judge: keep it for the next receive
        int32_t header = FramedHeader(p + skip);
        if (header == 0)
            continue;
        int32_t length = FramedLength(p + skip, header);
        // Payload bytes can imitate a header, so the length must be plausible too, from the header
        // size up to kMaxSize.
        if (length >= header && length <= CRTPPacket::kMaxSize)
            break;
    }
    buffer->Consume(skip);
}

int32_t CRTPSession::OnClose(int32_t, int32_t)
{
    Guard guard(*m_pLock);
    if (m_nTransport != RTP_TRANSPORT_TCP || !m_pRTPListener)
        return 0;
    // The local RTP channel is reported whichever object closed. This call leaves the recorded
    // peer as it is.
    return m_pRTPListener->OnPeerClosed(m_nSessionId, RTP_CHANNEL_LOCAL_RTP);
}

int32_t CRTPSession::OnConnect(int32_t objectId, int32_t connId, const char* peerIp, int32_t peerPort)
{
    Guard guard(*m_pLock);
    if (m_nTransport != RTP_TRANSPORT_TCP)
        return 0;
    if (objectId != RTP_CHANNEL_REMOTE_RTP && objectId != RTP_CHANNEL_LOCAL_RTP) {
        AX_WriteLog(__FILE__, __LINE__, AX_LOG_DEBUG, "onConnect wtf? \n");
        return 0;
    }
    // One connection at a time: while a peer is recorded, any further one is counted and refused
    // with -1.
    if (m_peerRTP.length > 0) {
        ++m_nRejected;
        return -1;
    }
    Address address;
    if (!peerIp || ITPObject::ResolveAddress(peerIp, peerPort, &address.store, &address.length) != 0) {
        ++m_nRejected;
        return -1;
    }
    if (!HostExpected(address.store, m_bExpectedPort)) {
        ++m_nRejected;
        return -1;
    }
    // Recorded before the listener is asked, so calls it makes back into the session see the new
    // peer. OnData compares against this connection id.
    m_peerRTP = address;
    m_nPeerConnId = connId;
    // Without a listener the connection is accepted.
    int32_t answer =
        m_pRTPListener ? m_pRTPListener->OnPeerAddress(objectId, RTP_CHANNEL_LOCAL_RTP, peerIp, peerPort) : 0;
    if (answer != 0) {
        // A refused connection is no peer; the next one may still come.
        m_peerRTP = Address();
        m_nPeerConnId = 0;
    }
    return answer;
}

int32_t CRTPSession::OnSendDone(int32_t, int32_t, int32_t sendId, int32_t sentBytes)
{
    Guard guard(*m_pLock);
    if (m_nTransport != RTP_TRANSPORT_TCP)
        return 0;
    auto found = m_pending.find(sendId);
    if (found == m_pending.end()) {
        AX_WriteLog(__FILE__, __LINE__, AX_LOG_DEBUG, "what the ??\n");
        return 0;
    }
    // Zero is the completed case; with any other value the packet stays in m_pending and is not
    // counted.
    if (sentBytes != 0) {
        AX_WriteLog(__FILE__, __LINE__, AX_LOG_DEBUG, "warning : RTP over TCP, send partial!!\n");
        return 0;
    }
    CRTPPacket* packet = found->second;
    m_nPacketsSent += 1;
    // The length is read before Release, after which the packet may no longer be ours. Erasing the
    // entry then drops the last pointer this map held to it.
    m_nBytesSent += packet->GetPacketLength();
    packet->Release();
    m_pending.erase(found);
    return 0;
}
