// Devices that change notices add or change, with the channels they bring,
// on the manager's thread.
#include <memory>

#include "client/data/TreeData/CTreeDataManager.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

namespace {

const char* kDeviceChangeModule = "TreeDataManager";

constexpr uint64_t ChangeBit(int n)
{
    // The shift is done on 1ull because the filter mask is 64 bits wide.
    return 1ull << n;
}

// Bits 4 to 15 plus 17 and 18. Bit 16 is left out: it selects no channel kind, it only keeps a
// device without channels in the tree.
constexpr uint64_t kChangeKindBits = (0xFFFull << 4) | ChangeBit(17) | ChangeBit(18);

// The channels of a unit kind are made when its bit is set or when no other
// channel-kind bit is.
bool KindRead(uint64_t mask, uint64_t bit, bool ignoreBit15)
{
    // With only bits 1 and 2 set in the mask no kind bit is present, so each kind passes. With bit
    // 10 added, decoders pass and bay channels (bit 9) do not. When bit 15 is ignored, a mask
    // whose only kind bit is 15 still passes.
    uint64_t others = kChangeKindBits & ~bit;
    if (ignoreBit15)
        others &= ~ChangeBit(15);
    return (mask & bit) || !(mask & others);
}

bool Offline(int deviceStatus)
{
    return deviceStatus == 0 || deviceStatus == 2;
}

Device_Tree_Item_Chnl ChangedChannelItem(int kind, const DGP::ChannelInfo& r, int status, int unitIndex)
{
    Device_Tree_Item_Chnl item(static_cast<node_type_e>(kind));
    item.m_nStatus = status;
    item.m_strName = r.m_strName;
    item.m_strChannelId = r.m_strChannelId;
    item.m_nChannelIndex = r.m_nChannelIndex;
    item.m_nUnitIndex = unitIndex;
    return item;
}

// Holds the organisation still while a device and its channels are read.
class OrganisationLock {
public:
    // The parser must not be null, as it is used at once. Copying is deleted so that one Lock is
    // matched by exactly one Unlock.
    explicit OrganisationLock(DGP::DGroupParser* parser) : m_pParser(parser) { m_pParser->Lock(); }
    ~OrganisationLock() { m_pParser->Unlock(); }
    OrganisationLock(const OrganisationLock&) = delete;
    OrganisationLock& operator=(const OrganisationLock&) = delete;

private:
    DGP::DGroupParser* m_pParser;
};

}  // namespace

