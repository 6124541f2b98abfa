/*
 * Keeps one device, favourites or history tree up to date and tells a listener what changed.
 * Notices arriving on other threads become events in a queue; one worker thread takes them in
 * order and applies them to the tree, while trees are built and favourites and history saved on
 * the caller's thread. m_eventLock covers the queue and the thread's flags, m_treeLock the tree
 * and its builder, and m_favLock the favourites; where both of the last two are needed, m_treeLock
 * is taken first. The mask and purpose of the latest tree request stay in force and decide how
 * later events are handled. Several listener calls are made with m_treeLock held.
 */
#include "client/data/TreeData/CTreeDataManager.h"

#include <pthread.h>

#include <algorithm>

#include "Src/IRWSDKGeneral.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

namespace {

const char* kTreeDataManagerModule = "TreeDataManager";

constexpr uint64_t MaskBit(int n)
{
    // The 64-bit one is needed because masks go up to bit 52 here, beyond the width of an int. n
    // must stay within 0 to 63.
    return 1ull << n;
}

}  // namespace

// A manager made after the favourites came reads them at once.
CTreeDataManager::CTreeDataManager()
{
    const std::string shared = EnterProcess();
    if (!shared.empty()) {
        wbl::DMutexGuard fav(m_favLock);
        m_favorites.LoadFromText(shared.c_str());
    }
}

// The owner has left the device information component's listeners by now.
CTreeDataManager::~CTreeDataManager()
{
    // The worker uses the other members, so it is joined before anything is taken down; a
    // std::thread destroyed while still joinable would end the program. After Uninitialize the
    // exchange below yields null, so the callback is not removed twice.
    StopThread();
    if (RWSdk::IRWSDKGeneral* general = m_pGeneral.exchange(nullptr))
        general->DelCallbackInfo(RWSDKCallback, this);
    {
        std::lock_guard<std::mutex> guard(m_eventLock);
        m_events.clear();
    }
    LeaveProcess();
}

void CTreeDataManager::StartThread()
{
    std::lock_guard<std::mutex> guard(m_eventLock);
    // A second start while running does nothing. The flags are set before the thread exists, and
    // Run waits for m_eventLock, so it cannot see a stop left over from an earlier run.
    if (m_bRunning)
        return;
    m_bStop = false;
    m_bRunning = true;
    m_thread = std::thread([this] {
        // Linux limits a thread name to 16 bytes with its terminator; these 15 letters just fit.
        pthread_setname_np(pthread_self(), "TreeDataManager");
        Run();
    });
}

// The trees need the component's own queries: another kind of component is refused.
int CTreeDataManager::SetDataMgrModule(IDeviceInfoComponent* given)
{
    auto* component = dynamic_cast<CDeviceInfoOper*>(given);
    if (!component)
        return TreeDataResult::kMissing;
    // The queries are in place before the listener is added, so a notice that comes at once finds
    // them. Giving the same component again removes this listener first and then adds it back.
    SetQueries(&component->Worker().Queries());
    if (CDeviceInfoOper* old = m_pComponent.exchange(component))
        old->RemoveListener(this);
    return component->AddListener(this);
}

int CTreeDataManager::SetQueries(CDeviceInfoQueries* info)
{
    if (!info)
        return TreeDataResult::kMissing;
    wbl::DMutexGuard guard(m_treeLock);
    m_pInfo = info;
    // UseParser hands over the queries only when it makes the builder, so a builder that already
    // exists has to be told here.
    if (m_pBuilder)
        m_pBuilder->SetStates(info);
    UseParser();
    return 0;
}

void CTreeDataManager::SetGroupParser(DGP::DGroupParser* parser)
{
    wbl::DMutexGuard guard(m_treeLock);
    m_pParser = parser;
    UseParser();
}

TreeDataNode* CTreeDataManager::GetDevice(uint32_t maskLow, uint32_t maskHigh, int purpose)
{
    wbl::DMutexGuard guard(m_treeLock);
    // The two halves form one 64-bit mask: bit 9 of maskHigh (0x200) is bit 41 of the whole. Mask
    // and purpose are stored because the event handlers consult them later.
    m_nMask = (static_cast<uint64_t>(maskHigh) << 32) | maskLow;
    m_nPurpose = purpose;
    UseParser();
    // A later call hands the same tree object to the builder again; a new one is made only after a
    // release or a reset, or on first use.
    if (!m_pTree)
        m_pTree.reset(new CTreeData);
    return m_pBuilder->GetDevice(*m_pTree, m_nMask.load(), purpose);
}

// Queued events stay in the list.
void CTreeDataManager::Uninitialize()
{
    // The worker is stopped first, so no event is being applied while the pointers below are
    // cleared. Each exchange makes sure that a repeated call does not sign off twice.
    StopThread();
    if (CDeviceInfoOper* component = m_pComponent.exchange(nullptr))
        component->RemoveListener(this);
    if (RWSdk::IRWSDKGeneral* general = m_pGeneral.exchange(nullptr))
        general->DelCallbackInfo(RWSDKCallback, this);
    m_pListener = nullptr;
    m_pInfo = nullptr;
    m_pClientInit = nullptr;
}

