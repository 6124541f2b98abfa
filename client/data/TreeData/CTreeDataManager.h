#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "client/data/DeviceInfo/CDeviceInfoOper.h"
#include "client/data/DeviceInfo/CDeviceInfoQueries.h"
#include "client/data/DeviceInfo/IDeviceInfoListener.h"
#include "client/data/HistoryFile.h"
#include "client/data/ToolKit/XMLFavoriteDoc.h"
#include "client/data/TreeData/CTreeBuilder.h"
#include "client/data/TreeData/CTreeData.h"
#include "client/data/TreeData/ITreeDataListener.h"
#include "client/data/TreeData/ITreeDataMgrComponent.h"
#include "wbl/sync/DMutex.h"

namespace RWSdk {
class IRWSDKEntity;
class IRWSDKGeneral;
class RWSDKCBMessage;
}  // namespace RWSdk

namespace GXM {

class IClientInitComponent;

// One queued change for the tree.
struct TreeDataEvent {
    int m_nType = 0;
    int m_nResult = 0;
    int m_nKind = 0;
    int m_nValue = 0;
    std::string m_strText1;
    std::string m_strText2;
    std::string m_strText3;
    std::vector<std::string> m_ids;
};

// The device tree kept up to date: the device information component's
// notices are queued on its thread and applied in order on the
// "TreeDataManager" thread under the tree mutex. The log-in component makes
// and owns the one manager of the program (no factory component stands
// between them).
class CTreeDataManager : public ITreeDataMgrComponent, public IDeviceInfoListener {
public:
    CTreeDataManager();
    ~CTreeDataManager() override;

    // The device information component: its queries answer the trees and
    // the manager listens to it; TreeDataResult::kMissing for none.
    int SetDataMgrModule(IDeviceInfoComponent* component) override;
    // Queries alone, for a manager that no component tells; TreeDataResult::kMissing for none.
    int SetQueries(CDeviceInfoQueries* info);
    void SetGroupParser(DGP::DGroupParser* parser);
    // TreeDataResult::kMissing for none.
    int SetListener(ITreeDataListener* listener) override
    {
        if (!listener)
            return TreeDataResult::kMissing;
        m_pListener = listener;
        return 0;
    }
    // The organisation tree under a filter mask (low and high words) and a purpose.
    TreeDataNode* GetDevice(uint32_t maskLow, uint32_t maskHigh, int purpose) override;
    // Deletes the tree and empties both node maps and the history records; 0.
    int ReleaseTreeData() override;
    int ClearTreeData() override { return ReleaseTreeData(); }
    // Keeps the entity and its General facade, registers for the results
    // about the user's files and starts the thread; TreeDataResult::kMissing
    // for no entity, TreeDataResult::kNoFacade without the facade (no thread).
    int SetWSDK(RWSdk::IRWSDKEntity* entity) override;
    // Asks for the user's "favorite.xml": the facade's sequence number or -1.
    int RequestFavoriteFile() override;
    int GetFavFromSvr() override { return RequestFavoriteFile(); }
    // Order 3 asks for the organisation again and leaves the sort as it is.
    void SetSortType(int key, int order, int deviceSortMode) override;
    void SetDeviceSortMode(int mode) override;
    // Whether a change of "favorite.xml" elsewhere is told to the listener.
    void SetFavoriteNotify(uint8_t notify) override { m_bFavoriteNotify = notify != 0; }
    static int RWSDKCallback(int reserved, RWSdk::RWSDKCBMessage* msg, void* user);
    void LockTree() override { m_treeLock.Lock(); }
    void UnlockTree() override { m_treeLock.Unlock(); }
    // Stops the thread, leaves the device information component and the
    // General facade's results and forgets the listener and the components;
    // the queued events stay.
    void Uninitialize() override;