// Reads the encoder channels first, then the bay channels, then the kinds of the table, and hands
// each admitted channel to InsertNode. Both callers in this file hold an OrganisationLock around
// the call, so that counts and positions stay valid while the loops run.
int CTreeDataManager::ChangedDeviceChannels(const std::string& devId, int32_t code, TreeDataNode* parent,
                                            bool modified)
{
    DGP::DGroupParser* parser = m_pParser;
    CDeviceInfoQueries* info = m_pInfo;
    if (!parser || !info)
        return 0;
    const uint64_t mask = m_nMask;
    const char* id = devId.c_str();
    int s = 0;
    // A status that cannot be read becomes 0, which counts as offline below.
    if (parser->GetDeviceStatus(id, &s) != 0)
        s = 0;
    // Only a device at status 1 has its channel's own state asked for; any other status gives 1
    // without a query.
    auto online = [&](const std::string& channelId) {
        return s == 1 ? info->GetChannelState(channelId.c_str()) : 1;
    };
    int count = 0;

    // Encoder channels: counted on their rights, then filtered by camera type.
    const uint64_t cameraBits = ChangeBit(6) | ChangeBit(7) | ChangeBit(8) | (modified ? ChangeBit(15) : 0);
    // 0x3F << 9 covers bits 9 to 14 and 0xF << 9 bits 9 to 12. These bits stop encoder channels
    // only when the mask holds none of the camera bits.
    const uint64_t noEncoder =
        modified ? (ChangeBit(4) | ChangeBit(5) | (0x3Full << 9) | ChangeBit(17) | ChangeBit(18))
                 : (ChangeBit(4) | ChangeBit(5) | (0xFull << 9) | ChangeBit(17));
    int units = 0;
    parser->GetUnitCount(id, DGP::UNIT_ENC, units);
    for (int u = 0; u < units; ++u) {
        int n = parser->GetUnitChannelCount(id, DGP::UNIT_ENC, u);
        for (int p = 0; p < n; ++p) {
            DGP::EncChannelInfo r;
            if (parser->GetChannelInfoByOrder(id, DGP::UNIT_ENC, u, p, r) != 0)
                continue;
            // Channels without rights are passed over, except for an added device under purpose
            // 12.
            if (r.m_nRight == 0 && (modified || m_nPurpose != 12))
                continue;
            // Counted before the type filters, so a device whose cameras are all filtered out is
            // not taken for an empty one by AddDeviceNode.
            ++count;
            if (modified) {
                // The type comes from the device that the channel id leads to; it stays 0 when
                // either lookup fails.
                int32_t owner = 0;
                std::string dev;
                DGP::DeviceInfo d;
                if (parser->GetDevIdByChnlId(r.m_strChannelId.c_str(), dev) == 0 &&
                    parser->GetDeviceInfo(dev.c_str(), &d) == 0)
                    owner = d.m_nDevType;
                if (CTreeBuilder::DeviceTypeHidden(mask, owner))
                    continue;
            }
            if (mask & cameraBits) {
                static const uint64_t need[] = {ChangeBit(6), ChangeBit(7), ChangeBit(8)};
                // Camera types 0, 1 and 2 need bits 6, 7 and 8. With bit 7 alone type 1 stays and
                // types 0 and 2 go; a type outside 0 to 2 has no bit of its own and stays.
                if (r.m_nCameraType >= 0 && r.m_nCameraType <= 2 && !(mask & need[r.m_nCameraType]))
                    continue;
            } else if (mask & noEncoder) {
                continue;
            }
            // An offline device adds bit 0x1 to the channel's state and leaves the other bits:
            // state 2 under a device at status 0 becomes 3.
            int status = info->GetChannelState(r.m_strChannelId.c_str()) | (Offline(s) ? 0x1 : 0);
            InsertNode(parent, ChangedChannelItem(CameraNodeKind(r.m_nCameraType), r, status, u), modified);
        }
    }

    if (KindRead(mask, ChangeBit(9), false)) {
        int n = parser->GetBayChannelCount(id, DGP::UNIT_ENC);
        for (int p = 0; p < n; ++p) {
            DGP::BayChannelInfo r;
            // Here a channel without rights is dropped under purpose 12 as well.
            if (parser->GetChannelInfoExByOrder(id, DGP::UNIT_ENC, p, &r, sizeof r) != 0 || r.m_nRight == 0)
                continue;
            ++count;
            InsertNode(parent, ChangedChannelItem(NODE_BAY, r, online(r.m_strChannelId), 0), modified);
        }
    }

    struct Kind {
        int unitType;
        uint64_t bit;
        // False reads unit 0 alone; true asks the parser for the number of units.
        bool everyUnit;
        int kind;
    };
    const Kind kinds[] = {
        {DGP::UNIT_DEC, ChangeBit(10), true, NODE_DECODER},
        {DGP::UNIT_ALARM_IN, ChangeBit(4), false, code == 601 ? NODE_ALARM_IN_601 : NODE_ALARM_IN},
        {DGP::UNIT_ALARM_OUT, ChangeBit(5), false, NODE_ALARM_OUT},
        {DGP::UNIT_TVWALL_IN, ChangeBit(11), false, NODE_TVWALL_IN},
        {DGP::UNIT_TVWALL_OUT, ChangeBit(12), false, NODE_TVWALL_OUT},
        {DGP::UNIT_DOOR_CTRL, ChangeBit(13), false, NODE_DOOR},
        {DGP::UNIT_VOICE, ChangeBit(14), false, NODE_VOICE},
        {DGP::UNIT_DYN, ChangeBit(17), true, NODE_DYN_OTHER},
        {DGP::UNIT_ROAD_GATE, ChangeBit(18), false, NODE_ROAD_GATE},
    };
    for (const Kind& k : kinds) {
        // These two kinds disregard bit 15: a mask with bit 15 as its only kind bit makes them,
        // but none of the other kinds in the table.
        bool late = k.unitType == DGP::UNIT_DYN || k.unitType == DGP::UNIT_ROAD_GATE;
        if (!KindRead(mask, k.bit, late))
            continue;
        bool alarm = k.unitType == DGP::UNIT_ALARM_IN || k.unitType == DGP::UNIT_ALARM_OUT;
        int unitCount = 1;
        if (k.everyUnit)
            parser->GetUnitCount(id, k.unitType, unitCount);
        for (int u = 0; u < unitCount; ++u) {
            int n = parser->GetUnitChannelCount(id, k.unitType, u);
            for (int p = 0; p < n; ++p) {
                // The record is made for the unit type and filled through its base class, so one
                // loop serves all the kinds.
                std::unique_ptr<DGP::ChannelInfo> r = DGP::NewChannelRecord(k.unitType);
                if (parser->GetChannelInfoByOrder(id, k.unitType, u, p, *r) != 0)
                    continue;
                if (r->m_nRight == 0 && !(alarm && m_nPurpose == 12))
                    continue;
                ++count;
                // Channels of UNIT_DYN get their node kind from their own channel type, not from
                // the table.
                int kind = k.unitType == DGP::UNIT_DYN ? DynNodeKind(r->m_nChannelType) : k.kind;
                // Doors and 601 alarm inputs ask for the channel state unless the device is at
                // status 0 or 2. At status 3, for instance, a door's state is queried while a
                // decoder gets 1 from the lambda.
                bool doorLike = k.unitType == DGP::UNIT_DOOR_CTRL || kind == NODE_ALARM_IN_601;
                int status = doorLike ? (Offline(s) ? 1 : info->GetChannelState(r->m_strChannelId.c_str()))
                                      : online(r->m_strChannelId);
                InsertNode(parent, ChangedChannelItem(kind, *r, status, u), modified);
            }
        }
    }
    return count;
}