// Lets the event being applied finish, then ends the worker; a second call finds nothing to join.
// It must not run on the worker itself, as a thread cannot join itself.
void CTreeDataManager::StopThread()
{
    {
        std::lock_guard<std::mutex> guard(m_eventLock);
        // Set under the lock, so a waiter cannot miss it between testing its condition and going
        // to sleep.
        m_bStop = true;
        m_eventSignal.notify_all();
    }
    // Joined without the lock, which Run needs to take again before it can see the stop and
    // return.
    if (m_thread.joinable())
        m_thread.join();
    {
        std::lock_guard<std::mutex> guard(m_eventLock);
        m_bRunning = false;
        m_eventSignal.notify_all();
    }
}

int CTreeDataManager::ReleaseTreeData()
{
    wbl::DMutexGuard guard(m_treeLock);
    // The builder's maps refer to nodes of this tree, so both are dropped under one lock;
    // otherwise a lookup could return a freed node.
    m_pTree.reset();
    if (m_pBuilder)
        m_pBuilder->Forget();
    m_history.Forget();
    return 0;
}

void CTreeDataManager::WaitIdle()
{
    std::unique_lock<std::mutex> lock(m_eventLock);
    // m_bBusy covers the event that has left the list but is still being applied. With the worker
    // stopped or not started the wait ends at once, even if events are queued. Called from a
    // listener on the worker, it would wait for its own event to finish.
    m_eventSignal.wait(lock, [this] { return m_bStop || !m_bRunning || (m_events.empty() && !m_bBusy); });
}

void CTreeDataManager::Queue(TreeDataEvent event)
{
    std::lock_guard<std::mutex> guard(m_eventLock);
    // Once a stop is asked for, new events are dropped until StartThread clears the flag.
    if (m_bStop)
        return;
    m_events.push_back(std::move(event));
    m_eventSignal.notify_all();
}

// Waits for events instead of polling an empty list; the list keeps their order.
void CTreeDataManager::Run()
{
    std::unique_lock<std::mutex> lock(m_eventLock);
    for (;;) {
        m_eventSignal.wait(lock, [this] { return m_bStop || !m_events.empty(); });
        // The stop is tested before the list, so events still waiting stay there for a later
        // start.
        if (m_bStop)
            return;
        TreeDataEvent event = std::move(m_events.front());
        m_events.pop_front();
        m_bBusy = true;
        // Applied without the lock, so notices can be queued meanwhile, also by the listener that
        // this event calls.
        lock.unlock();
        Apply(event);
        lock.lock();
        m_bBusy = false;
        // Wakes WaitIdle, whose condition may have become true with m_bBusy cleared.
        m_eventSignal.notify_all();
    }
}

// Filters a status notice before it is queued. For kind 1 the id names a device, for kind 2 a
// channel whose device is looked up; if the lookup fails, nothing is queued and kMissing is
// returned. Other kinds are queued without a lookup, and Apply does nothing with them.
int CTreeDataManager::OnStatusChange(const std::string& id, int statusKind, int status)
{
    if (statusKind == 1 || statusKind == 2) {
        DeviceInfo device;
        // The shared pointer is read once, so the test for null and the calls use the same value
        // even if another thread clears it.
        CDeviceInfoQueries* info = m_pInfo;
        int result = !info             ? -1
                     : statusKind == 2 ? info->GetDeviceInfoByChnlId(id.c_str(), device)
                                       : info->GetDeviceInfo(id.c_str(), device);
        if (result != 0)
            return TreeDataResult::kMissing;
        uint64_t mask = m_nMask;
        // These three device types count only if their mask bit is set. A notice for type 601 with
        // bit 41 off is dropped and still answers 0.
        if ((device.m_nDevType == 601 && !(mask & MaskBit(41))) ||
            (device.m_nDevType == 701 && !(mask & MaskBit(42))) ||
            (device.m_nDevType == 1201 && !(mask & MaskBit(52))))
            return 0;
    }
    TreeDataEvent event;
    event.m_nType = 0;
    event.m_nKind = statusKind;
    event.m_nValue = status;
    event.m_strText2 = id;
    Queue(std::move(event));
    return 0;
}

int CTreeDataManager::OnGroupChange(int changeKind, const std::string& depCode)
{
    TreeDataEvent event;
    event.m_nType = 1;
    event.m_nKind = changeKind;
    event.m_strText1 = depCode;
    // Queue cannot be used here because it takes the same non-recursive mutex. Holding the lock
    // over both steps keeps the worker from taking the notice before the new parser is stored. The
    // parser is replaced even when the stop below drops the notice.
    std::lock_guard<std::mutex> guard(m_eventLock);
    // A new organisation: the entity's parser is taken again before its notice is queued.
    RWSdk::IRWSDKGeneral* general = m_pGeneral;
    if (changeKind == 4 && general) {
        if (DGP::DGroupParser* parser = general->GetGroupParser())
            m_pParser = parser;
    }
    if (m_bStop)
        return 0;
    m_events.push_back(std::move(event));
    m_eventSignal.notify_all();
    return 0;
}

