#pragma once

#include <cstdint>

#include "DGP/DGPBase.h"

namespace DGP {

// The right bits of a device or a channel: "rights" in base 2 in the document.
class DGPRights : public DGPBase {
public:
    // 0, or -1 (value unchanged) when the element has no "rights".
    int Read(DGPElementSource& source) override;
    // The owner writes "rights" itself.
    int WriteXml(wbl::pugi::xml_node) override { return 0; }

    // The mask is widened with its sign, so bit 31 asks for bits 32 to 63 too.
    bool HasRight(int32_t mask) const
    {
        return (m_nRights & static_cast<uint64_t>(static_cast<int64_t>(mask))) != 0;
    }

    uint64_t m_nRights = 0;
};

}  // namespace DGP