// The event carries the department code in m_strText1 and the device id in m_strText2. Node and
// channels are inserted without notices, and the listener hears of the finished subtree once at
// the end.
void CTreeDataManager::AddDeviceNode(const TreeDataEvent& e)
{
    DGP::DGroupParser* parser = m_pParser;
    CDeviceInfoQueries* info = m_pInfo;
    DeviceInfo device;
    if (!parser || !info || info->GetDeviceInfo(e.m_strText2.c_str(), device) != 0)
        return;
    if (!m_pTree || !m_pBuilder)
        return;
    // A repeated notice for a device that already has a node must not make a second one.
    if (m_pBuilder->IdNodes().count(device.m_strId)) {
        WBL_LOG(kDeviceChangeModule, wbl::DPrintLog::LEVEL_INFO, "Device has already been added");
        return;
    }
    TreeDataNode* dep = FirstNode(e.m_strText1);
    if (!dep)
        return;
    const uint64_t mask = m_nMask;
    const char* id = device.m_strId.c_str();
    // Held until the function returns, so the status, the channel counts and the channels belong
    // together; the listener call at the end also runs under it.
    OrganisationLock organisation(parser);
    int status = 0;
    if (parser->GetDeviceStatus(id, &status) != 0)
        status = 0;
    Device_Tree_Item_Dev item(static_cast<node_type_e>(DeviceNodeKind(device.m_nDevType)));
    item.m_nStatus = status == 1 ? 1 : 0;
    item.m_strName = device.m_strName;
    item.m_strAddress = device.m_strDeviceIp.empty() ? device.m_strAddress : device.m_strDeviceIp;
    item.m_strDevId = device.m_strId;
    item.m_strManufacturer = device.m_strManufacturer;
    item.m_strSN = device.m_strReserved;

    TreeDataNode* node = nullptr;
    if (mask & ChangeBit(1)) {
        int32_t code = device.m_nDevType;
        bool admitted = CTreeBuilder::DeviceTypeAdmitted(mask, code);
        // With bit 15 set, types 501 to 504 get a node only if their encoder unit 0 has channels.
        if (admitted && (mask & ChangeBit(15)) && code >= 501 && code <= 504)
            admitted = parser->GetUnitChannelCount(id, DGP::UNIT_ENC, 0) != 0;
        if (admitted && m_pBuilder->IsDeviceVisible(id, m_nPurpose))
            node = InsertNode(dep, item, false);
    }
    // Kind 23 counts as content by itself, so such a device stays without any channel.
    int count = node && item.m_eKind == 23 ? 1 : 0;
    // Without a device node the channels go directly under the department.
    if (mask & ChangeBit(2))
        count += ChangedDeviceChannels(device.m_strId, device.m_nDevType, node ? node : dep, false);
    if (node && count == 0 && !(mask & ChangeBit(16))) {
        // Nothing to show under it: out again, silently.
        std::vector<TreeDataNode*> all{node};
        // Walked by index because push_back may move the vector's storage, which would invalidate
        // iterators.
        for (size_t i = 0; i < all.size(); ++i) {
            for (TreeDataNode* c = all[i]->m_pFirstChild; c; c = c->m_pNext)
                all.push_back(c);
        }
        // The maps must let go of the nodes before RemoveNode, or they would keep pointers to
        // nodes that have left the tree.
        for (TreeDataNode* n : all)
            m_pBuilder->Unregister(n);
        m_pTree->RemoveNode(node);
        node = nullptr;
    }
    if (node) {
        // The atomic pointer is read once, so the null test and the call use the same listener.
        if (ITreeDataListener* l = m_pListener)
            l->OnSubtreeInserted(node, dep, node->m_pPrev);
    }
}