int CTreeDataManager::OnGrantChange()
{
    TreeDataEvent event;
    // Apply answers this type with a reset of the whole tree.
    event.m_nType = 3;
    Queue(std::move(event));
    return 0;
}

int CTreeDataManager::OnDeviceChange(int change, const std::string& depCode, const std::string& devId,
                                     const std::string&, const std::string& channels)
{
    if (!m_pInfo) {
        WBL_LOG(kTreeDataManagerModule, wbl::DPrintLog::LEVEL_ERROR,
                "OnDeviceChange:: m_pDataMgrModule is NULL");
        return TreeDataResult::kMissing;
    }
    TreeDataEvent event;
    event.m_nType = 2;
    event.m_nKind = change;
    event.m_strText1 = depCode;
    event.m_strText2 = devId;
    // Only a removal carries channel ids. "a,b" gives "a" and "b"; an empty text gives one empty
    // id, so the list is not empty for this kind.
    if (change == 1) {
        size_t start = 0;
        for (;;) {
            size_t end = channels.find(',', start);
            event.m_ids.push_back(
                channels.substr(start, end == std::string::npos ? std::string::npos : end - start));
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
    }
    Queue(std::move(event));
    return 0;
}

int CTreeDataManager::OnBayBatDevStatusNotify()
{
    // One of the mask bits 37 to 40 is enough. The event then resets the tree, which would be
    // wasted work for a view without them.
    if (m_nMask & (MaskBit(37) | MaskBit(38) | MaskBit(39) | MaskBit(40))) {
        TreeDataEvent event;
        event.m_nType = 8;
        Queue(std::move(event));
    }
    return 0;
}

// The builder reads the parser the manager holds now (a new organisation
// replaces it); made on first use.
void CTreeDataManager::UseParser()
{
    // The caller must hold m_treeLock, as the builder is created and changed here.
    if (!m_pBuilder)
        m_pBuilder.reset(new CTreeBuilder(m_pParser.load(), m_pInfo.load()));
    else
        m_pBuilder->SetParser(m_pParser.load());
}

// Runs on the worker, one event at a time. Types 3, 7 and 8 drop the tree, 0 to 2 change it in
// place, 5 replaces the favourites, and 4, 6 and 9 only inform the listener.
void CTreeDataManager::Apply(const TreeDataEvent& e)
{
    {
        // OnGroupChange may have stored a new parser without m_treeLock, so the builder is brought
        // up to date before each event. The lock ends with this block because the handlers take it
        // themselves.
        wbl::DMutexGuard tree(m_treeLock);
        UseParser();
    }
    switch (e.m_nType) {
        case 0:
            if (!m_pInfo || !m_pParser)
                return;
            if (e.m_nKind == 1)
                ChangeDeviceState(e.m_nValue, e.m_strText2);
            else if (e.m_nKind == 2)
                ChangeChnlState(e.m_strText2);
            return;
        case 1:
            HandleGroupChange(e);
            return;
        case 2:
            HandleDeviceChange(e);
            return;
        case 3:
        case 7:
        case 8:
            Reset();
            return;
        case 4:
            if (ITreeDataListener* l = m_pListener)
                l->OnOrgRefetch();
            return;
        case 5:
            LoadFavorites(e.m_strText1);
            return;
        case 6:
            if (ITreeDataListener* l = m_pListener)
                l->OnReserved5();
            return;
        case 9:
            if (ITreeDataListener* l = m_pListener)
                l->OnFavouriteChanged();
            return;
        default:
            return;
    }
}

void CTreeDataManager::Notify(TreeDataNode* node, bool changed)
{
    // The listener pointer is copied once, so it cannot become null between test and call. The
    // listener object itself must outlive the call.
    if (ITreeDataListener* l = m_pListener)
        l->OnNodeStatusChanged(node, changed ? 1 : 0);
}

// Drops the tree without building a new one; node pointers that the listener still holds are no
// longer valid.
void CTreeDataManager::Reset()
{
    {
        wbl::DMutexGuard guard(m_treeLock);
        m_pTree.reset();
        if (m_pBuilder)
            m_pBuilder->Forget();
    }
    // Called after the lock is released, so the listener can ask for a new tree, even from another
    // thread, without being blocked by this one.
    if (ITreeDataListener* l = m_pListener)
        l->OnTreeReset(1, 1);
}

// Works in two steps: the first node known for the device gets a new status or flag, then, in a
// favourites tree, the channels of that device get status bits. The event's state is translated
// separately for each step.
void CTreeDataManager::ChangeDeviceState(int state, const std::string& devId)
{
    wbl::DMutexGuard guard(m_treeLock);
    CDeviceInfoQueries* info = m_pInfo;
    DGP::DGroupParser* parser = m_pParser;
    if (!info) {
        WBL_LOG(kTreeDataManagerModule, wbl::DPrintLog::LEVEL_ERROR,
                "ChangeDeviceState:: m_pDataMgrModule is NULL");
        return;
    }
    if (!m_pTree || !m_pBuilder)
        return;
    std::vector<TreeDataNode*> nodes = m_pBuilder->NodesOf(devId);
    // State 1 is refined by the talk status, if that query succeeds; the value it gives replaces
    // the state in all that follows.
    if (state == 1) {
        int talk = 1;
        if (info->GetDevTalkStatusEx(devId.c_str(), talk) == 0)
            state = talk;
    }
    int v = 1;
    // v holds the bits for the channels: states 1 and 4 give 0, 8 gives 2, 16 gives 4 and the rest
    // give 1.
    switch (state) {
        case 1:
        case 4:
            v = 0;
            break;
        case 8:
            v = 2;
            break;
        case 16:
            v = 4;
            break;
        default:
            v = 1;
    }
    bool changed = false;
    if (!nodes.empty()) {
        TreeDataNode* node = nodes.front();
        if (!node->m_pItem) {
            WBL_LOG(kTreeDataManagerModule, wbl::DPrintLog::LEVEL_ERROR,
                    "ChangeDeviceState:: tree item node is NULL");
            return;
        }
        Device_Tree_Item& item = *node->m_pItem;
        auto* dev = dynamic_cast<Device_Tree_Item_Dev*>(&item);
        int status = -1;
        int second = -1;
        // For the device node, state 1 gives status 1, 2 gives 0, 4 and 8 give 2, and 16 gives 3.
        // States 17 and 18 touch only the device's flag. Just states 1 and 2 are reported to the
        // listener as a change.
        switch (state) {
            case 1:
                status = 1;
                changed = true;
                break;
            case 2:
                status = 0;
                changed = true;
                break;
            case 4:
            case 8:
                status = 2;
                break;
            case 16:
                status = 3;
                break;
            case 17:
                second = 1;
                break;
            case 18:
                second = 0;
                break;
            default:
                break;
        }
        if (status >= 0) {
            // An unchanged status ends the whole call, including the pass over the channels below.
            if (item.m_nStatus == status)
                return;
            item.m_nStatus = status;
            Notify(node, changed);
        } else if (second >= 0 && dev) {
            if (dev->m_bFlag == second)
                return;
            dev->m_bFlag = static_cast<uint8_t>(second);
            Notify(node, changed);
        }
    }
    if (!(m_nMask & MaskBit(3)) || !parser)
        return;
    // In the favourites tree every channel of the device carries its state.
    for (const auto& entry : m_pBuilder->NodeIds()) {
        std::string dev;
        if (parser->GetDevIdByChnlId(entry.second.c_str(), dev) != 0 && dev != entry.second)
            continue;
        if (dev != devId)
            continue;
        TreeDataNode* node = entry.first;
        if (!node->m_pItem) {
            WBL_LOG(kTreeDataManagerModule, wbl::DPrintLog::LEVEL_ERROR,
                    "ChangeDeviceState:: tree item node is NULL");
            return;
        }
        int s = node->m_pItem->m_nStatus;
        int next;
        bool flag = changed;
        // Bit 0 is compared first. With s = 9 and state 1, v is 0: the bit differs, so only it is
        // cleared and 8 remains. With s = 0 and state 2, v is 1 and becomes the status. If bit 0
        // agrees, v is added to s, except that states 8 and 16 replace s.
        if ((s & 1) != (v & 1)) {
            flag = true;
            next = (s & 1) && state != 8 && state != 16 ? s & ~1 : v;
        } else {
            next = state == 8 || state == 16 ? v : s | v;
        }
        // A channel with bit 3 set ignores state 8: its status stays and the listener is not
        // called.
        if (v == 2 && (s & 8))
            continue;
        node->m_pItem->m_nStatus = next;
        Notify(node, flag);
    }
}

// The status is read afresh from the queries instead of taken from the event, so a notice that
// waited in the queue still yields the current state.
void CTreeDataManager::ChangeChnlState(const std::string& channelId)
{
    wbl::DMutexGuard guard(m_treeLock);
    CDeviceInfoQueries* info = m_pInfo;
    if (!info) {
        WBL_LOG(kTreeDataManagerModule, wbl::DPrintLog::LEVEL_ERROR,
                "ChangeChnlState:: m_pDataMgrModule is NULL");
        return;
    }
    if (!m_pTree || !m_pBuilder)
        return;
    std::vector<TreeDataNode*> nodes = m_pBuilder->NodesOf(channelId);
    // Outside a favourites tree only the first node of an id is updated; in a favourites tree the
    // channel may stand in several folders.
    if (!(m_nMask & MaskBit(3)) && nodes.size() > 1)
        nodes.resize(1);
    for (TreeDataNode* node : nodes) {
        if (!node->m_pItem) {
            WBL_LOG(kTreeDataManagerModule, wbl::DPrintLog::LEVEL_ERROR,
                    "ChangeChnlState:: tree item node is NULL");
            return;
        }
        int status = 1;
        if (info->GetChannelState(channelId.c_str(), status) != 0) {
            WBL_LOG(kTreeDataManagerModule, wbl::DPrintLog::LEVEL_ERROR,
                    "ChangeChnlState:: get camera = %s status failed", channelId.c_str());
            return;
        }
        DeviceInfo device;
        int deviceStatus = 0;
        // A device state other than 1, 4, 8 or 16 sets bit 0 for the channel as well: status 0
        // with device state 2 becomes 1. If either lookup fails, the channel's own status stands.
        if (info->GetChnlDeviceInfo(channelId.c_str(), device) == 0 &&
            info->GetDeviceState(device.m_strId.c_str(), deviceStatus) == 0 && deviceStatus != 1 &&
            deviceStatus != 4 && deviceStatus != 8 && deviceStatus != 16)
            status |= 1;
        int old = node->m_pItem->m_nStatus;
        node->m_pItem->m_nStatus = status;
        // The mask 0x9 picks bits 0 and 3. Going from 1 to 0 is reported as a change; going from 0
        // to 2 still calls the listener, but with 0.
        Notify(node, ((old ^ status) & 0x9) != 0);
    }
}

}  // namespace GXM

