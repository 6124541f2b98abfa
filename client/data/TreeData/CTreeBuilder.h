#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "DGP/DGroupParser.h"
#include "client/data/HistoryFile.h"
#include "client/data/ToolKit/XMLFavoriteDoc.h"
#include "client/data/TreeData/CTreeData.h"
#include "client/data/TreeData/IDeviceStateSource.h"

namespace GXM {

// Filter mask bits of a tree request.
enum : uint64_t {
    TREE_DEPARTMENTS = 1ull << 0,
    TREE_DEVICES = 1ull << 1,
    TREE_CHANNELS = 1ull << 2,
    TREE_FOLDERS = 1ull << 3,
    TREE_ALARM_IN = 1ull << 4,
    TREE_ALARM_OUT = 1ull << 5,
    TREE_CAMERA_0 = 1ull << 6,
    TREE_CAMERA_1 = 1ull << 7,
    TREE_CAMERA_2 = 1ull << 8,
    TREE_BAY = 1ull << 9,
    TREE_DECODER = 1ull << 10,
    TREE_TVWALL_IN = 1ull << 11,
    TREE_TVWALL_OUT = 1ull << 12,
    TREE_DOOR = 1ull << 13,
    TREE_VOICE = 1ull << 14,
    TREE_CAMERA_3 = 1ull << 15,
    TREE_KEEP_EMPTY_DEVICES = 1ull << 16,
    TREE_DYN = 1ull << 17,
    TREE_ROAD_GATE = 1ull << 18,
};

// Builds the organisation, favourites and history trees under a filter mask
// and a tree purpose, and registers every node by its id.
class CTreeBuilder {
public:
    CTreeBuilder(DGP::DGroupParser* parser, IDeviceStateSource* states) : m_pParser(parser), m_pStates(states)
    {
    }

    void SetParser(DGP::DGroupParser* parser) { m_pParser = parser; }
    void SetStates(IDeviceStateSource* states) { m_pStates = states; }

    // The whole organisation, built under the parser's lock.
    TreeDataNode* GetDevice(CTreeData& tree, uint64_t mask, int purpose);
    TreeDataNode* GetFavoriteTree(CTreeData& tree, RWSdkToolKit::XMLFavoriteDoc* doc, uint64_t mask,
                                  int purpose);
    TreeDataNode* GetHistoryTree(CTreeData& tree, HistoryFile& history, uint64_t mask, int purpose);

    bool IsDeviceVisible(const char* devId, int purpose);
    bool IsChannelVisible(const char* channelId, int nodeKind, int purpose);

    // Whether the mask's device-type bits admit a device-type code.
    static bool DeviceTypeAdmitted(uint64_t mask, int32_t code);
    // Whether an active device-type filter lists the code without its bit;
    // codes the filter does not list are never hidden.
    static bool DeviceTypeHidden(uint64_t mask, int32_t code);
    // Whether the mask admits an item the caller inserts, by its kind: a
    // department needs bit 0, a folder bit 3, a device bit 1 and (with
    // device-type bits) a bit of its kind, a channel bit 2 and (with
    // channel-kind bits other than 17) the bit of its kind when it has one.
    static bool ItemAdmitted(uint64_t mask, const Device_Tree_Item& item);
    // The id of a folder the caller inserts; the next one is one higher.
    int TakeFolderId() { return m_nNextFolderId++; }
    // The name of the favourites tree's root ("Favourite" until set).
    void SetFavoriteRootName(const std::string& name) { m_strFavoriteRoot = name; }

    const std::map<TreeDataNode*, std::string>& NodeIds() const { return m_nodeToId; }
    const std::multimap<std::string, TreeDataNode*>& IdNodes() const { return m_idToNode; }
    // Every node registered under an id, channels included, in registration order.
    std::vector<TreeDataNode*> NodesOf(const std::string& id) const;
    // Forgets the nodes of a tree that is cleared.
    void Forget() { ResetMaps(); }
    int NextFolderId() const { return m_nNextFolderId; }
    // Registration of a node under its id: in both maps (departments,
    // devices, folders) or in the node map only (channels).
    void Register(TreeDataNode* node, const std::string& id, bool both);
    void Unregister(TreeDataNode* node);
    uint64_t Mask() const { return m_nMask; }

private:
    bool ReadNodeToTree(CTreeData& tree, const DGP::DepInfo& dep, TreeDataNode* parent, int depth);
    bool ReadDeviceToTree(CTreeData& tree, const DGP::DeviceInfo& device, TreeDataNode* parent);
    TreeDataNode* PlaceDevice(CTreeData& tree, const DGP::DeviceInfo& device, TreeDataNode* parent,
                              int& count);
    int ReadChannels(CTreeData& tree, const DGP::DeviceInfo& device, int32_t code, TreeDataNode* node);
    bool AddEncChannelToTree(CTreeData& tree, const DGP::EncChannelInfo& record, int deviceStatus,
                             TreeDataNode* parent, int unitIndex);
    void RecycleDirToTree(CTreeData& tree, RWSdkToolKit::XMLDirectory* dir, TreeDataNode* parent, int depth);
    void ReadFavCameraToTree(CTreeData& tree, const RWSdkToolKit::XMLFavorite& fav, TreeDataNode* parent);
    int MarkedChannelState(const std::string& channelId);
    void ResetMaps();

    DGP::DGroupParser* m_pParser;
    IDeviceStateSource* m_pStates;
    uint64_t m_nMask = 0;
    int m_nPurpose = 0;
    int m_nNextFolderId = 0;
    std::string m_strFavoriteRoot = "Favourite";
    std::map<TreeDataNode*, std::string> m_nodeToId;
    std::multimap<std::string, TreeDataNode*> m_idToNode;
    std::multimap<std::string, TreeDataNode*> m_allByid;  // the reverse of m_nodeToId
};

}  // namespace GXM
