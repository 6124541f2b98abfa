// The tree data manager's node operations for the tree windows: insert,
// delete, change and move registered nodes, and walk them.
#include "DGP/ChannelInfo.h"
#include "client/data/TreeData/CTreeDataManager.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

namespace {

const char* kTreeNodesModule = "TreeDataManager";

void LogNode(int level, const char* operation, const char* what)
{
    WBL_LOG(kTreeNodesModule, level, "%s:: %s", operation, what);
}

}  // namespace

// Looks the address up in the builder's map without reading the node, so a pointer that is not in
// the tree can be tested. The callers here hold m_treeLock, which keeps the answer true while they
// act on it.
bool CTreeDataManager::IsRegistered(TreeDataNode* node) const
{
    return node && m_pBuilder && m_pBuilder->NodeIds().count(node) != 0;
}

// Takes the whole subtree out of the maps and then out of the tree, under one hold of the mutex.
int CTreeDataManager::DeleteItemNode(TreeDataNode* node)
{
    if (!node) {
        LogNode(wbl::DPrintLog::LEVEL_ERROR, "DeleteItemNode", "pDelNode is NULL");
        return TreeDataResult::kMissing;
    }
    wbl::DMutexGuard guard(m_treeLock);
    if (!IsRegistered(node)) {
        LogNode(wbl::DPrintLog::LEVEL_DEBUG, "DeleteItemNode", "tree item node is not find");
        return TreeDataResult::kNotFound;
    }
    if (!m_pTree)
        return 0;
    // The list grows while it is walked: each entry appends its children, so all descendants are
    // gathered while the links are still intact.
    std::vector<TreeDataNode*> all{node};
    for (size_t i = 0; i < all.size(); ++i)
        for (TreeDataNode* c = all[i]->m_pFirstChild; c; c = c->m_pNext)
            all.push_back(c);
    // Unregistering comes before RemoveNode, so that no map entry outlives its node and
    // IsRegistered refuses these pointers afterwards.
    for (TreeDataNode* n : all)
        m_pBuilder->Unregister(n);
    m_pTree->RemoveNode(node);
    return 0;
}

// All filter, registration and visibility tests come before the tree is touched, so a refused item
// leaves it unchanged.
TreeDataNode* CTreeDataManager::InsertItemNode(const Device_Tree_Item& item, TreeDataNode* parent,
                                               TreeDataNode* insertAfter)
{
    wbl::DMutexGuard guard(m_treeLock);
    if (!m_pTree || !m_pBuilder) {
        LogNode(wbl::DPrintLog::LEVEL_ERROR, "InsertItemNode", "m_pTreeData is NULL");
        return nullptr;
    }
    if (!CTreeBuilder::ItemAdmitted(m_nMask.load(), item))
        return nullptr;
    // With insertAfter given, only that node is tested and it decides the place. Otherwise a null
    // parent passes and a non-null one must be registered.
    if (insertAfter ? !IsRegistered(insertAfter) : parent && !IsRegistered(parent))
        return nullptr;
    // The item is const and a folder's id is written below, so the work is done on a copy.
    std::unique_ptr<Device_Tree_Item> copy = CloneItem(item);
    std::string id;
    // Stays true for departments and devices and is cleared for folders and channels; Register
    // receives it with the id.
    bool both = true;
    if (auto* dir = dynamic_cast<Device_Tree_Item_Dir*>(copy.get())) {
        // Any id the caller put into the folder item is replaced. The number is used up even if
        // the insertion then fails.
        dir->m_strId = std::to_string(m_pBuilder->TakeFolderId());
        id = dir->m_strId;
        both = false;
    } else if (auto* dep = dynamic_cast<Device_Tree_Item_Dep*>(copy.get())) {
        id = dep->m_strCoding;
    } else if (auto* dev = dynamic_cast<Device_Tree_Item_Dev*>(copy.get())) {
        // Devices and channels are tested with the purpose the manager holds; folders and
        // departments have no such test.
        if (!m_pBuilder->IsDeviceVisible(dev->m_strDevId.c_str(), m_nPurpose))
            return nullptr;
        id = dev->m_strDevId;
    } else if (auto* chnl = dynamic_cast<Device_Tree_Item_Chnl*>(copy.get())) {
        if (!m_pBuilder->IsChannelVisible(chnl->m_strChannelId.c_str(), chnl->m_eKind, m_nPurpose))
            return nullptr;
        id = chnl->m_strChannelId;
        both = false;
    } else {
        // An item that is none of the four types has no id to register and is refused.
        return nullptr;
    }
    TreeDataNode* node =
        insertAfter ? m_pTree->InsertAfter(insertAfter, *copy) : m_pTree->AddChild(parent, *copy);
    if (!node)
        return nullptr;
    // Registered before the listener is told, so the listener can already pass the node to the
    // other node operations.
    m_pBuilder->Register(node, id, both);
    if (ITreeDataListener* l = m_pListener)
        l->OnNodeInserted(node, parent, node->m_pPrev);
    return node;
}