// Department and device changes, on the manager's thread.

namespace GXM {

// Null if there is no builder yet or the id is unknown. The caller holds m_treeLock, and the node
// is valid only as long as that lock is kept.
TreeDataNode* CTreeDataManager::FirstNode(const std::string& id)
{
    if (!m_pBuilder)
        return nullptr;
    std::vector<TreeDataNode*> nodes = m_pBuilder->NodesOf(id);
    return nodes.empty() ? nullptr : nodes.front();
}

// Adds a node to the tree and to the builder's index, with m_treeLock held by the caller. The
// item's class decides which field serves as its id. Null comes back for an item of another class,
// for one the builder hides, or when no node could be made.
TreeDataNode* CTreeDataManager::InsertNode(TreeDataNode* parent, const Device_Tree_Item& item, bool notify)
{
    if (!m_pTree || !m_pBuilder)
        return nullptr;
    std::string id;
    bool both = true;
    if (auto* dep = dynamic_cast<const Device_Tree_Item_Dep*>(&item)) {
        id = dep->m_strCoding;
    } else if (auto* dir = dynamic_cast<const Device_Tree_Item_Dir*>(&item)) {
        id = dir->m_strId;
    } else if (auto* dev = dynamic_cast<const Device_Tree_Item_Dev*>(&item)) {
        if (!m_pBuilder->IsDeviceVisible(dev->m_strDevId.c_str(), m_nPurpose))
            return nullptr;
        id = dev->m_strDevId;
    } else if (auto* c = dynamic_cast<const Device_Tree_Item_Chnl*>(&item)) {
        if (!m_pBuilder->IsChannelVisible(c->m_strChannelId.c_str(), c->m_eKind, m_nPurpose))
            return nullptr;
        id = c->m_strChannelId;
        both = false;
    } else {
        return nullptr;
    }
    TreeDataNode* node = m_pTree->AddChild(parent, item);
    if (!node)
        return nullptr;
    // Without this entry a later notice could not find the node by its id.
    m_pBuilder->Register(node, id, both);
    if (notify) {
        // The previous sibling is read after AddChild has sorted, so the listener learns the final
        // place.
        if (ITreeDataListener* l = m_pListener)
            l->OnNodeInserted(node, parent, node->m_pPrev);
    }
    return node;
}

// The order matters: the listener is told while the node can still be read, then the whole subtree
// leaves the index, and only then is it freed.
void CTreeDataManager::RemoveItemNode(TreeDataNode* node)
{
    if (!node || !m_pTree)
        return;
    if (ITreeDataListener* l = m_pListener)
        l->OnNodeRemoving(node);
    std::vector<TreeDataNode*> all{node};
    // The list grows while it is walked, so children, grandchildren and so on are all reached
    // without recursion.
    for (size_t i = 0; i < all.size(); ++i) {
        for (TreeDataNode* c = all[i]->m_pFirstChild; c; c = c->m_pNext)
            all.push_back(c);
    }
    for (TreeDataNode* n : all)
        m_pBuilder->Unregister(n);
    m_pTree->RemoveNode(node);
}

int CTreeDataManager::ModifyItemNodeName(TreeDataNode* node, const std::string& name)
{
    if (!node) {
        WBL_LOG(kTreeDataManagerModule, wbl::DPrintLog::LEVEL_ERROR, "ModifyItemNodeName:: pNode is NULL");
        return TreeDataResult::kMissing;
    }
    wbl::DMutexGuard guard(m_treeLock);
    // The pointer is only looked up here, not followed, so a node that has already left the tree
    // yields kNotFound instead of a read of freed memory.
    if (!m_pBuilder || !m_pBuilder->NodeIds().count(node)) {
        WBL_LOG(kTreeDataManagerModule, wbl::DPrintLog::LEVEL_ERROR,
                "ModifyItemNodeName:: tree item node is not find");
        return TreeDataResult::kNotFound;
    }
    // Changes the name in place without sorting again. The result is the listener's own answer, or
    // 0 without a listener.
    node->m_pItem->m_strName = name;
    if (ITreeDataListener* l = m_pListener)
        return l->OnNodeChanged(node);
    return 0;
}

void CTreeDataManager::HandleGroupChange(const TreeDataEvent& e)
{
    DGP::DGroupParser* parser = m_pParser;
    // A favourites tree, marked by mask bit 3, does not follow the organisation, so none of the
    // kinds below applies to it.
    if (!m_pInfo || !parser || (m_nMask & MaskBit(3)))
        return;
    switch (e.m_nKind) {
        case 0: {
            if (!(m_nMask & MaskBit(0)))
                return;
            DGP::DepInfo dep;
            if (parser->GetDepInfo(e.m_strText1.c_str(), dep) != 0)
                return;
            wbl::DMutexGuard guard(m_treeLock);
            // Guards against a repeated notice, or one for a department that the tree already had
            // when it was built.
            if (m_pBuilder && m_pBuilder->IdNodes().count(dep.m_strCoding)) {
                WBL_LOG(kTreeDataManagerModule, wbl::DPrintLog::LEVEL_ERROR, "Dep has already been added");
                return;
            }
            std::string parentCode;
            // A department with no known parent is not added, since a null parent would make
            // AddChild put it under the root.
            if (parser->GetParentDepCode(dep.m_strCoding.c_str(), parentCode) != 0 || parentCode.empty())
                return;
            if (TreeDataNode* parent = FirstNode(parentCode)) {
                Device_Tree_Item_Dep item;
                item.m_strName = dep.m_strName;
                item.m_strCoding = dep.m_strCoding;
                InsertNode(parent, item, true);
            }
            return;
        }
        case 1: {
            wbl::DMutexGuard guard(m_treeLock);
            // An unknown department gives a null node, which RemoveItemNode ignores.
            RemoveItemNode(FirstNode(e.m_strText1));
            return;
        }
        case 2: {
            DGP::DepInfo dep;
            if (parser->GetDepInfo(e.m_strText1.c_str(), dep) != 0)
                return;
            wbl::DMutexGuard guard(m_treeLock);
            if (TreeDataNode* node = FirstNode(e.m_strText1)) {
                node->m_pItem->m_strName = dep.m_strName;
                if (ITreeDataListener* l = m_pListener)
                    l->OnNodeChanged(node);
            }
            return;
        }
        case 3:
            // Reset takes m_treeLock itself, so no lock is held in this case.
            Reset();
            return;
        case 4:
            WBL_LOG(kTreeDataManagerModule, wbl::DPrintLog::LEVEL_INFO, "重新获取组织结构通知");
            // The tree is left as it is. OnGroupChange stored the new parser before queueing this
            // notice, so a listener that fetches again gets the new organisation.
            if (ITreeDataListener* l = m_pListener)
                l->OnOrgRefetch();
            return;
        default:
            return;
    }
}

// Kind 1 removes, and outside a favourites tree kind 0 adds and kind 2 modifies. What is left
// moves the device under the named department, provided both are in the tree. One lock covers the
// whole change, so no other holder of it sees a half-made one.
void CTreeDataManager::HandleDeviceChange(const TreeDataEvent& e)
{
    if (!m_pInfo || !m_pParser)
        return;
    bool favourites = (m_nMask & MaskBit(3)) != 0;
    wbl::DMutexGuard guard(m_treeLock);
    if (e.m_nKind == 1) {
        // With bit 1 set the device node goes, and its subtree with it. With only bit 2 set the
        // channels are removed by their own ids.
        if (m_nMask & MaskBit(1)) {
            RemoveItemNode(FirstNode(e.m_strText2));
        } else if ((m_nMask & MaskBit(2)) && !e.m_ids.empty()) {
            // The nodes are collected first and each is kept once, because an id listed twice
            // would otherwise have its node freed twice.
            std::vector<TreeDataNode*> gone;
            for (const std::string& id : e.m_ids) {
                std::vector<TreeDataNode*> nodes =
                    m_pBuilder ? m_pBuilder->NodesOf(id) : std::vector<TreeDataNode*>();
                if (!favourites && nodes.size() > 1)
                    nodes.resize(1);
                for (TreeDataNode* n : nodes) {
                    if (std::find(gone.begin(), gone.end(), n) == gone.end())
                        gone.push_back(n);
                }
            }
            for (TreeDataNode* n : gone)
                RemoveItemNode(n);
        }
        return;
    }
    if (!favourites && e.m_nKind == 0) {
        AddDeviceNode(e);
        return;
    }
    if (!favourites && e.m_nKind == 2) {
        ModifyDeviceNode(e);
        return;
    }
    TreeDataNode* dep = FirstNode(e.m_strText1);
    TreeDataNode* dev = dep ? FirstNode(e.m_strText2) : nullptr;
    if (dep && dev && m_pTree) {
        // Starts as null, so MoveNode has no sibling to check. With sorting on it comes back as
        // the node now in front of dev; otherwise it stays null, and so does the listener's
        // argument.
        TreeDataNode* after = nullptr;
        m_pTree->MoveNode(dev, after, dep);
        if (ITreeDataListener* l = m_pListener)
            l->OnNodeMoved(dev, dep, after);
    }
}

}  // namespace GXM

