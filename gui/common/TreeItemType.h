/*
 * Provides a fixed-size set of 96 bits and the named one-bit sets used as tree node kinds. A set
 * is usually built from the named constants with operator|, then tested with Intersects, Has or
 * operator&. Bit and Has share one mapping from bit number to word and shift, so positions agree
 * wherever a kind is made or tested. Apart from clear, ToString and the kTreeItemTypes table, what
 * is declared here can be evaluated at compile time.
 */
#pragma once

#include <cstdint>
#include <string>

namespace GXM {

// The node kinds of a device-tree item as a 96-bit set: bits 0 to 31 in the
// first word, 32 to 63 in the second, 64 to 95 in the third. Bits 0, 1 and 2
// are the department, device and channel kinds.
struct TreeItemType {
    // The lowest word is stored first, while the constructors take the highest word first. Code
    // that indexes this array directly must use words[k / 32] for bit k.
    uint32_t words[3] = {0, 0, 0};

    // Three words of 32 bits; Bit and Has both check against it before indexing, so it must change
    // together with the size of words.
    static constexpr int kBits = 96;

    constexpr TreeItemType() = default;
    // Bits 0 to 31.
    explicit constexpr TreeItemType(uint32_t w0) : words{w0, 0, 0} {}
    // The higher word first: (1, 0) is bit 32.
    constexpr TreeItemType(uint32_t w1, uint32_t w0) : words{w0, w1, 0} {}
    // The number of arguments decides where the first one lands: (1) is bit 0, (1, 0) is bit 32
    // and (1, 0, 0) is bit 64.
    constexpr TreeItemType(uint32_t w2, uint32_t w1, uint32_t w0) : words{w0, w1, w2} {}

    void clear() { words[0] = words[1] = words[2] = 0; }