    void SetGeneral(RWSdk::IRWSDKGeneral* general) { m_pGeneral = general; }
    // What the manager was set up with, for a second manager of another tree over the same data.
    CDeviceInfoQueries* DataMgrModule() const { return m_pInfo.load(); }
    DGP::DGroupParser* GroupParser() const { return m_pParser.load(); }
    RWSdk::IRWSDKGeneral* General() const { return m_pGeneral; }
    // The favourites tree from the favourites document.
    TreeDataNode* GetFavoriteTree(uint32_t maskLow, uint32_t maskHigh, int purpose) override;
    // The history tree from the history file.
    TreeDataNode* GetHistoryTree(uint32_t maskLow, uint32_t maskHigh, int purpose) override;
    // The text of "favorite.xml" as the server sent it: the document is read again.
    int LoadFavorites(const std::string& text);
    // The favourites tree written into the document and uploaded as
    // "favorite.xml"; TreeDataResult::kBadState without facade, tree or document.
    int SaveOwnerFile() override;
    int SaveOwnerTempFile() override;
    std::string FavoriteText();
    // History: the file of this log-in, the channels opened, and the history
    // tree written back.
    // The log-in whose server and user name the history file; TreeDataResult::kMissing for none.
    int SetClientInfo(IClientInitComponent* init) override;
    // The last part of the history file's name (empty by default).
    void SetHistoryName(const std::string& name) override;
    // The history file of the logged-in user in the data folder, "" without a
    // log-in component or before its log-in data is there.
    std::string HistoryFileName();
    // A history file named outright; a log-in component set later names it again.
    void SetHistoryPath(const std::string& path) { m_history.SetPath(path); }
    int UpdateHistory(const std::vector<Device_Tree_Item_Chnl>& items) override;
    int SaveHistory() override;
    const HistoryFile& History() const { return m_history; }
    // Blocks until every event queued before the call has been applied; at
    // once while the thread does not run.
    void WaitIdle();

    int OnStatusChange(const std::string& id, int statusKind, int status) override;
    int OnGroupChange(int changeKind, const std::string& depCode) override;
    int OnGrantChange() override;
    int OnDeviceChange(int change, const std::string& depCode, const std::string& devId,
                       const std::string& name, const std::string& channels) override;
    // TreeDataResult::kMissing for no node, TreeDataResult::kNotFound for a node the maps do not hold.
    int ModifyItemNodeName(TreeDataNode* node, const std::string& name) override;