// Overwrites the values of a registered node's item and then tells the listener. The change
// handler for devices comes through here too.
int CTreeDataManager::ModifyItemNode(TreeDataNode* node, const Device_Tree_Item& item)
{
    if (!node) {
        LogNode(wbl::DPrintLog::LEVEL_ERROR, "ModifyItemNode", "pNode is NULL");
        return TreeDataResult::kMissing;
    }
    wbl::DMutexGuard guard(m_treeLock);
    if (!IsRegistered(node)) {
        LogNode(wbl::DPrintLog::LEVEL_ERROR, "ModifyItemNode", "tree item node is not find");
        return TreeDataResult::kNotFound;
    }
    if (!m_pTree)
        return 0;
    // The values go into the existing item object, so a pointer obtained from GetNodeItem still
    // refers to it. The maps are not updated here, so an id changed by this call is not registered
    // anew.
    AssignItem(*node->m_pItem, item);
    if (ITreeDataListener* l = m_pListener)
        l->OnNodeChanged(node);
    return 0;
}

// Checks all the nodes before moving anything, so an error return leaves the tree as it was. The
// maps need no change, because the node keeps its address and its id.
int CTreeDataManager::SetItemNode(TreeDataNode* node, TreeDataNode* newParent, TreeDataNode* insertAfter)
{
    const int kError = wbl::DPrintLog::LEVEL_ERROR;
    if (!node) {
        LogNode(kError, "SetItemNode", "pNode is NULL");
        return TreeDataResult::kMissing;
    }
    if (!newParent) {
        LogNode(kError, "SetItemNode", "pParentNode is NULL");
        return TreeDataResult::kMissing;
    }
    wbl::DMutexGuard guard(m_treeLock);
    if (!IsRegistered(node)) {
        LogNode(kError, "SetItemNode", "tree item node is not find");
        return TreeDataResult::kNotFound;
    }
    if (!IsRegistered(newParent)) {
        LogNode(kError, "SetItemNode", "tree parent item node is not find");
        return TreeDataResult::kNotFound;
    }
    if (insertAfter && !IsRegistered(insertAfter)) {
        LogNode(kError, "SetItemNode", "tree pInsertAfterNode is not find");
        return TreeDataResult::kNotFound;
    }
    // A sibling under another parent would contradict newParent, so the pair is refused.
    if (insertAfter && insertAfter->m_pParent != newParent) {
        LogNode(kError, "SetNode", "pInsertAfterNode's parentNode is wrong");
        return TreeDataResult::kBadState;
    }
    if (!m_pTree)
        return 0;
    m_pTree->MoveNode(node, insertAfter, newParent);
    // The listener gets the same insertAfter as the caller gave, null included.
    if (ITreeDataListener* l = m_pListener)
        l->OnNodeMoved(node, newParent, insertAfter);
    return 0;
}

