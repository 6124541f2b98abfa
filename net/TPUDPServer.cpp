/*
 * Receives datagrams on a bound socket and gives each sender an id that the listener can answer
 * to. m_peerIds leads from address to id and m_peers from id to address, so the two must change
 * together. OnDatagram looks the sender up, asks the listener about a new one through OnConnect,
 * and passes the data on if it is accepted. Send queues a row under the id, and the send pass of
 * TPUDPObject brings it to SendRaw, which finds the address again.
 */
#include "net/TPUDPServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdio>
#include <cstring>

namespace {

// True for text of four decimal numbers whose first is 224..239.
bool IsMulticastGroupText(const char* text)
{
    unsigned parts[4];
    char tail = 0;
    // The final %c catches trailing text: four numbers alone give 4, while anything after them
    // gives 5 and is refused. The width of 3 bounds each number at 999, and the loop below refuses
    // those above 255.
    if (std::sscanf(text, "%3u.%3u.%3u.%3u%c", &parts[0], &parts[1], &parts[2], &parts[3], &tail) != 4)
        return false;
    for (unsigned part : parts) {
        if (part > 255)
            return false;
    }
    return parts[0] >= 224 && parts[0] <= 239;
}

}  // namespace

TPUDPServer::TPUDPServer(ITPListener* listener, int32_t objectId) : TPUDPObject(listener, nullptr, objectId)
{
}

TPUDPServer::TPUDPServer(ITPListener* listener, CNewMutex* lock, int32_t objectId)
    : TPUDPObject(listener, lock, objectId)
{
}

TPUDPServer::~TPUDPServer()
{
    Close();
}

bool TPUDPServer::AddressKey::operator==(const AddressKey& other) const
{
    return memcmp(bytes, other.bytes, sizeof(bytes)) == 0;
}

size_t TPUDPServer::AddressKeyHash::operator()(const AddressKey& key) const
{
    // FNV-1a over the whole key.
    uint64_t hash = 1469598103934665603ULL;
    for (uint8_t byte : key.bytes) {
        hash ^= byte;
        hash *= 1099511628211ULL;
    }
    return static_cast<size_t>(hash);
}

// Fills 7 bytes for IPv4 (1 + 2 + 4) and 19 for IPv6 (1 + 2 + 16). The rest must be zero, since
// comparison and hash cover all 20. The leading 4 or 6 keeps the families apart.
bool TPUDPServer::MakeKey(const sockaddr_storage& address, AddressKey* key)
{
    *key = AddressKey();
    if (address.ss_family == AF_INET) {
        auto* v4 = reinterpret_cast<const sockaddr_in*>(&address);
        key->bytes[0] = 4;
        memcpy(key->bytes + 1, &v4->sin_port, 2);
        memcpy(key->bytes + 3, &v4->sin_addr, 4);
        return true;
    }
    if (address.ss_family == AF_INET6) {
        auto* v6 = reinterpret_cast<const sockaddr_in6*>(&address);
        key->bytes[0] = 6;
        memcpy(key->bytes + 1, &v6->sin6_port, 2);
        memcpy(key->bytes + 3, &v6->sin6_addr, 16);
        return true;
    }
    return false;
}

// Takes effect at once. Rows still queued for the peer stay until SendRaw reports the id as
// unknown and the send pass drops them.
int32_t TPUDPServer::Disconnect(int32_t connId)
{
    AX_Guard<CNewMutex> guard(*m_pLock);
    auto peer = m_peers.find(static_cast<uint32_t>(connId));
    if (peer == m_peers.end())
        return TP_ERR_UNKNOWN_ID;
    AddressKey key;
    // The key is rebuilt from the stored address, so this has to come before the peer is erased.
    if (MakeKey(peer->second.address, &key))
        m_peerIds.erase(key);
    m_peers.erase(peer);
    return 0;
}

int32_t TPUDPServer::Listen(const char* ip, int32_t port, int32_t reuse)
{
    const char* host = ip && *ip ? ip : "0.0.0.0";
    LookedUp group;
    bool joins = false;
    if (IsMulticastGroupText(host)) {
        // The group address is kept for the join, and host changes to any address for the bind.
        group = LookUp(host, port);
        if (group.found && group.store.ss_family == AF_INET) {
            joins = true;
            host = "0.0.0.0";
        }
    }
    const LookedUp local = LookUp(host, port);
    AX_Guard<CNewMutex> guard(*m_pLock);
    // A lookup that fails leaves the stores as they were.
    if (group.found)
        m_groupAddress = group.store;
    // Set on every call, so a later Listen on a plain address does not join the earlier group.
    m_bGroup = joins;
    StoreRemote(local);
    if (m_socket < 0) {
        m_socket = socket(m_remoteAddress.ss_family, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_UDP);
        if (m_socket < 0)
            return TP_ERR_FAILED;
    }
    int value = reuse;
    if (setsockopt(m_socket, SOL_SOCKET, SO_REUSEADDR, &value, sizeof(value)) != 0 ||
        SetNonBlocking(m_socket) != 0 ||
        bind(m_socket, reinterpret_cast<sockaddr*>(&m_remoteAddress), m_nRemoteAddressLength) != 0) {
        CloseSocket();
        return TP_ERR_FAILED;
    }
    ApplyBufferSizes(m_socket);
    if (m_bGroup) {
        ip_mreq request{};
        request.imr_multiaddr = reinterpret_cast<sockaddr_in*>(&m_groupAddress)->sin_addr;
        request.imr_interface.s_addr = htonl(INADDR_ANY);
        // Without membership the socket would hear nothing of the group.
        if (setsockopt(m_socket, IPPROTO_IP, IP_ADD_MEMBERSHIP, &request, sizeof(request)) != 0) {
            CloseSocket();
            return TP_ERR_FAILED;
        }
    }
    return m_socket;
}

