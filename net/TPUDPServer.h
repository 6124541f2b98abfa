#pragma once

#include <unordered_map>

#include "net/TPUDPObject.h"

// Bound UDP socket (optionally joined to a multicast group) that tells its
// senders apart. Senders are recorded by their full address, at most
// peer-limit of them; the peer ids handed to the listener are the object's own.
class TPUDPServer : public TPUDPObject {
public:
    static constexpr int32_t kDefaultPeerLimit = 256;

    TPUDPServer(ITPListener* listener, int32_t objectId);
    TPUDPServer(ITPListener* listener, CNewMutex* lock, int32_t objectId);
    ~TPUDPServer() override;

    // Forgets the peer; -102 when it is unknown.
    int32_t Disconnect(int32_t connId) override;
    // Binds ("0.0.0.0" without ip); an IPv4 group 224..239 binds the port on
    // any address and joins the group. The socket or -1.
    int32_t Listen(const char* ip, int32_t port, int32_t reuse = 1) override;
    // Queues a datagram to peer key; -102 for an unknown peer.
    int32_t Send(int32_t key, const char* data, int32_t length) override;
    int32_t SendRaw(int32_t key, const char* data, int32_t length) override;

    // Most senders recorded at once; a new sender beyond it is dropped.
    int32_t SetPeerLimit(int32_t limit);
    int32_t GetPeerCount();
    // Datagrams dropped because the peer table was full.
    int64_t GetDroppedCount();

protected:
    // Matches the datagram's sender to a peer and hands the datagram on; a
    // new sender's OnConnect and the OnData run with the lock released.
    void OnDatagram(const sockaddr_storage& from, int32_t fromLength, int32_t length, Pass pass) override;

private:
    struct Peer {
        sockaddr_storage address{};
        int32_t addressLength = 0;
        int32_t flag = 1;
        uint32_t id = 0;
    };
    struct AddressKey {
        uint8_t bytes[20] = {};  // family, port and address
        bool operator==(const AddressKey& other) const;
    };
    struct AddressKeyHash {
        size_t operator()(const AddressKey& key) const;
    };

    static bool MakeKey(const sockaddr_storage& address, AddressKey* key);
    uint32_t NextPeerId();
    int32_t SendHead();

    std::unordered_map<AddressKey, uint32_t, AddressKeyHash> m_peerIds;
    std::unordered_map<uint32_t, Peer> m_peers;
    uint32_t m_nNextPeerId = 0;
    int32_t m_nPeerLimit = kDefaultPeerLimit;
    int64_t m_nDropped = 0;
    sockaddr_storage m_groupAddress{};
    bool m_bGroup = false;
};