    // The set with only bit k; empty for k outside 0 to 95.
    static constexpr TreeItemType Bit(int k)
    {
        TreeItemType type;
        // The range test keeps the index inside words. For k = 37 the word is 37 / 32 = 1 and the
        // shift is 37 % 32 = 5, so words[1] becomes 0x20.
        if (k >= 0 && k < kBits)
            type.words[k / 32] = uint32_t(1) << (k % 32);
        return type;
    }
    // The range is tested first, so an out-of-range k gives false without touching words. The &
    // binds tighter than &&, so the mask applies to the shifted word alone.
    constexpr bool Has(int k) const { return k >= 0 && k < kBits && (words[k / 32] >> (k % 32)) & 1u; }
    constexpr bool Intersects(const TreeItemType& other) const
    {
        // One shared bit is enough. An empty set intersects nothing, not even another empty set,
        // so an empty filter matches no item.
        return (words[0] & other.words[0]) || (words[1] & other.words[1]) || (words[2] & other.words[2]);
    }
    constexpr bool IsEmpty() const { return !words[0] && !words[1] && !words[2]; }
    constexpr TreeItemType operator|(const TreeItemType& other) const
    {
        TreeItemType type;
        // Neither operand changes. Kinds add up: bit 1 with bit 2 gives words[0] = 6.
        for (int i = 0; i < 3; ++i)
            type.words[i] = words[i] | other.words[i];
        return type;
    }
    constexpr TreeItemType operator&(const TreeItemType& other) const
    {
        TreeItemType type;
        for (int i = 0; i < 3; ++i)
            type.words[i] = words[i] & other.words[i];
        return type;
    }
    // The highest word decides first, so sets order as 96-bit numbers.
    constexpr bool operator<(const TreeItemType& other) const
    {
        // The first differing word from the top settles it: bit 32 alone is greater than a set
        // with all of bits 0 to 31. This is a strict ordering consistent with operator==, so sets
        // can be keys of a std::map.
        for (int i = 2; i >= 0; --i)
            if (words[i] != other.words[i])
                return words[i] < other.words[i];
        return false;
    }
    // "0x%08x,0x%08x,0x%08x", the highest word first, for log lines.
    std::string ToString() const;
    constexpr bool operator==(const TreeItemType& other) const
    {
        return words[0] == other.words[0] && words[1] == other.words[1] && words[2] == other.words[2];
    }
    constexpr bool operator!=(const TreeItemType& other) const { return !(*this == other); }
};

// The single-bit sets the program names, bits 0 to 69 (also by name below).
constexpr int kTreeItemTypeCount = 70;
// Valid indexes are 0 to 69. The elements are not visible here, so unlike the constants below they
// cannot be used in constant expressions by code that sees just this header.
extern const TreeItemType kTreeItemTypes[kTreeItemTypeCount];

// Each constant is its bit position, so renumbering one changes the meaning of any set stored or
// passed as raw words. Compare them by value: a namespace-scope constexpr object has its own copy
// in each source file.
constexpr TreeItemType TREE_TYPE_DEPARTMENT = TreeItemType::Bit(0);
constexpr TreeItemType TREE_TYPE_DEVICE = TreeItemType::Bit(1);
constexpr TreeItemType TREE_TYPE_CHANNEL = TreeItemType::Bit(2);
constexpr TreeItemType TREE_TYPE_FAVOURITE = TreeItemType::Bit(3);
constexpr TreeItemType TREE_TYPE_ALARMIN = TreeItemType::Bit(4);
constexpr TreeItemType TREE_TYPE_ALARMOUT = TreeItemType::Bit(5);
constexpr TreeItemType TREE_TYPE_CAMERA = TreeItemType::Bit(6);
constexpr TreeItemType TREE_TYPE_SPHERICAL = TreeItemType::Bit(7);
constexpr TreeItemType TREE_TYPE_SPHERE = TreeItemType::Bit(8);
constexpr TreeItemType TREE_TYPE_BAY = TreeItemType::Bit(9);
constexpr TreeItemType TREE_TYPE_DECODER = TreeItemType::Bit(10);
constexpr TreeItemType TREE_TYPE_TVWALL_IN = TreeItemType::Bit(11);
constexpr TreeItemType TREE_TYPE_TVWALL_OUT = TreeItemType::Bit(12);
constexpr TreeItemType TREE_TYPE_DOOR = TreeItemType::Bit(13);
constexpr TreeItemType TREE_TYPE_DVR = TreeItemType::Bit(14);
constexpr TreeItemType TREE_TYPE_IPC = TreeItemType::Bit(15);
constexpr TreeItemType TREE_TYPE_NVS = TreeItemType::Bit(16);
constexpr TreeItemType TREE_TYPE_MCD = TreeItemType::Bit(17);
constexpr TreeItemType TREE_TYPE_SVR = TreeItemType::Bit(18);
constexpr TreeItemType TREE_TYPE_NVR = TreeItemType::Bit(19);
constexpr TreeItemType TREE_TYPE_BIGSCREEN = TreeItemType::Bit(20);
constexpr TreeItemType TREE_TYPE_NVD = TreeItemType::Bit(21);
constexpr TreeItemType TREE_TYPE_SNVD = TreeItemType::Bit(22);
constexpr TreeItemType TREE_TYPE_K8 = TreeItemType::Bit(23);
constexpr TreeItemType TREE_TYPE_NVRPRO = TreeItemType::Bit(24);
constexpr TreeItemType TREE_TYPE_IVS_PC = TreeItemType::Bit(25);
constexpr TreeItemType TREE_TYPE_IVS_V = TreeItemType::Bit(26);
constexpr TreeItemType TREE_TYPE_ISD = TreeItemType::Bit(27);
constexpr TreeItemType TREE_TYPE_IVS_B = TreeItemType::Bit(28);
constexpr TreeItemType TREE_TYPE_RESERVED29 = TreeItemType::Bit(29);
constexpr TreeItemType TREE_TYPE_IVS_FR = TreeItemType::Bit(30);
// The top bit of the first word, 0x80000000. Bit shifts an unsigned 1, so reaching this position
// is well defined.
constexpr TreeItemType TREE_TYPE_CAPTURE = TreeItemType::Bit(31);
// The second word starts here: words[1] = 1, which equals TreeItemType(1, 0).
constexpr TreeItemType TREE_TYPE_SPEED = TreeItemType::Bit(32);
constexpr TreeItemType TREE_TYPE_TRAFFIC_LIGHT = TreeItemType::Bit(33);
constexpr TreeItemType TREE_TYPE_INCORPORATE = TreeItemType::Bit(34);
constexpr TreeItemType TREE_TYPE_ALARMHOST = TreeItemType::Bit(35);
constexpr TreeItemType TREE_TYPE_VOICE_CHANNEL = TreeItemType::Bit(36);
constexpr TreeItemType TREE_TYPE_BAY_VIDEO = TreeItemType::Bit(37);
constexpr TreeItemType TREE_TYPE_MDVR = TreeItemType::Bit(38);
constexpr TreeItemType TREE_TYPE_INTELLI = TreeItemType::Bit(39);
constexpr TreeItemType TREE_TYPE_DOORDEV = TreeItemType::Bit(40);
constexpr TreeItemType TREE_TYPE_DYNDEV = TreeItemType::Bit(41);
constexpr TreeItemType TREE_TYPE_VOICE = TreeItemType::Bit(42);
constexpr TreeItemType TREE_TYPE_VOICENET = TreeItemType::Bit(43);
constexpr TreeItemType TREE_TYPE_DEV506 = TreeItemType::Bit(44);
constexpr TreeItemType TREE_TYPE_DEV406 = TreeItemType::Bit(45);
constexpr TreeItemType TREE_TYPE_DEV9 = TreeItemType::Bit(46);
constexpr TreeItemType TREE_TYPE_DYN_CHANNEL = TreeItemType::Bit(47);
constexpr TreeItemType TREE_TYPE_UDS = TreeItemType::Bit(48);
constexpr TreeItemType TREE_TYPE_SMART_IPC = TreeItemType::Bit(49);
constexpr TreeItemType TREE_TYPE_SMART_NVR = TreeItemType::Bit(50);
constexpr TreeItemType TREE_TYPE_EVS = TreeItemType::Bit(51);
constexpr TreeItemType TREE_TYPE_ROOT = TreeItemType::Bit(52);
constexpr TreeItemType TREE_TYPE_DIRECTORY = TreeItemType::Bit(53);
constexpr TreeItemType TREE_TYPE_VIDEO = TreeItemType::Bit(54);
constexpr TreeItemType TREE_TYPE_DEV509 = TreeItemType::Bit(55);
constexpr TreeItemType TREE_TYPE_AHOST_ALARMIN = TreeItemType::Bit(56);
constexpr TreeItemType TREE_TYPE_DYN_TEMPERATURE = TreeItemType::Bit(57);
constexpr TreeItemType TREE_TYPE_DYN_HUMIDITY = TreeItemType::Bit(58);
constexpr TreeItemType TREE_TYPE_DYN_WINDSPEED = TreeItemType::Bit(59);
constexpr TreeItemType TREE_TYPE_DYN_DOORCTRL = TreeItemType::Bit(60);
constexpr TreeItemType TREE_TYPE_DYN_LIGHTCTRL = TreeItemType::Bit(61);
constexpr TreeItemType TREE_TYPE_DYN_OTHERS = TreeItemType::Bit(62);
constexpr TreeItemType TREE_TYPE_DYN_OTHERS2 = TreeItemType::Bit(63);
// The third word starts here, so raw values from this point need the three-argument constructor.
constexpr TreeItemType TREE_TYPE_BAY_VIDEO_CAMERA = TreeItemType::Bit(64);
constexpr TreeItemType TREE_TYPE_BAY_VIDEO_SPHERICAL = TreeItemType::Bit(65);
constexpr TreeItemType TREE_TYPE_BAY_VIDEO_SPHERE = TreeItemType::Bit(66);
constexpr TreeItemType TREE_TYPE_BAY_CAMERA = TreeItemType::Bit(67);
constexpr TreeItemType TREE_TYPE_BAY_SPHERICAL = TreeItemType::Bit(68);
// The last named position: 69 / 32 = 2 and 69 % 32 = 5, so words[2] = 0x20. Bits 70 to 95 can be
// set but have no name, and a further name also needs a larger kTreeItemTypeCount.
constexpr TreeItemType TREE_TYPE_BAY_SPHERE = TreeItemType::Bit(69);

}  // namespace GXM
