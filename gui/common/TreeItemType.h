#pragma once

#include <cstdint>

namespace GXM {

// The node kinds of a device-tree item as a 96-bit set: bits 0 to 31 in the
// first word, 32 to 63 in the second, 64 to 95 in the third. Bits 0, 1 and 2
// are the department, device and channel kinds.
struct TreeItemType {
    uint32_t words[3] = {0, 0, 0};

    static constexpr int kBits = 96;

    // The set with only bit k; empty for k outside 0 to 95.
    static constexpr TreeItemType Bit(int k)
    {
        TreeItemType type;
        if (k >= 0 && k < kBits)
            type.words[k / 32] = uint32_t(1) << (k % 32);
        return type;
    }
    constexpr bool Has(int k) const { return k >= 0 && k < kBits && (words[k / 32] >> (k % 32)) & 1u; }
    constexpr bool Intersects(const TreeItemType& other) const
    {
        return (words[0] & other.words[0]) || (words[1] & other.words[1]) || (words[2] & other.words[2]);
    }
    constexpr bool IsEmpty() const { return !words[0] && !words[1] && !words[2]; }
    constexpr TreeItemType operator|(const TreeItemType& other) const
    {
        TreeItemType type;
        for (int i = 0; i < 3; ++i)
            type.words[i] = words[i] | other.words[i];
        return type;
    }
    constexpr bool operator==(const TreeItemType& other) const
    {
        return words[0] == other.words[0] && words[1] == other.words[1] && words[2] == other.words[2];
    }
    constexpr bool operator!=(const TreeItemType& other) const { return !(*this == other); }
};

// The single-bit sets the program names, bits 0 to 69.
constexpr int kTreeItemTypeCount = 70;
extern const TreeItemType kTreeItemTypes[kTreeItemTypeCount];

}  // namespace GXM