    // Node operations of the tree windows. Only nodes the manager registered
    // count; the others change nothing. Callers that walk the tree while its
    // thread may change it hold LockTree.
    // The node and its subtree out of the tree and the maps; no listener call.
    int DeleteItemNode(TreeDataNode* node) override;
    // A copy of the item after insertAfter, else under parent (else the root),
    // when the filter mask and the visibility tests admit it; a folder gets
    // the next folder id. The new node, or null.
    TreeDataNode* InsertItemNode(const Device_Tree_Item& item, TreeDataNode* parent,
                                 TreeDataNode* insertAfter) override;
    // The item's values into the node's item.
    int ModifyItemNode(TreeDataNode* node, const Device_Tree_Item& item) override;
    // Moves the node under newParent; insertAfter, when given, must be one of its children.
    int SetItemNode(TreeDataNode* node, TreeDataNode* newParent, TreeDataNode* insertAfter) override;
    // The node's own item; TreeDataResult::kUnregistered for a node the manager did not register.
    int GetNodeItem(TreeDataNode* node, Device_Tree_Item** item) override;
    TreeDataNode* GetNodeParentPtr(TreeDataNode* node) override;
    TreeDataNode* GetNodeFirstChildPtr(TreeDataNode* node) override;
    TreeDataNode* GetNodePrevSiblingPtr(TreeDataNode* node) override;
    TreeDataNode* GetNodeNextSiblingPtr(TreeDataNode* node) override;
    // Clears the tree and empties the history file.
    int ClearHistory() override;
    void SetFavoriteRootName(const std::string& name) override;
    // The recorder address of a camera channel ("NvrChnlIp").
    int GetNvrChannelIp(const char* channelId, std::string& ip) override;
    int OnBayBatDevStatusNotify() override;
    // The visibility tests of the trees under the current filter mask.
    bool IsDeviceVisible(const char* devId, int purpose) override;
    bool IsChannelVisible(const char* channelId, int nodeKind, int purpose) override;

private:
    void Queue(TreeDataEvent event);
    void StartThread();
    // The state every manager of the process shares: the last favourites
    // text from the server and the number of live managers.
    static std::string EnterProcess();
    static void LeaveProcess();
    static void ShareFavorites(const std::string& text);
    void StopThread();
    void UseParser();
    void Run();
    void Apply(const TreeDataEvent& event);
    void ChangeDeviceState(int state, const std::string& devId);
    void ChangeChnlState(const std::string& channelId);
    void Reset();
    void HandleGroupChange(const TreeDataEvent& event);
    void HandleDeviceChange(const TreeDataEvent& event);
    void AddDeviceNode(const TreeDataEvent& event);
    void ModifyDeviceNode(const TreeDataEvent& event);
    // The channels of an added (notified later as one subtree) or a modified
    // device (each notified) under parent; how many passed their rights test.
    int ChangedDeviceChannels(const std::string& devId, int32_t code, TreeDataNode* parent, bool modified);
    // The change handlers' insertion and removal, with the maps kept.
    TreeDataNode* InsertNode(TreeDataNode* parent, const Device_Tree_Item& item, bool notify);
    void RemoveItemNode(TreeDataNode* node);
    TreeDataNode* FirstNode(const std::string& id);
    bool IsRegistered(TreeDataNode* node) const;
    TreeDataNode* Neighbour(TreeDataNode* node, const char* operation, TreeDataNode* TreeDataNode::*link);
    void Notify(TreeDataNode* node, bool changed);
    int RebuildFavorites();
    // The history file's path taken again from the log-in component, when one is set.
    void RefreshHistoryPath();
    void WriteNodeToFavourite(TreeDataNode* node, RWSdkToolKit::XMLDirectory* dir, int depth);

    std::atomic<CDeviceInfoQueries*> m_pInfo{nullptr};  // read by the notifying thread
    std::atomic<CDeviceInfoOper*> m_pComponent{nullptr};
    // The parser, the General facade and the entity are kept per manager, not
    // shared among the managers of the process: the program has only one.
    std::atomic<DGP::DGroupParser*> m_pParser{nullptr};
    std::atomic<ITreeDataListener*> m_pListener{nullptr};
    wbl::DMutex m_treeLock;
    std::unique_ptr<CTreeData> m_pTree;
    std::unique_ptr<CTreeBuilder> m_pBuilder;
    std::atomic<uint64_t> m_nMask{0};
    bool m_bHistoryTree = false;
    std::atomic<RWSdk::IRWSDKGeneral*> m_pGeneral{nullptr};
    RWSdk::IRWSDKEntity* m_pEntity = nullptr;
    std::atomic<bool> m_bFavoriteNotify{false};
    wbl::DMutex m_favLock;  // re-entrant: a top-level node takes it again
    RWSdkToolKit::XMLFavoriteDoc m_favorites;
    HistoryFile m_history;
    std::atomic<IClientInitComponent*> m_pClientInit{nullptr};
    std::mutex m_historyNameLock;
    std::string m_strHistoryName;
    int m_nPurpose = 0;
    std::string m_strFavoriteRoot = "Favourite";

    std::mutex m_eventLock;
    std::condition_variable m_eventSignal;
    std::deque<TreeDataEvent> m_events;
    bool m_bStop = false;
    bool m_bRunning = false;
    bool m_bBusy = false;
    std::thread m_thread;
};

}  // namespace GXM