int32_t TPUDPServer::Send(int32_t key, const char* data, int32_t length)
{
    if (length < 0 || (!data && length > 0))
        return TP_ERR_FAILED;
    AX_Guard<CNewMutex> guard(*m_pLock);
    if (!m_peers.count(static_cast<uint32_t>(key)))
        return TP_ERR_UNKNOWN_ID;
    return QueueRow(m_sendQueue, key, data, length, m_socket);
}

int32_t TPUDPServer::SendRaw(int32_t key, const char* data, int32_t length)
{
    AX_Guard<CNewMutex> guard(*m_pLock);
    auto peer = m_peers.find(static_cast<uint32_t>(key));
    // An unknown peer is reported before a missing socket. The send pass drops a row only for
    // TP_ERR_UNKNOWN_ID and keeps it at the head after any other failure.
    if (peer == m_peers.end())
        return TP_ERR_UNKNOWN_ID;
    if (m_socket < 0)
        return TP_ERR_FAILED;
    if (length <= 0)
        return 0;
    ssize_t sent =
        sendto(m_socket, data, static_cast<size_t>(length), MSG_NOSIGNAL,
               reinterpret_cast<const sockaddr*>(&peer->second.address), peer->second.addressLength);
    return sent < 0 ? TP_ERR_FAILED : static_cast<int32_t>(sent);
}

// Lowering the limit removes nobody. Known peers go on, and new senders are dropped until the
// count falls below it.
int32_t TPUDPServer::SetPeerLimit(int32_t limit)
{
    if (limit < 1)
        return -1;
    AX_Guard<CNewMutex> guard(*m_pLock);
    m_nPeerLimit = limit;
    return 0;
}

int32_t TPUDPServer::GetPeerCount()
{
    AX_Guard<CNewMutex> guard(*m_pLock);
    return static_cast<int32_t>(m_peers.size());
}

// The count also takes in datagrams from refused senders and from address families that MakeKey
// does not handle.
int64_t TPUDPServer::GetDroppedCount()
{
    AX_Guard<CNewMutex> guard(*m_pLock);
    return m_nDropped;
}

// Ids run from 1 to kMaxId and then start again, passing over those in use. From kMaxId, with 1
// and 2 taken, the next is 3; 0 is never given out.
uint32_t TPUDPServer::NextPeerId()
{
    do {
        if (++m_nNextPeerId > static_cast<uint32_t>(kMaxId))
            m_nNextPeerId = 1;
    } while (m_peers.count(m_nNextPeerId));
    return m_nNextPeerId;
}

void TPUDPServer::OnDatagram(const sockaddr_storage& from, int32_t fromLength, int32_t length, Pass)
{
    if (!m_pListener)
        return;
    AddressKey key;
    if (!MakeKey(from, &key)) {
        ++m_nDropped;
        return;
    }
    auto known = m_peerIds.find(key);
    if (known != m_peerIds.end()) {
        DeliverReceived(static_cast<int32_t>(known->second), length);
        return;
    }
    // Only new senders meet the limit: with 256, the 257th address is dropped while the recorded
    // ones are still served.
    if (static_cast<int32_t>(m_peers.size()) >= m_nPeerLimit) {
        ++m_nDropped;
        return;
    }
    uint32_t id = NextPeerId();
    // Recorded before OnConnect runs, so the listener can already call Send with the new id inside
    // that notice.
    Peer& peer = m_peers[id];
    peer.address = from;
    peer.addressLength = fromLength;
    peer.id = id;
    m_peerIds[key] = id;
    char text[kAddressTextSize] = {};
    int32_t port = 0;
    AddressToText(reinterpret_cast<const sockaddr*>(&from), fromLength, text, &port);
    // The datagram is still in the receive buffer while the lock is released for OnConnect.
    // Lending the buffer keeps the bytes for OnData, and every path from here must reach
    // ReturnBuffer.
    LentBuffer lent = LendBuffer();
    int32_t answer =
        Unlocked([&] { return m_pListener->OnConnect(m_nObjectId, static_cast<int32_t>(id), text, port); });
    // The listener or another thread may have disconnected the id meanwhile, so the peer is looked
    // up afresh. If it was accepted but is gone, the datagram is not delivered.
    auto recorded = m_peers.find(id);
    if (answer != 0) {
        // A refused sender's datagram goes nowhere; it is asked again next time.
        if (recorded != m_peers.end()) {
            m_peers.erase(recorded);
            auto byAddress = m_peerIds.find(key);
            // The address entry goes only while it still names this id.
            if (byAddress != m_peerIds.end() && byAddress->second == id)
                m_peerIds.erase(byAddress);
        }
        ++m_nDropped;
    } else if (recorded != m_peers.end()) {
        Unlocked(
            [&] { return m_pListener->OnData(m_nObjectId, static_cast<int32_t>(id), lent.data, length); });
    }
    ReturnBuffer(lent);
}
