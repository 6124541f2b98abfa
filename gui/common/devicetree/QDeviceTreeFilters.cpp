// Which devices and channels a tree shows: the page's node kinds and the
// rights the server gave for the page's kind.
#include "gui/common/QCommon.h"
#include "gui/common/devicetree/CTreeXmlDocument.h"
#include "gui/common/devicetree/QDeviceTreeCtrl.h"
#include "gui/common/devicetree/TreeItem.h"

namespace GXM {

namespace {

using Node = wbl::pugi::xml_node;

TreeItemType Without(const TreeItemType& set, const TreeItemType& bits)
{
    TreeItemType result;
    for (int i = 0; i < 3; ++i)
        result.words[i] = set.words[i] & ~bits.words[i];
    return result;
}

const TreeItemType kChannelGroup =
    TREE_TYPE_CHANNEL | TREE_TYPE_VIDEO | TREE_TYPE_DYN_CHANNEL | TREE_TYPE_BAY_VIDEO | TREE_TYPE_BAY;

TreeItemType ChannelKinds()
{
    TreeItemType kinds = TREE_TYPE_VOICE_CHANNEL | TREE_TYPE_BAY_VIDEO;
    for (int k = 4; k <= 13; ++k)
        kinds = kinds | TreeItemType::Bit(k);
    return kinds;
}

bool IsDeviceKindBit(int k)
{
    return (k >= 14 && k <= 28) || (k >= 30 && k <= 35) || (k >= 38 && k <= 46) || (k >= 48 && k <= 51);
}

// The one bit of a set, -1 when it holds none or several.
int SingleBit(const TreeItemType& set)
{
    int nBit = -1;
    for (int w = 0; w < 3; ++w) {
        const uint32_t nWord = set.words[w];
        if (nWord == 0)
            continue;
        if (nBit >= 0 || (nWord & (nWord - 1)) != 0)
            return -1;
        nBit = w * 32 + __builtin_ctz(nWord);
    }
    return nBit;
}

TreeItemType ChannelSet(const Node& channel)
{
    return TreeItem::ChannelToSet(
        CTreeXmlDocument::Int(channel, "unit_type"), CTreeXmlDocument::Int(channel, "device_type"),
        CTreeXmlDocument::Int(channel, "camera_type"), CTreeXmlDocument::Int(channel, "type"));
}

}  // namespace

bool QDeviceTreeCtrl::HasChannelRight(const Node& channel, int nMask)
{
    return HasRight(CTreeXmlDocument::Int(channel, "unit_type"),
                    CTreeXmlDocument::Int(channel, "camera_type"),
                    static_cast<uint32_t>(CTreeXmlDocument::Right(channel)), nMask);
}

bool QDeviceTreeCtrl::HasRight(int nUnitType, int nCameraType, uint32_t nRight, int nMask)
{
    if (nUnitType == 1 && nMask == 8 && nCameraType != 1)
        return false;
    if (nUnitType < 1 || nUnitType > 8)
        return false;
    return static_cast<int32_t>(nRight & nMask) > 0;
}

bool QDeviceTreeCtrl::EncoderRightShown(const Node& channel, int nModuleType)
{
    return EncoderRightShown(CTreeXmlDocument::Int(channel, "unit_type"),
                             CTreeXmlDocument::Int(channel, "camera_type"),
                             static_cast<uint32_t>(CTreeXmlDocument::Right(channel)), nModuleType);
}

bool QDeviceTreeCtrl::EncoderRightShown(int nUnitType, int nCameraType, uint32_t nRight, int nModuleType)
{
    auto has = [&](int nMask) { return HasRight(nUnitType, nCameraType, nRight, nMask); };
    switch (nModuleType) {
        case 1:
        case 4:
        case 5:
        case 7:
        case 8:
        case 9:
        case 10:
        case 11:
        case 18:
        case 19:
            return has(1);
        case 2:
            return has(2) || has(4);
        case 3:
        case 13:
        case 14:
        case 17:
            return nRight != 0;
        case 6:
            return has(0x4000);
        case 16:
            return has(1) || has(0x2000);
        default:
            return false;
    }
}

bool QDeviceTreeCtrl::IsChannelNodeShown(const Node& element, int nModuleType) const
{
    if (CTreeXmlDocument::GetNodeKind(element) != CTreeXmlDocument::kChannel)
        return true;
    return IsChannelShown(ChannelSet(element), CTreeXmlDocument::Int(element, "unit_type"),
                          CTreeXmlDocument::Int(element, "camera_type"),
                          static_cast<uint32_t>(CTreeXmlDocument::Right(element)), nModuleType);
}

bool QDeviceTreeCtrl::IsChannelShown(const TreeItemType& set, int nUnitType, int nCameraType, uint32_t nRight,
                                     int nModuleType) const
{
    if (nModuleType == 12)
        return true;
    const TreeItemType kind = Without(set, kChannelGroup);
    if (kind == TREE_TYPE_ALARMIN)
        return HasRight(nUnitType, nCameraType, nRight, 64);
    if (kind == TREE_TYPE_ALARMOUT)
        return HasRight(nUnitType, nCameraType, nRight, 128);
    if (kind == TREE_TYPE_DOOR)
        return HasRight(nUnitType, nCameraType, nRight, 256);
    if (kind == TREE_TYPE_CAMERA || kind == TREE_TYPE_SPHERICAL || kind == TREE_TYPE_SPHERE)
        return EncoderRightShown(nUnitType, nCameraType, nRight, nModuleType);
    if (kind == TREE_TYPE_TVWALL_IN)
        return nModuleType == 5;
    return true;
}

bool QDeviceTreeCtrl::IsDeviceNodeShown(const Node& element, int nModuleType) const
{
    if (CTreeXmlDocument::GetNodeKind(element) != CTreeXmlDocument::kDevice || nModuleType == 12 ||
        nModuleType == 15)
        return true;
    const int nType = CTreeXmlDocument::Int(element, "type");
    if (nType >= 201 && nType <= 205 &&
        m_typeFilter.Intersects(TREE_TYPE_NVD | TREE_TYPE_SNVD | TREE_TYPE_UDS))
        return true;
    if ((nType == 801 && m_typeFilter.Intersects(TREE_TYPE_DYNDEV)) ||
        (nType == 901 && m_typeFilter.Intersects(TREE_TYPE_VOICE)))
        return true;
    const bool bChannels = m_typeFilter.Intersects(TREE_TYPE_CHANNEL);
    const bool bNoChannelKind = !m_typeFilter.Intersects(ChannelKinds());
    for (Node child = element.first_child(); child; child = child.next_sibling()) {
        const int nUnit = CTreeXmlDocument::Int(child, "unit_type");
        const uint32_t nRight = static_cast<uint32_t>(CTreeXmlDocument::Right(child));
        if (bChannels && nUnit == 1 && EncoderRightShown(child, nModuleType))
            return true;
        if (bChannels && nUnit == 7 && (nModuleType == 4 || nModuleType == 18) && (nRight & 0x100))
            return true;
        if (nUnit == 3 && (nRight & 0x40) && (m_typeFilter.Intersects(TREE_TYPE_ALARMIN) || bNoChannelKind))
            return true;
        if (nUnit == 4 && (nRight & 0x80) && (m_typeFilter.Intersects(TREE_TYPE_ALARMOUT) || bNoChannelKind))
            return true;
        if (nUnit == 5 && nModuleType == 5 &&
            (m_typeFilter.Intersects(TREE_TYPE_TVWALL_IN) || bNoChannelKind))
            return true;
    }
    return false;
}

bool QDeviceTreeCtrl::IsDeviceKindShown(const TreeItemType& set) const
{
    if (!m_typeFilter.Intersects(TREE_TYPE_DEVICE))
        return false;
    const int nBit = SingleBit(Without(set, TREE_TYPE_DEVICE));
    return nBit >= 0 && IsDeviceKindBit(nBit) && m_typeFilter.Has(nBit);
}

bool QDeviceTreeCtrl::IsChannelKindShown(const TreeItemType& set) const
{
    if (!m_typeFilter.Intersects(TREE_TYPE_CHANNEL))
        return false;
    const TreeItemType kind = Without(set, kChannelGroup);
    const int nBit = SingleBit(kind);
    for (const TreeItemType& same :
         {TREE_TYPE_CAMERA, TREE_TYPE_SPHERICAL, TREE_TYPE_SPHERE, TREE_TYPE_ALARMIN, TREE_TYPE_ALARMOUT,
          TREE_TYPE_DECODER, TREE_TYPE_TVWALL_IN, TREE_TYPE_TVWALL_OUT, TREE_TYPE_DOOR,
          TREE_TYPE_VOICE_CHANNEL})
        if (kind == same)
            return m_typeFilter.Intersects(same);
    if (nBit >= 67 && nBit <= 69)
        return m_typeFilter.Intersects(TREE_TYPE_BAY);
    if (nBit >= 64 && nBit <= 66)
        return m_typeFilter.Intersects(TREE_TYPE_BAY_VIDEO);
    if (kind == TREE_TYPE_AHOST_ALARMIN)
        return m_typeFilter.Intersects(TREE_TYPE_ALARMIN) || m_nModuleType == 12;
    if (nBit >= 57 && nBit <= 62)
        return m_typeFilter.Intersects(TREE_TYPE_DYN_CHANNEL);
    return true;
}

bool QDeviceTreeCtrl::IsIpcShownAsChannel(const TreeItemType& devSet, const TreeItemType& shown, bool bFlag)
{
    return bFlag && devSet.Intersects(TREE_TYPE_IPC | TREE_TYPE_SMART_IPC) &&
           shown.Intersects(TREE_TYPE_CAMERA) && !shown.Intersects(TREE_TYPE_ALARMIN | TREE_TYPE_ALARMOUT) &&
           IsIpcShowOne();
}

bool QDeviceTreeCtrl::IsDeviceFlattened(const TreeItemType& devSet) const
{
    return !m_bDeviceLevel || IsIpcShownAsChannel(devSet, m_typeFilter, true);
}

bool QDeviceTreeCtrl::IsFlattenedChannel(const TreeItem* pItem) const
{
    return pItem && pItem->IsChannel() &&
           IsIpcShownAsChannel(pItem->GetDevTypeSet(), m_typeFilter, m_bDeviceLevel);
}

}  // namespace GXM
