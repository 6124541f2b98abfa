#include "client/data/TreeData/CTreeBuilder.h"

#include <memory>

#include "wbl/log/DPrintLog.h"
#include "wbl/str/DStr.h"

namespace GXM {

namespace {

const char* kModule = "TreeDataManager";

constexpr uint64_t Bit(int n)
{
    return 1ull << n;
}

constexpr uint64_t kChannelKindBits = (0xFFFull << 4) | Bit(17) | Bit(18);  // bits 4 to 15, 17, 18
constexpr uint64_t kDeviceTypeBits = ((1ull << 33) - 1) << 20;              // bits 20 to 52

struct TypeBit {
    int bit;
    int32_t code;
};

const TypeBit kTypeBits[] = {
    {20, 1},   {21, 2},   {22, 3},   {23, 4},   {24, 7},   {25, 6},    {26, 101}, {27, 201}, {28, 202},
    {29, 301}, {30, 302}, {31, 405}, {31, 407}, {32, 403}, {33, 401},  {34, 402}, {34, 408}, {36, 404},
    {37, 501}, {38, 502}, {39, 503}, {40, 504}, {41, 601}, {42, 701},  {43, 801}, {44, 901}, {45, 902},
    {46, 5},   {47, 406}, {47, 409}, {48, 802}, {49, 803}, {52, 1201},
};

bool IsGateway(int32_t code)
{
    return code >= 501 && code <= 504;
}

// Item status of a channel from the device status S and the channel state C.
int Plain(int s, int c)
{
    return s == 1 ? c : 1;
}

int DoorLike(int s, int c)
{
    return s != 0 && s != 2 ? c : 1;
}

Device_Tree_Item_Chnl ChannelItem(node_type_e kind, const DGP::ChannelInfo& r, int status, int unitIndex)
{
    Device_Tree_Item_Chnl item(kind);
    item.m_nStatus = status;
    item.m_strName = r.m_strName;
    item.m_strChannelId = r.m_strChannelId;
    item.m_nChannelIndex = r.m_nChannelIndex;
    item.m_nUnitIndex = unitIndex;
    return item;
}

node_type_e CameraKind(int cameraType)
{
    return static_cast<node_type_e>(CameraNodeKind(cameraType));
}

}  // namespace

bool CTreeBuilder::ItemAdmitted(uint64_t mask, const Device_Tree_Item& item)
{
    const int kind = item.m_eKind;
    if (kind == NODE_DEPARTMENT)
        return (mask & TREE_DEPARTMENTS) != 0;
    if (kind == NODE_DIRECTORY)
        return (mask & TREE_FOLDERS) != 0;
    if (IsDeviceNode(kind)) {
        if (!(mask & TREE_DEVICES))
            return false;
        if ((mask & kDeviceTypeBits) == 0 || kind == 33 || kind == 34)
            return true;
        for (const TypeBit& t : kTypeBits)
            if (DeviceNodeKind(t.code) == kind && (mask & Bit(t.bit)))
                return true;
        return false;
    }
    if (!IsChannelNode(kind) || !(mask & TREE_CHANNELS))
        return false;
    if ((mask & kChannelKindBits & ~TREE_DYN) == 0)
        return true;
    static const struct {
        node_type_e kind;
        uint64_t bits;
    } kKindBits[] = {
        {NODE_ALARM_IN, TREE_ALARM_IN},
        {NODE_ALARM_OUT, TREE_ALARM_OUT},
        {NODE_CAMERA_0, TREE_CAMERA_0 | TREE_CAMERA_3},  // types 0 and 3 share the kind
        {NODE_CAMERA_1, TREE_CAMERA_1},
        {NODE_CAMERA_2, TREE_CAMERA_2},
        {NODE_BAY, TREE_BAY},
        {NODE_DECODER, TREE_DECODER},
        {NODE_TVWALL_IN, TREE_TVWALL_IN},
        {NODE_TVWALL_OUT, TREE_TVWALL_OUT},
        {NODE_DOOR, TREE_DOOR},
        {NODE_VOICE, TREE_VOICE},
        {NODE_ROAD_GATE, TREE_ROAD_GATE},
    };
    for (const auto& k : kKindBits)
        if (k.kind == item.m_eKind)
            return (mask & k.bits) != 0;
    return true;  // a kind without a bit of its own
}

bool CTreeBuilder::DeviceTypeAdmitted(uint64_t mask, int32_t code)
{
    if (DeviceNodeKind(code) == 0)
        return false;
    if ((mask & kDeviceTypeBits) == 0)
        return true;
    for (const TypeBit& t : kTypeBits) {
        if (t.code == code && (mask & Bit(t.bit)))
            return true;
    }
    return false;
}

bool CTreeBuilder::DeviceTypeHidden(uint64_t mask, int32_t code)
{
    if ((mask & kDeviceTypeBits) == 0)
        return false;
    bool listed = false;
    for (const TypeBit& t : kTypeBits) {
        if (t.code != code)
            continue;
        if (mask & Bit(t.bit))
            return false;
        listed = true;
    }
    return listed;
}

std::vector<TreeDataNode*> CTreeBuilder::NodesOf(const std::string& id) const
{
    std::vector<TreeDataNode*> nodes;
    auto range = m_allByid.equal_range(id);
    for (auto it = range.first; it != range.second; ++it)
        nodes.push_back(it->second);
    return nodes;
}

void CTreeBuilder::Register(TreeDataNode* node, const std::string& id, bool both)
{
    m_nodeToId[node] = id;
    m_allByid.emplace(id, node);
    if (both)
        m_idToNode.emplace(id, node);
}

void CTreeBuilder::Unregister(TreeDataNode* node)
{
    auto it = m_nodeToId.find(node);
    if (it == m_nodeToId.end())
        return;
    for (auto* index : {&m_idToNode, &m_allByid}) {
        auto range = index->equal_range(it->second);
        for (auto i = range.first; i != range.second; ++i) {
            if (i->second == node) {
                index->erase(i);
                break;
            }
        }
    }
    m_nodeToId.erase(it);
}

void CTreeBuilder::ResetMaps()
{
    m_nodeToId.clear();
    m_idToNode.clear();
    m_allByid.clear();
}

TreeDataNode* CTreeBuilder::GetDevice(CTreeData& tree, uint64_t mask, int purpose)
{
    m_nMask = mask;
    m_nPurpose = purpose;
    if (!m_pParser) {
        WBL_LOG(kModule, wbl::DPrintLog::LEVEL_ERROR, "GetDevice:: m_pDGroupParser is NULL");
        return nullptr;
    }
    m_pParser->Lock();
    if (!tree.Root()) {
        ResetMaps();
        DGP::DepInfo root;
        if (m_pParser->GetRootDepInfo(root) != 0) {
            m_pParser->Unlock();
            WBL_LOG(kModule, wbl::DPrintLog::LEVEL_ERROR,
                    "GetDevice:: get root dep info failed by szCodeing = %s, szDepName = %s",
                    root.m_strCoding.c_str(), root.m_strName.c_str());
            return nullptr;
        }
        ReadNodeToTree(tree, root, nullptr, 0);
    }
    m_pParser->Unlock();
    return tree.Root();
}

bool CTreeBuilder::ReadNodeToTree(CTreeData& tree, const DGP::DepInfo& dep, TreeDataNode* parent, int depth)
{
    TreeDataNode* current = nullptr;
    const char* coding = dep.m_strCoding.c_str();
    if (m_nMask & TREE_DEPARTMENTS) {
        if (parent) {
            Device_Tree_Item_Dep item;
            item.m_strName = dep.m_strName;
            item.m_strCoding = dep.m_strCoding;
            current = tree.AddChild(parent, item);
        } else {
            Device_Tree_Item item(NODE_ORG_ROOT);
            item.m_strName = dep.m_strName;
            current = tree.AddChild(nullptr, item);
        }
        if (current)
            Register(current, dep.m_strCoding, true);
    }
    int children = m_pParser->GetDepMemberCount(coding, 0);
    for (int i = 0; i < children && depth < 1024; ++i) {
        DGP::DepInfo child;
        if (m_pParser->GetChildDepInfo(coding, i, child) == 0 && !child.m_strCoding.empty())
            ReadNodeToTree(tree, child, current, depth + 1);
    }
    if (m_nMask & TREE_DEVICES) {
        int devices = m_pParser->GetDepMemberCount(coding, 1);
        for (int i = 0; i < devices; ++i) {
            std::string code;
            DGP::DeviceInfo info;
            if (m_pParser->GetDepMemberCode(coding, i, 0, code) == 0 &&
                m_pParser->GetDeviceInfo(code.c_str(), &info) == 0 &&
                IsDeviceVisible(code.c_str(), m_nPurpose))
                ReadDeviceToTree(tree, info, current);
        }
    } else if (m_nMask & TREE_CHANNELS) {
        int channels = m_pParser->GetDepMemberCount(coding, 2);
        for (int i = 0; i < channels; ++i) {
            std::string id;
            int unitType = 0;
            if (m_pParser->GetDepMemberCode(coding, i, 1, id) != 0 ||
                !DGP::GetChnlIdField(unitType, id.c_str(), 3) || unitType != DGP::UNIT_ENC)
                continue;
            DGP::EncChannelInfo record;
            int status = 0;
            if (m_pParser->GetChannelInfo(id.c_str(), record) != 0 ||
                m_pParser->GetDeviceStatus(record.m_strDevCode.c_str(), &status) != 0)
                continue;
            if (IsChannelVisible(id.c_str(), CameraKind(record.m_nCameraType), m_nPurpose))
                AddEncChannelToTree(tree, record, status, current, record.m_nUnitIndex);
        }
    }
    return true;
}

bool CTreeBuilder::ReadDeviceToTree(CTreeData& tree, const DGP::DeviceInfo& device, TreeDataNode* parent)
{
    int count = 0;
    return PlaceDevice(tree, device, parent, count) != nullptr;
}

TreeDataNode* CTreeBuilder::PlaceDevice(CTreeData& tree, const DGP::DeviceInfo& device, TreeDataNode* parent,
                                        int& count)
{
    count = -1;
    if (!(m_nMask & TREE_DEVICES))
        return nullptr;
    int32_t code = device.m_nDevType;
    if (!DeviceTypeAdmitted(m_nMask, code))
        return nullptr;
    const char* id = device.m_strId.c_str();
    if ((m_nMask & TREE_CAMERA_3) && IsGateway(code) && m_pParser->GetBayChannelCount(id, 1) <= 0)
        return nullptr;

    auto kind = static_cast<node_type_e>(DeviceNodeKind(code));
    int state = 0;
    if (!m_pStates || m_pStates->GetDeviceState(id, state) != 0)
        state = 0;
    int status = state == 1 ? 1 : state == 4 ? 2 : 0;
    if (kind == 21 && state == 8)
        status = 2;
    else if (kind == 21 && state == 16)
        status = 3;

    Device_Tree_Item_Dev item(kind);
    item.m_nStatus = status;
    item.m_strName = device.m_strName;
    item.m_strAddress = device.m_strDeviceIp.empty() ? device.m_strIp : device.m_strDeviceIp;
    item.m_strDevId = device.m_strId;
    item.m_strManufacturer = device.m_strManufacturer;
    item.m_strSN = device.m_strDeviceSN;
    TreeDataNode* node = tree.AddChild(parent, item);
    if (!node)
        return nullptr;
    Register(node, device.m_strId, true);

    count = kind == 23 ? 1 : 0;
    if (m_nMask & TREE_CHANNELS)
        count += ReadChannels(tree, device, code, node);
    if (count == 0 && !(m_nMask & TREE_KEEP_EMPTY_DEVICES)) {
        std::vector<TreeDataNode*> gone{node};
        for (size_t i = 0; i < gone.size(); ++i) {
            for (TreeDataNode* c = gone[i]->m_pFirstChild; c; c = c->m_pNext)
                gone.push_back(c);
        }
        for (TreeDataNode* n : gone)
            Unregister(n);
        tree.RemoveNode(node);
        return nullptr;
    }
    return node;
}

int CTreeBuilder::ReadChannels(CTreeData& tree, const DGP::DeviceInfo& device, int32_t code,
                               TreeDataNode* node)
{
    const char* id = device.m_strId.c_str();
    int s = 0;
    if (m_pParser->GetDeviceStatus(id, &s) != 0)
        s = 0;
    bool noKind = (m_nMask & kChannelKindBits) == 0;
    int count = 0;

    if (!((m_nMask & TREE_BAY) && IsGateway(code))) {
        int units = 0;
        m_pParser->GetUnitCount(id, DGP::UNIT_ENC, units);
        for (int u = 0; u < units; ++u) {
            int n = m_pParser->GetUnitChannelCount(id, DGP::UNIT_ENC, u);
            for (int p = 0; p < n; ++p) {
                DGP::EncChannelInfo r;
                if (m_pParser->GetChannelInfoByOrder(id, DGP::UNIT_ENC, u, p, r) != 0 || r.m_nRight == 0)
                    continue;
                if (!IsChannelVisible(r.m_strChannelId.c_str(), CameraKind(r.m_nCameraType), m_nPurpose))
                    continue;
                ++count;
                AddEncChannelToTree(tree, r, s, node, u);
            }
        }
    }
    if ((m_nMask & TREE_BAY) || noKind) {
        int n = m_pParser->GetBayChannelCount(id, DGP::UNIT_ENC);
        for (int p = 0; p < n; ++p) {
            DGP::BayChannelInfo r;
            if (m_pParser->GetChannelInfoExByOrder(id, DGP::UNIT_ENC, p, &r, sizeof r) != 0 ||
                !(r.m_nRight & 0x2000))
                continue;
            ++count;
            TreeDataNode* c = tree.AddChild(
                node, ChannelItem(NODE_BAY, r, Plain(s, MarkedChannelState(r.m_strChannelId)), 0));
            if (c)
                Register(c, r.m_strChannelId, false);
        }
    }

    struct Kind {
        int unitType;
        uint64_t bit;
        bool everyUnit;
        node_type_e kind;
    };
    const Kind kinds[] = {
        {DGP::UNIT_DEC, TREE_DECODER, true, NODE_DECODER},
        {DGP::UNIT_ALARM_IN, TREE_ALARM_IN, false, code == 601 ? NODE_ALARM_IN_601 : NODE_ALARM_IN},
        {DGP::UNIT_ALARM_OUT, TREE_ALARM_OUT, false, NODE_ALARM_OUT},
        {DGP::UNIT_TVWALL_IN, TREE_TVWALL_IN, false, NODE_TVWALL_IN},
        {DGP::UNIT_TVWALL_OUT, TREE_TVWALL_OUT, false, NODE_TVWALL_OUT},
        {DGP::UNIT_DOOR_CTRL, TREE_DOOR, false, NODE_DOOR},
        {DGP::UNIT_VOICE, TREE_VOICE, false, NODE_VOICE},
        {DGP::UNIT_ROAD_GATE, TREE_ROAD_GATE, false, NODE_ROAD_GATE},
        {DGP::UNIT_DYN, TREE_DYN, true, NODE_DYN_OTHER},
    };
    for (const Kind& k : kinds) {
        if (!(m_nMask & k.bit) && !noKind)
            continue;
        bool alarm = k.unitType == DGP::UNIT_ALARM_IN || k.unitType == DGP::UNIT_ALARM_OUT;
        int units = 1;
        if (k.everyUnit)
            m_pParser->GetUnitCount(id, k.unitType, units);
        for (int u = 0; u < units; ++u) {
            int n = m_pParser->GetUnitChannelCount(id, k.unitType, u);
            for (int p = 0; p < n; ++p) {
                std::unique_ptr<DGP::ChannelInfo> r = DGP::NewChannelRecord(k.unitType);
                if (m_pParser->GetChannelInfoByOrder(id, k.unitType, u, p, *r) != 0)
                    continue;
                if (r->m_nRight == 0 && !(alarm && m_nPurpose == 12))
                    continue;
                ++count;
                node_type_e kind = k.kind;
                if (k.unitType == DGP::UNIT_DYN)
                    kind = static_cast<node_type_e>(DynNodeKind(r->m_nChannelType));
                if (alarm && !IsChannelVisible(r->m_strChannelId.c_str(), kind, m_nPurpose))
                    continue;
                int c = MarkedChannelState(r->m_strChannelId);
                bool doorLike = k.unitType == DGP::UNIT_DOOR_CTRL || kind == NODE_ALARM_IN_601;
                int status = doorLike ? DoorLike(s, c) : Plain(s, c);
                // Decoder channels keep the unit they sit on; the first-unit kinds are on 0.
                int unitIndex = k.unitType == DGP::UNIT_DEC ? u : 0;
                TreeDataNode* added = tree.AddChild(node, ChannelItem(kind, *r, status, unitIndex));
                if (added)
                    Register(added, r->m_strChannelId, false);
            }
        }
    }
    return count;
}

bool CTreeBuilder::AddEncChannelToTree(CTreeData& tree, const DGP::EncChannelInfo& r, int s,
                                       TreeDataNode* parent, int unitIndex)
{
    int32_t code = 0;
    std::string dev;
    DGP::DeviceInfo device;
    if (m_pParser->GetDevIdByChnlId(r.m_strChannelId.c_str(), dev) == 0 &&
        m_pParser->GetDeviceInfo(dev.c_str(), &device) == 0)
        code = device.m_nDevType;
    if (!DeviceTypeAdmitted(m_nMask, code))
        return false;
    const uint64_t cameraBits = TREE_CAMERA_0 | TREE_CAMERA_1 | TREE_CAMERA_2 | TREE_CAMERA_3;
    const uint64_t otherKinds = TREE_ALARM_IN | TREE_ALARM_OUT | TREE_BAY | TREE_DECODER | TREE_TVWALL_IN |
                                TREE_TVWALL_OUT | TREE_DOOR | TREE_VOICE | TREE_DYN;
    if (m_nMask & cameraBits) {
        static const uint64_t need[] = {TREE_CAMERA_0, TREE_CAMERA_1, TREE_CAMERA_2};
        if (r.m_nCameraType >= 0 && r.m_nCameraType <= 2 && !(m_nMask & need[r.m_nCameraType]))
            return false;
    } else if (m_nMask & otherKinds) {
        return true;
    }
    TreeDataNode* node =
        tree.AddChild(parent, ChannelItem(CameraKind(r.m_nCameraType), r,
                                          Plain(s, MarkedChannelState(r.m_strChannelId)), unitIndex));
    if (node)
        Register(node, r.m_strChannelId, false);
    return true;
}

int CTreeBuilder::MarkedChannelState(const std::string& channelId)
{
    return m_pStates ? m_pStates->GetChannelState(channelId.c_str()) : 0;
}

bool CTreeBuilder::IsDeviceVisible(const char* devId, int purpose)
{
    if (purpose == 12)
        return true;
    if (!m_pParser || !devId)
        return false;
    DGP::DeviceInfo info;
    int32_t code = m_pParser->GetDeviceInfo(devId, &info) == 0 ? info.m_nDevType : 0;
    if ((m_nMask & (Bit(27) | Bit(28))) && (code == 201 || code == 202))
        return true;
    if ((m_nMask & Bit(43)) && code >= 801 && code <= 803)
        return true;
    if (m_nMask & Bit(37)) {
        int n = m_pParser->GetBayChannelCount(devId, DGP::UNIT_ENC);
        for (int p = 0; p < n; ++p) {
            DGP::BayChannelInfo r;
            if (m_pParser->GetChannelInfoExByOrder(devId, DGP::UNIT_ENC, p, &r, sizeof r) == 0 &&
                (r.m_nRight & 0x2000))
                return true;
        }
    }
    if ((m_nMask & TREE_CHANNELS) && purpose >= 1 && purpose <= 19) {
        int units = 0;
        m_pParser->GetUnitCount(devId, DGP::UNIT_ENC, units);
        for (int u = 0; u < units; ++u) {
            int n = m_pParser->GetUnitChannelCount(devId, DGP::UNIT_ENC, u);
            for (int p = 0; p < n; ++p) {
                DGP::EncChannelInfo r;
                if (m_pParser->GetChannelInfoByOrder(devId, DGP::UNIT_ENC, u, p, r) != 0)
                    continue;
                uint64_t right = r.m_nRight;
                bool match = false;
                if (purpose == 2)
                    match = right & 0x6;
                else if (purpose == 3 || purpose == 13 || purpose == 14 || purpose == 17)
                    match = right != 0;
                else if (purpose == 6)
                    match = right & 0x4000;
                else if (purpose == 12 || purpose == 15 || purpose == 16)
                    match = false;
                else
                    match = right & 0x1;
                if (match)
                    return true;
            }
        }
    }
    auto anyRight = [&](int unitType, uint64_t bit) {
        int n = m_pParser->GetUnitChannelCount(devId, unitType, 0);
        for (int p = 0; p < n; ++p) {
            std::unique_ptr<DGP::ChannelInfo> r = DGP::NewChannelRecord(unitType);
            if (m_pParser->GetChannelInfoByOrder(devId, unitType, 0, p, *r) == 0 && (r->m_nRight & bit))
                return true;
        }
        return false;
    };
    const uint64_t bits5to15 = 0x7FFull << 5;
    const uint64_t bits6to15 = 0x3FFull << 6;
    if (((m_nMask & TREE_ALARM_IN) || !(m_nMask & bits5to15)) && anyRight(DGP::UNIT_ALARM_IN, 0x40))
        return true;
    if (((m_nMask & TREE_ALARM_OUT) || !(m_nMask & (TREE_ALARM_IN | bits6to15))) &&
        anyRight(DGP::UNIT_ALARM_OUT, 0x80))
        return true;
    return false;
}

bool CTreeBuilder::IsChannelVisible(const char* channelId, int kind, int purpose)
{
    if (purpose == 12)
        return true;
    if (!m_pStates || !channelId)
        return false;
    switch (kind) {
        case NODE_ALARM_IN:
            return m_pStates->IsRight(channelId, 0x40, DGP::UNIT_ALARM_IN);
        case NODE_ALARM_OUT:
            return m_pStates->IsRight(channelId, 0x80, DGP::UNIT_ALARM_OUT);
        case NODE_DOOR:
            return m_pStates->IsRight(channelId, 0x400, DGP::UNIT_ENC);
        case NODE_CAMERA_0:
        case NODE_CAMERA_1:
        case NODE_CAMERA_2: {
            if (purpose < 1 || purpose > 19)
                return false;
            if (purpose == 2)
                return m_pStates->IsRight(channelId, 0x2, DGP::UNIT_ENC) ||
                       m_pStates->IsRight(channelId, 0x4, DGP::UNIT_ENC);
            if (purpose == 3 || purpose == 13 || purpose == 14 || purpose == 17) {
                EncChannelInfo info;
                return m_pStates->GetChannelInfo(channelId, info) == 0 && info.m_nRights != 0;
            }
            if (purpose == 6)
                return m_pStates->IsRight(channelId, 0x4000, DGP::UNIT_ENC);
            if (purpose == 15 || purpose == 16)
                return false;
            return m_pStates->IsRight(channelId, 0x1, DGP::UNIT_ENC);
        }
        default:
            return true;
    }
}

TreeDataNode* CTreeBuilder::GetFavoriteTree(CTreeData& tree, RWSdkToolKit::XMLFavoriteDoc* doc, uint64_t mask,
                                            int purpose)
{
    m_nMask = mask;
    m_nPurpose = purpose;
    if (tree.Root())
        return tree.Root();
    if (!doc) {
        WBL_LOG(kModule, wbl::DPrintLog::LEVEL_ERROR, "ReadFavNodeToTree:: pFavXML is NULL");
        return nullptr;
    }
    ResetMaps();
    m_nNextFolderId = 0;
    if (mask & TREE_FOLDERS) {
        Device_Tree_Item root(NODE_FAVORITE_ROOT);
        root.m_strName = m_strFavoriteRoot.substr(0, 32);
        TreeDataNode* top = tree.AddChild(nullptr, root);
        if (!top)
            return nullptr;
        Register(top, "0", false);
        for (RWSdkToolKit::XMLHistoryBase* entry = doc->First(); entry; entry = doc->Next()) {
            if (entry->m_nXmlType == 2) {
                if (mask & TREE_CHANNELS)
                    ReadFavCameraToTree(tree, *static_cast<RWSdkToolKit::XMLFavorite*>(entry), top);
                continue;
            }
            auto* dir = static_cast<RWSdkToolKit::XMLDirectory*>(entry);
            m_nNextFolderId = std::max(m_nNextFolderId, static_cast<int>(wbl::DStr::atoi(dir->m_szId)));
            Device_Tree_Item_Dir item;
            item.m_strName = dir->m_szName;
            item.m_strId = dir->m_szId;
            TreeDataNode* node = tree.AddChild(top, item);
            if (node) {
                Register(node, item.m_strId, true);
                RecycleDirToTree(tree, dir, node, 1);
            }
        }
    }
    if (m_nNextFolderId != 0)
        ++m_nNextFolderId;
    return tree.Root();
}

void CTreeBuilder::RecycleDirToTree(CTreeData& tree, RWSdkToolKit::XMLDirectory* dir, TreeDataNode* parent,
                                    int depth)
{
    if (!dir || depth > 256)
        return;
    for (RWSdkToolKit::XMLHistoryBase* entry = dir->First(); entry; entry = dir->Next()) {
        if (entry->m_nXmlType == 2) {
            if (m_nMask & TREE_CHANNELS)
                ReadFavCameraToTree(tree, *static_cast<RWSdkToolKit::XMLFavorite*>(entry), parent);
            continue;
        }
        auto* child = static_cast<RWSdkToolKit::XMLDirectory*>(entry);
        m_nNextFolderId = std::max(m_nNextFolderId, static_cast<int>(wbl::DStr::atoi(child->m_szId)));
        Device_Tree_Item_Dir item;
        item.m_strName = child->m_szName;
        item.m_strId = child->m_szId;
        TreeDataNode* node = tree.AddChild(parent, item);
        if (node) {
            Register(node, item.m_strId, true);
            RecycleDirToTree(tree, child, node, depth + 1);
        }
    }
}

void CTreeBuilder::ReadFavCameraToTree(CTreeData& tree, const RWSdkToolKit::XMLFavorite& fav,
                                       TreeDataNode* parent)
{
    int status = MarkedChannelState(fav.m_szChannelId);
    DeviceInfo device;
    int state = 0;
    if (m_pStates && m_pStates->GetChnlDeviceInfo(fav.m_szChannelId, device) == 0 &&
        m_pStates->GetDeviceState(device.m_strId.c_str(), state) == 0 && state != 1)
        status |= 1;
    Device_Tree_Item_Chnl item(static_cast<node_type_e>(fav.m_nFavType));
    item.m_nStatus = status;
    item.m_strName = fav.m_szName;
    item.m_strChannelId = fav.m_szChannelId;
    item.m_nChannelIndex = fav.m_nChlNum;
    TreeDataNode* node = tree.AddChild(parent, item);
    if (node)
        Register(node, item.m_strChannelId, false);
}

TreeDataNode* CTreeBuilder::GetHistoryTree(CTreeData& tree, HistoryFile& history, uint64_t mask, int purpose)
{
    m_nMask = mask;
    m_nPurpose = purpose;
    if (TreeDataNode* old = tree.Root())
        tree.RemoveNode(old);
    ResetMaps();
    Device_Tree_Item_Dir root;
    root.m_strName = purpose == 5 ? "Temp Node" : "History";
    root.m_strId = "1";
    TreeDataNode* top = tree.AddChild(nullptr, root);
    if (!top)
        return nullptr;
    Register(top, "1", false);
    if (history.Path().empty()) {
        WBL_LOG(kModule, wbl::DPrintLog::LEVEL_ERROR, "ReadHistoryToTree:: history file path is NULL");
        return top;
    }
    history.Load();
    for (const HistoryRecord& r : history.Records()) {
        if (r.m_strChannelId.empty())
            continue;
        int status = MarkedChannelState(r.m_strChannelId);
        DeviceInfo device;
        int state = 0;
        if (m_pStates && m_pStates->GetChnlDeviceInfo(r.m_strChannelId.c_str(), device) == 0 &&
            m_pStates->GetDeviceState(device.m_strId.c_str(), state) == 0 && state != 1)
            status |= 1;
        Device_Tree_Item_Chnl item(static_cast<node_type_e>(r.m_nNodeKind));
        item.m_nStatus = status;
        item.m_strName = r.m_strName;
        item.m_strChannelId = r.m_strChannelId;
        item.m_nChannelIndex = r.m_nChannelIndex;
        TreeDataNode* node = tree.AddChild(top, item);
        if (node)
            Register(node, r.m_strChannelId, false);
    }
    return top;
}

}  // namespace GXM