// Favourites and history, on the caller's thread.

namespace GXM {

TreeDataNode* CTreeDataManager::GetFavoriteTree(uint32_t maskLow, uint32_t maskHigh, int purpose)
{
    wbl::DMutexGuard tree(m_treeLock);
    // Taken after m_treeLock, as in RebuildFavorites; opposite orders on two threads could leave
    // each waiting for the other.
    wbl::DMutexGuard fav(m_favLock);
    m_nMask = (static_cast<uint64_t>(maskHigh) << 32) | maskLow;
    m_nPurpose = purpose;
    // Tells SaveHistory that the tree no longer shows the history, so its nodes are not written to
    // the history file.
    m_bHistoryTree = false;
    UseParser();
    if (!m_pTree)
        m_pTree.reset(new CTreeData);
    m_pBuilder->SetFavoriteRootName(m_strFavoriteRoot);
    return m_pBuilder->GetFavoriteTree(*m_pTree, &m_favorites, m_nMask.load(), purpose);
}

TreeDataNode* CTreeDataManager::GetHistoryTree(uint32_t maskLow, uint32_t maskHigh, int purpose)
{
    wbl::DMutexGuard tree(m_treeLock);
    m_nMask = (static_cast<uint64_t>(maskHigh) << 32) | maskLow;
    m_nPurpose = purpose;
    m_bHistoryTree = true;
    UseParser();
    // A history tree starts from a new tree each time, so nodes from earlier trees are no longer
    // valid after this call.
    m_pTree.reset(new CTreeData);
    RefreshHistoryPath();
    return m_pBuilder->GetHistoryTree(*m_pTree, m_history, m_nMask.load(), purpose);
}

// Replaces the favourites as a whole. The listener is told whatever the result of the load, with
// m_favLock still held.
int CTreeDataManager::LoadFavorites(const std::string& text)
{
    wbl::DMutexGuard fav(m_favLock);
    m_favorites.Clear();
    int result = m_favorites.LoadFromText(text.c_str());
    if (ITreeDataListener* l = m_pListener)
        l->OnFavouriteReloaded();
    return result;
}

// Writes one node and its subtree to the favourites. A null dir means the top level. Folders are
// written with their children and channels as single entries, while other kinds are left out
// together with what lies below them. Nodes deeper than 256 levels are dropped.
void CTreeDataManager::WriteNodeToFavourite(TreeDataNode* node, RWSdkToolKit::XMLDirectory* dir, int depth)
{
    if (!node || depth > 256)
        return;
    const Device_Tree_Item& item = *node->m_pItem;
    RWSdkToolKit::XMLDirectory* made = nullptr;
    if (item.m_eKind == NODE_DIRECTORY) {
        auto* d = dynamic_cast<const Device_Tree_Item_Dir*>(&item);
        // The kind does not guarantee the class, so an item without the directory fields gets an
        // empty id.
        const char* id = d ? d->m_strId.c_str() : "";
        made = dir ? dir->AddDirectory(item.m_strName.c_str(), 1, id)
                   : m_favorites.AddDirectory(item.m_strName.c_str(), 1, id);
    } else if (IsChannelNode(item.m_eKind)) {
        auto* c = dynamic_cast<const Device_Tree_Item_Chnl*>(&item);
        const char* id = c ? c->m_strChannelId.c_str() : "";
        int index = c ? c->m_nChannelIndex : 0;
        if (dir)
            dir->AddFavorite(item.m_strName.c_str(), 2, id, item.m_eKind, index);
        else
            m_favorites.AddFavorite(item.m_strName.c_str(), 2, id, item.m_eKind, index);
    }
    // Children of a node that made no folder have nowhere to go.
    if (!made)
        return;
    for (TreeDataNode* child = node->m_pFirstChild; child; child = child->m_pNext)
        WriteNodeToFavourite(child, made, depth + 1);
}

int CTreeDataManager::RebuildFavorites()
{
    wbl::DMutexGuard tree(m_treeLock);
    // Checked before the list is cleared, so without a tree the favourites in memory stay as they
    // were.
    if (!m_pTree) {
        WBL_LOG(kTreeDataManagerModule, wbl::DPrintLog::LEVEL_ERROR,
                "SaveOwnerTempFile:: m_pTreeData is NULL");
        return TreeDataResult::kBadState;
    }
    wbl::DMutexGuard fav(m_favLock);
    m_favorites.Clear();
    if (TreeDataNode* root = m_pTree->Root()) {
        // The root stands for the whole list and is not written itself; its children form the top
        // level. A tree without a root leaves the list empty.
        for (TreeDataNode* node = root->m_pFirstChild; node; node = node->m_pNext)
            WriteNodeToFavourite(node, nullptr, 0);
    }
    return 0;
}

int CTreeDataManager::SaveOwnerTempFile()
{
    // Only the list in memory is rebuilt; SaveOwnerFile is the call that also passes it on.
    return RebuildFavorites();
}

// Rebuilds the favourites from the tree, then hands their text to the general interface. The locks
// are released before that last call, so a slow one does not hold up the worker.
int CTreeDataManager::SaveOwnerFile()
{
    RWSdk::IRWSDKGeneral* general = m_pGeneral;
    if (!general) {
        WBL_LOG(kTreeDataManagerModule, wbl::DPrintLog::LEVEL_ERROR,
                "SaveOwnerFile:: m_pIRWSDKGeneral is NULL");
        return TreeDataResult::kBadState;
    }
    {
        wbl::DMutexGuard tree(m_treeLock);
        if (!m_pTree) {
            WBL_LOG(kTreeDataManagerModule, wbl::DPrintLog::LEVEL_ERROR,
                    "SaveOwnerFile:: m_pTreeData is NULL");
            return TreeDataResult::kBadState;
        }
    }
    // The tree can go between the check above and this call, so RebuildFavorites tests it again
    // under its own lock.
    if (RebuildFavorites() != 0)
        return TreeDataResult::kBadState;
    // Printed whole: a document of any size is uploaded, never an empty or cut one.
    std::string text = FavoriteText();
    general->SaveOwnerFile("favorite.xml", text.c_str(), static_cast<int>(text.size()), 0, 0, 0, "", -1);
    return 0;
}

// Returns a copy, so the caller can use the text after the lock is gone.
std::string CTreeDataManager::FavoriteText()
{
    wbl::DMutexGuard fav(m_favLock);
    std::string text;
    m_favorites.SaveToString(text);
    return text;
}

int CTreeDataManager::UpdateHistory(const std::vector<Device_Tree_Item_Chnl>& items)
{
    // An empty list changes nothing: neither the history nor the listener is touched.
    if (items.empty()) {
        WBL_LOG(kTreeDataManagerModule, wbl::DPrintLog::LEVEL_ERROR, "UpdateHistory:: pChInfoVec size is 0");
        return TreeDataResult::kMissing;
    }
    // Must come before the update, which writes to the file at this path.
    RefreshHistoryPath();
    std::vector<HistoryRecord> records;
    for (const Device_Tree_Item_Chnl& item : items)
        records.push_back({item.m_strName, item.m_strChannelId, item.m_eKind, item.m_nChannelIndex});
    // A failed write of the file answers -7002 (memory and tree are updated
    // all the same): reported as success, the next start would lose them.
    int result = m_history.Update(records);
    if (ITreeDataListener* l = m_pListener)
        l->OnTreeReset(1, 1);
    return result;
}

// The history tree's channels in their order, oldest first; another tree
// leaves the file alone.
int CTreeDataManager::SaveHistory()
{
    RefreshHistoryPath();
    // Without a path there is no file to write, and that is not counted as a failure.
    if (m_history.Path().empty())
        return 0;
    wbl::DMutexGuard tree(m_treeLock);
    if (!m_pTree || !m_bHistoryTree || !m_pTree->Root())
        return 0;
    std::vector<HistoryRecord> records;
    // Only direct children of the root are taken, and only channels within this range of kinds. If
    // none is left, an empty list is still passed on, so a history the user has emptied is
    // rewritten as empty.
    for (TreeDataNode* node = m_pTree->Root()->m_pFirstChild; node; node = node->m_pNext) {
        auto* c = dynamic_cast<const Device_Tree_Item_Chnl*>(node->m_pItem.get());
        if (c && c->m_eKind >= NODE_CAMERA_0 && c->m_eKind <= NODE_CHANNEL_LAST)
            records.push_back({c->m_strName, c->m_strChannelId, c->m_eKind, c->m_nChannelIndex});
    }
    return m_history.Rewrite(records);
}

}  // namespace GXM
