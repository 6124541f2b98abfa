#pragma once

// A whole CFL message, as a server sends it, handed to a module as its
// session hands a decoded one: the first byte picks the request that waits
// for it (wrapping over the module's table), the second how it arrives
// (bit 0: its body apart, as a large body comes; bit 1: a refused status;
// bit 2, for a host that has the setting: device documents compressed);
// the rest is the message, head and body.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

#include "Module/PacketRef.h"
#include "Src/RWSDKMessage.h"
#include "cfl/CFLMessage.h"
#include "cfl/registry/CFLCatalogues.h"

namespace modulefuzz {

constexpr uint32_t kFeedSequence = 91;
// The longest body handed apart: a longer declared one is not fed.
constexpr int32_t kFeedBodyLimit = 1 << 20;

struct FedPacket {
    RWSdk::PacketRef<CFLMessage> packet;
    // The body handed apart (empty: none).
    std::vector<char> body;
    bool apart = false;
};

inline void FeedCheck(bool ok)
{
    if (!ok)
        __builtin_trap();
}

inline void RegisterCatalogues()
{
    static const bool registered = CFLRegisterCatalogues() == 0;
    FeedCheck(registered);
}

// The message of data (after its two leading bytes), decoded by the
// receive factory; false when it is no message.
inline bool Decode(const uint8_t* data, size_t size, FedPacket& fed)
{
    if (size < 3 || size > 256 * 1024)
        return false;
    RegisterCatalogues();
    const uint8_t how = data[1];
    // Exactly the bytes given: no zero byte after them.
    std::vector<char> bytes(data + 2, data + size);
    int32_t consumed = 0;
    CFLMessage* packet =
        CFLMessage::CreatePacket(bytes.data(), static_cast<int32_t>(bytes.size()), &consumed);
    if (!packet)
        return false;
    fed.packet = RWSdk::PacketRef<CFLMessage>(packet);
    packet->m_nSequence = kFeedSequence;
    if (auto* response = dynamic_cast<CFLMessageResponse*>(packet); response && (how & 2))
        response->m_nStatusCode = 400 + how;
    HTTPCommon& http = packet->Http();
    fed.apart = (how & 1) != 0 || http.m_nBodyLength < http.m_nContentLength;
    if (fed.apart) {
        // The session hands a large body of the declared length apart: what
        // followed the head, cut or padded to it.
        const int32_t length = http.m_nContentLength;
        if (length < 1 || length > kFeedBodyLimit)
            return false;
        static const char kBlank[] = "\r\n\r\n";
        const auto blank = std::search(bytes.begin(), bytes.end(), kBlank, kBlank + 4);
        const size_t head =
            blank == bytes.end() ? bytes.size() : static_cast<size_t>(blank - bytes.begin()) + 4;
        fed.body.assign(static_cast<size_t>(length), '\0');
        for (size_t i = 0; i < fed.body.size() && head + i < bytes.size(); ++i)
            fed.body[i] = bytes[head + i];
    }
    return true;
}

// The request of the table's row the first byte picks, waiting on the
// packet's sequence number in module.
template <class Module, size_t N>
wbl::DRefPtr<RWSdk::RWSDKMessage> Wait(Module* module, const int32_t (&types)[N], uint8_t pick)
{
    wbl::DRefPtr<RWSdk::RWSDKMessage> waiting(new RWSdk::RWSDKMessage(types[pick % N]));
    if (waiting->GetPayload())
        module->PushWaitingMsg(static_cast<int>(kFeedSequence), waiting.get());
    return waiting;
}

template <class Module>
void Forget(Module* module)
{
    wbl::DRefPtr<RWSdk::RWSDKMessage> left;
    module->PopWaitingMsg(static_cast<int>(kFeedSequence), left);
}

}  // namespace modulefuzz