// Updates the node in place when it still belongs to the same department and its type is shown. A
// device without a node, or one that moved, is queued again as an added one, so AddDeviceNode does
// the placing.
void CTreeDataManager::ModifyDeviceNode(const TreeDataEvent& e)
{
    DGP::DGroupParser* parser = m_pParser;
    CDeviceInfoQueries* info = m_pInfo;
    DGP::DeviceInfo device;
    if (!parser || !info || parser->GetDeviceInfo(e.m_strText2.c_str(), &device) != 0)
        return;
    if (!(m_nMask & ChangeBit(1)) || !m_pTree || !m_pBuilder)
        return;
    TreeDataNode* node = FirstNode(e.m_strText2);
    // The first node under this id may be missing or may not be a device; both cases take the way
    // of an added device.
    if (!node || !node->m_pItem || !IsDeviceNode(node->m_pItem->m_eKind)) {
        // Not in the tree yet: handled again as an added device.
        TreeDataEvent again = e;
        again.m_nKind = 0;
        Queue(std::move(again));
        return;
    }
    const int32_t code = device.m_nDevType;
    if (CTreeBuilder::DeviceTypeHidden(m_nMask, code)) {
        RemoveItemNode(node);
        return;
    }
    int state = 0;
    if (info->GetDeviceState(device.m_strId.c_str(), state) != 0)
        state = 0;
    // State 1 gives 1, state 4 gives 2, the rest 0. Type 601 knows more: state 8 gives 2 there and
    // state 16 gives 3.
    int status = state == 1 ? 1 : state == 4 ? 2 : 0;
    if (code == 601)
        status = state == 1 ? 1 : (state == 4 || state == 8) ? 2 : state == 16 ? 3 : 0;
    TreeDataNode* parent = node->m_pParent;
    // The code that stands for a device directly under the root, or under a parent that is no
    // department.
    std::string parentCode = "001";
    if (parent && parent->m_pItem && parent->m_pItem->m_eKind != NODE_ORG_ROOT) {
        if (auto* dep = dynamic_cast<Device_Tree_Item_Dep*>(parent->m_pItem.get()))
            parentCode = dep->m_strCoding;
    }
    // The old node has to go first, since AddDeviceNode returns early for an id that still has a
    // node.
    if (parentCode != e.m_strText1) {
        // Moved to another department: placed there as an added device.
        RemoveItemNode(node);
        TreeDataEvent added;
        added.m_nType = 2;
        added.m_nKind = 0;
        added.m_strText1 = e.m_strText1;
        added.m_strText2 = e.m_strText2;
        Queue(std::move(added));
        return;
    }
    // Working on a clone keeps the item's concrete type and the fields not set below, such as the
    // serial number.
    std::unique_ptr<Device_Tree_Item> item = CloneItem(*node->m_pItem);
    item->m_nStatus = status;
    item->m_strName = device.m_strName;
    // A type without a node kind keeps the node's kind, so the node stays a device.
    if (int32_t kind = DeviceNodeKind(code))
        item->m_eKind = static_cast<node_type_e>(kind);
    if (auto* dev = dynamic_cast<Device_Tree_Item_Dev*>(item.get())) {
        dev->m_strAddress = device.m_strDeviceIp.empty() ? device.m_strIp : device.m_strDeviceIp;
        dev->m_strManufacturer = device.m_strManufacturer;
    }
    // Takes the tree mutex itself and tells the listener of the change.
    ModifyItemNode(node, *item);
    // The channels are replaced as a whole, not compared. The loop ends because each removal gives
    // the node a new first child, until there is none.
    while (TreeDataNode* child = node->m_pFirstChild)
        RemoveItemNode(child);
    if (m_nMask & ChangeBit(2)) {
        // Taken only for reading the channels, so the changes above do not run under it.
        OrganisationLock organisation(parser);
        ChangedDeviceChannels(device.m_strId, code, node, true);
    }
}

}  // namespace GXM