// The pointer handed out is borrowed: the node keeps ownership of the item. The mutex is released
// on return, so a caller that goes on using the item while the tree may change holds LockTree
// around both.
int CTreeDataManager::GetNodeItem(TreeDataNode* node, Device_Tree_Item** item)
{
    if (!node) {
        LogNode(wbl::DPrintLog::LEVEL_ERROR, "GetNodeItem", "pNode is NULL");
        return TreeDataResult::kMissing;
    }
    wbl::DMutexGuard guard(m_treeLock);
    if (!IsRegistered(node))
        return TreeDataResult::kUnregistered;
    // With a null item the call only tells whether the node is registered.
    if (item)
        *item = node->m_pItem.get();
    return 0;
}

// The four walking methods share this body and differ only in the link they pass as a member
// pointer. Null means an error as well as no neighbour: asking for the next sibling of a last
// child gives null without a log entry.
TreeDataNode* CTreeDataManager::Neighbour(TreeDataNode* node, const char* operation,
                                          TreeDataNode* TreeDataNode::*link)
{
    if (!node) {
        LogNode(wbl::DPrintLog::LEVEL_ERROR, operation, "pNode is NULL");
        return nullptr;
    }
    wbl::DMutexGuard guard(m_treeLock);
    if (!IsRegistered(node)) {
        LogNode(wbl::DPrintLog::LEVEL_ERROR, operation, "tree item node is not find");
        return nullptr;
    }
    // The link is read only now, with the mutex held and the node known to be registered.
    return node->*link;
}

TreeDataNode* CTreeDataManager::GetNodeParentPtr(TreeDataNode* node)
{
    return Neighbour(node, "GetNodeParentPtr", &TreeDataNode::m_pParent);
}

TreeDataNode* CTreeDataManager::GetNodeFirstChildPtr(TreeDataNode* node)
{
    return Neighbour(node, "GetNodeFirstChildPtr", &TreeDataNode::m_pFirstChild);
}

TreeDataNode* CTreeDataManager::GetNodePrevSiblingPtr(TreeDataNode* node)
{
    return Neighbour(node, "GetNodePrevSiblingPtr", &TreeDataNode::m_pPrev);
}

TreeDataNode* CTreeDataManager::GetNodeNextSiblingPtr(TreeDataNode* node)
{
    return Neighbour(node, "GetNodeNextSiblingPtr", &TreeDataNode::m_pNext);
}

// The path is taken again before Clear, so that the file emptied is the one of the present log-in.
int CTreeDataManager::ClearHistory()
{
    ClearTreeData();
    RefreshHistoryPath();
    wbl::DMutexGuard guard(m_treeLock);
    return m_history.Clear();
}

void CTreeDataManager::SetFavoriteRootName(const std::string& name)
{
    // Only the name is stored; a tree that already exists is not changed here.
    wbl::DMutexGuard guard(m_treeLock);
    m_strFavoriteRoot = name;
}

// Works on the parser alone and so takes no tree mutex. ip is written only on success and keeps
// its old value on either error.
int CTreeDataManager::GetNvrChannelIp(const char* channelId, std::string& ip)
{
    DGP::DGroupParser* parser = m_pParser.load();
    if (!parser || !channelId)
        return TreeDataResult::kMissing;
    DGP::EncChannelInfo channel;
    if (parser->GetChannelInfo(channelId, channel) != 0)
        return TreeDataResult::kNotFound;
    ip = channel.m_strNvrChnlIp;
    return 0;
}

// The purpose is the caller's, not the one the manager holds for its tree.
bool CTreeDataManager::IsDeviceVisible(const char* devId, int purpose)
{
    wbl::DMutexGuard guard(m_treeLock);
    // Has to run before m_pBuilder is used on the next line.
    UseParser();
    return m_pBuilder->IsDeviceVisible(devId, purpose);
}

// The same order as for devices: mutex, parser, then the builder's test, here with the node kind
// as well.
bool CTreeDataManager::IsChannelVisible(const char* channelId, int nodeKind, int purpose)
{
    wbl::DMutexGuard guard(m_treeLock);
    UseParser();
    return m_pBuilder->IsChannelVisible(channelId, nodeKind, purpose);
}

}  // namespace GXM
