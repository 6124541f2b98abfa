#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "client/data/TreeData/CTreeData.h"
#include "client/data/TreeData/DeviceTreeItem.h"

namespace RWSdk {
class IRWSDKEntity;
}

namespace GXM {

class IClientInitComponent;
class IDeviceInfoComponent;
class ITreeDataListener;

namespace TreeDataResult {
// A required argument or object is missing.
constexpr int kMissing = -7001;
// The facade, tree or document a save needs is not there, or the save failed.
constexpr int kBadState = -7002;
// The General facade cannot be obtained.
constexpr int kNoFacade = -7003;
// The node named is not registered in the tree.
constexpr int kNotFound = -7004;
// GetNodeItem of a node the manager did not register.
constexpr int kUnregistered = 7;
}  // namespace TreeDataResult

// The tree data manager as the shell, the log-in and the tree windows reach it.
class ITreeDataMgrComponent {
public:
    virtual ~ITreeDataMgrComponent() = default;
    // Listens to the component and answers the trees from its queries; TreeDataResult::kMissing for none.
    virtual int SetDataMgrModule(IDeviceInfoComponent* component) = 0;
    virtual int SetListener(ITreeDataListener* listener) = 0;
    // TreeDataResult::kMissing for no entity, TreeDataResult::kNoFacade without a General facade.
    virtual int SetWSDK(RWSdk::IRWSDKEntity* entity) = 0;
    virtual int ReleaseTreeData() = 0;
    virtual int SaveOwnerFile() = 0;
    virtual int SaveOwnerTempFile() = 0;
    virtual int RequestFavoriteFile() = 0;
    // The trees under a filter mask (low and high words) and a tree purpose.
    virtual TreeDataNode* GetDevice(uint32_t maskLow, uint32_t maskHigh, int purpose) = 0;
    virtual TreeDataNode* GetFavoriteTree(uint32_t maskLow, uint32_t maskHigh, int purpose) = 0;
    virtual TreeDataNode* GetHistoryTree(uint32_t maskLow, uint32_t maskHigh, int purpose) = 0;
    virtual void SetSortType(int key, int order, int deviceSortMode) = 0;
    virtual void SetDeviceSortMode(int mode) = 0;
    virtual int DeleteItemNode(TreeDataNode* node) = 0;
    virtual TreeDataNode* InsertItemNode(const Device_Tree_Item& item, TreeDataNode* parent,
                                         TreeDataNode* insertAfter) = 0;
    virtual int ModifyItemNode(TreeDataNode* node, const Device_Tree_Item& item) = 0;
    virtual int SetItemNode(TreeDataNode* node, TreeDataNode* newParent, TreeDataNode* insertAfter) = 0;
    virtual int ModifyItemNodeName(TreeDataNode* node, const std::string& name) = 0;
    virtual int GetNodeItem(TreeDataNode* node, Device_Tree_Item** item) = 0;
    virtual TreeDataNode* GetNodeParentPtr(TreeDataNode* node) = 0;
    virtual TreeDataNode* GetNodeFirstChildPtr(TreeDataNode* node) = 0;
    virtual TreeDataNode* GetNodePrevSiblingPtr(TreeDataNode* node) = 0;
    virtual TreeDataNode* GetNodeNextSiblingPtr(TreeDataNode* node) = 0;
    // Drops the tree, both node maps and the history records.
    virtual int ClearTreeData() = 0;
    virtual void Uninitialize() = 0;
    virtual void SetHistoryName(const std::string& name) = 0;
    virtual int UpdateHistory(const std::vector<Device_Tree_Item_Chnl>& items) = 0;
    virtual int SetClientInfo(IClientInitComponent* init) = 0;
    virtual int ClearHistory() = 0;
    virtual int SaveHistory() = 0;
    virtual void LockTree() = 0;
    virtual void UnlockTree() = 0;
    virtual void SetFavoriteNotify(uint8_t notify) = 0;
    virtual bool IsDeviceVisible(const char* devId, int purpose) = 0;
    virtual bool IsChannelVisible(const char* channelId, int nodeKind, int purpose) = 0;
    virtual void SetFavoriteRootName(const std::string& name) = 0;
    virtual int GetNvrChannelIp(const char* channelId, std::string& ip) = 0;
    // The log-in's request for the user's favourites; negative on failure.
    virtual int GetFavFromSvr() = 0;
};

}  // namespace GXM
