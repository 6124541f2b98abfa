/*
 * Implements the tree node and the rules that turn device and channel numbers into type sets. A
 * node reports its creation and its end to its control, which is how the control knows the live
 * items. Child list changes here send no model notices, so the caller has to bracket them. The
 * type rules are static, use no node state and answer an unknown number with an empty set.
 */
#include "gui/common/devicetree/TreeItem.h"

#include "gui/common/devicetree/QTreeCtrlEx.h"

namespace GXM {

namespace {

struct DeviceKind {
    int nDevType;
    int nBit;
};

// Pairs of device type and bit. Types may share a bit, as 405 and 407 share 25, so a bit does not
// always lead back to one type.
const DeviceKind kDeviceKinds[] = {
    {1, 14},   {2, 15},   {3, 16},   {4, 17},   {5, 38},   {6, 19},   {7, 18},   {9, 46},
    {10, 51},  {12, 49},  {14, 50},  {101, 20}, {201, 21}, {202, 22}, {205, 48}, {301, 23},
    {302, 24}, {401, 27}, {402, 28}, {403, 26}, {404, 30}, {405, 25}, {406, 45}, {407, 25},
    {408, 28}, {409, 45}, {501, 31}, {502, 32}, {503, 33}, {504, 34}, {505, 39}, {506, 44},
    {509, 55}, {601, 35}, {701, 40}, {801, 41}, {901, 42}, {902, 43},
};

// Bit of camera type 0, 1 or 2 from its first bit; empty for other types.
TreeItemType CameraBit(int nCameraType, int nFirstBit)
{
    return nCameraType >= 0 && nCameraType <= 2 ? TreeItemType::Bit(nFirstBit + nCameraType) : TreeItemType();
}

}  // namespace

// Sets the parent pointer but does not enter the item in the parent's list; until appendChild or
// insertChild does, row() gives -1.
TreeItem::TreeItem(QTreeCtrlEx* pTreeCtrl, TreeItem* pParent) : m_pParentItem(pParent), m_pTreeCtrl(pTreeCtrl)
{
    if (m_pTreeCtrl)
        m_pTreeCtrl->ItemCreated(this);
}

TreeItem::~TreeItem()
{
    // Children go first, each reporting its own end, while this item is still registered. The
    // parent's list is not touched, so a listed item must be taken out with removeChild before it
    // is deleted.
    qDeleteAll(m_childItems);
    m_childItems.clear();
    if (m_pTreeCtrl)
        m_pTreeCtrl->ItemDestroyed(this);
}

void TreeItem::appendChild(TreeItem* pItem)
{
    m_childItems.append(pItem);
}

void TreeItem::insertChild(int nRow, TreeItem* pItem)
{
    // An out of range row is clamped: with 3 children, -1 inserts at the front and 99 at the end.
    m_childItems.insert(qBound(0, nRow, m_childItems.size()), pItem);
}

bool TreeItem::removeChild(TreeItem* pItem)
{
    // Only a child of ours loses its parent: another parent's item stays intact.
    if (!pItem || !m_childItems.removeOne(pItem))
        return false;
    pItem->m_pParentItem = nullptr;
    return true;
}

TreeItem* TreeItem::child(int nRow) const
{
    return nRow >= 0 && nRow < m_childItems.size() ? m_childItems.at(nRow) : nullptr;
}

QVariant TreeItem::data(int nColumn) const
{
    return nColumn == 0 ? QVariant(m_strText) : QVariant();
}

bool TreeItem::setData(int nColumn, const QString& strText)
{
    if (nColumn != 0 || m_strText == strText)
        return false;
    m_strText = strText;
    return true;
}

int TreeItem::row() const
{
    // Searches the parent's list on each call, so the cost grows with the number of siblings. The
    // cast is only there because the list holds non-const pointers.
    return m_pParentItem ? m_pParentItem->m_childItems.indexOf(const_cast<TreeItem*>(this)) : 0;
}

void TreeItem::SetIcon(const QIcon* pIcon)
{
    // Null keeps the icon already set. The item stores just the pointer, so the icon must outlive
    // it.
    if (pIcon)
        m_pIcon = pIcon;
}

void TreeItem::SetCheckState(int nState)
{
    m_bHasCheckState = true;
    m_nCheckState = nState;
}

void TreeItem::SetExpanded(bool bExpanded)
{
    // The expanded state is not kept in the item; without a control the call does nothing.
    if (m_pTreeCtrl)
        m_pTreeCtrl->SetItemExpanded(this, 0, bExpanded);
}

bool TreeItem::IsTypeNone(const TreeItemType& set)
{
    return set.IsEmpty() || set == InvalidType();
}

TreeItemType TreeItem::DeviceTypeToSet(int nDevType)
{
    // Type 501 gives TREE_TYPE_DEVICE with bit 31; type 8 is not in the table and gives the empty
    // set.
    for (const DeviceKind& kind : kDeviceKinds)
        if (kind.nDevType == nDevType)
            return TREE_TYPE_DEVICE | TreeItemType::Bit(kind.nBit);
    return TreeItemType();
}

// The unit type picks the rule; the other numbers only refine units 1, 3 and 10. Unit 1 with
// device type 502, camera type 1 and channel type 3 gives the channel, video and bay video types
// with bit 65. The same with channel type 0 gives channel and bay with bit 68.
TreeItemType TreeItem::ChannelToSet(int nUnitType, int nDevType, int nCameraType, int nChnlType)
{
    TreeItemType kind;
    switch (nUnitType) {
        case 1: {
            const bool bTraffic = nDevType >= 501 && nDevType <= 506;
            if (bTraffic && nChnlType == 3) {
                const TreeItemType camera = CameraBit(nCameraType, 64);
                if (!camera.IsEmpty())
                    kind = TREE_TYPE_VIDEO | TREE_TYPE_BAY_VIDEO | camera;
            } else if (bTraffic) {
                const TreeItemType camera = CameraBit(nCameraType, 67);
                if (!camera.IsEmpty())
                    kind = TREE_TYPE_BAY | camera;
            } else {
                const TreeItemType camera = CameraBit(nCameraType, 6);
                // A camera type outside 0 to 2 leaves the kind empty, so the whole result is
                // empty.
                if (!camera.IsEmpty())
                    kind = TREE_TYPE_VIDEO | camera;
            }
            break;
        }
        case 2:
            kind = TREE_TYPE_DECODER;
            break;
        case 3:
            kind = nDevType == 601 ? TREE_TYPE_AHOST_ALARMIN : TREE_TYPE_ALARMIN;
            break;
        case 4:
            kind = TREE_TYPE_ALARMOUT;
            break;
        case 5:
            kind = TREE_TYPE_TVWALL_IN;
            break;
        case 6:
            kind = TREE_TYPE_TVWALL_OUT;
            break;
        case 7:
            kind = TREE_TYPE_DOOR;
            break;
        case 8:
            kind = TREE_TYPE_VOICE_CHANNEL;
            break;
        case 10: {
            // Unit 10 always yields a kind: a channel type not listed below stays with the others.
            TreeItemType sensor = TREE_TYPE_DYN_OTHERS;
            switch (nChnlType) {
                case 1881:
                    sensor = TREE_TYPE_DYN_TEMPERATURE;
                    break;
                case 1882:
                    sensor = TREE_TYPE_DYN_HUMIDITY;
                    break;
                case 1884:
                    sensor = TREE_TYPE_DYN_WINDSPEED;
                    break;
                case 1850:
                    sensor = TREE_TYPE_DYN_DOORCTRL;
                    break;
                case 1855:
                    sensor = TREE_TYPE_DYN_LIGHTCTRL;
                    break;
                default:
                    break;
            }
            kind = TREE_TYPE_DYN_CHANNEL | sensor;
            break;
        }
        default:
            break;
    }
    // The channel type is added only to a known kind; otherwise IsChannelType would accept an
    // unknown unit.
    return kind.IsEmpty() ? kind : (TREE_TYPE_CHANNEL | kind);
}

}  // namespace GXM
