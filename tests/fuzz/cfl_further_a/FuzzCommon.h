#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "cfl/CFLMessage.h"
#include "cfl/registry/CFLCatalogues.h"

namespace furtherfuzz {

inline void Check(bool ok)
{
    if (!ok)
        __builtin_trap();
}

// The input as a zero-terminated text (the readers take received bodies,
// which the reassembler always ends with a zero byte).
inline std::string Text(const uint8_t* data, size_t size)
{
    return std::string(reinterpret_cast<const char*>(data), size);
}

// The receive factory over the bytes; a packet it makes is written back.
inline void ThroughFactory(const std::string& bytes)
{
    static const bool installed = CFLRegisterCatalogues() == 0;
    Check(installed);
    int32_t consumed = 0;
    CFLMessage* packet =
        CFLMessage::CreatePacket(bytes.c_str(), static_cast<int32_t>(bytes.size()), &consumed);
    if (!packet)
        return;
    packet->AddRef();
    Check(consumed > 0 && consumed <= static_cast<int32_t>(bytes.size()));
    packet->Encode();
    packet->Release();
}

}  // namespace furtherfuzz
