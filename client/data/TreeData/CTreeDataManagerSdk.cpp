// The tree data manager's SDK side: set-up, the user-file results, the
// favourites request and the sort settings.
#include <cstring>
#include <mutex>
#include <string>

#include "Src/IRWSDKEntity.h"
#include "Src/IRWSDKGeneral.h"
#include "Src/RWSDKDefine.h"
#include "Src/RWSDKMsgType.h"
#include "Src/msg/GeneralFileMsg.h"
#include "Src/msg/LoginMsg.h"
#include "client/data/FileStore.h"
#include "client/data/Login/IClientInitComponent.h"
#include "client/data/TreeData/CTreeDataManager.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

namespace {

const char kTreeDataManagerSdkModule[] = "TreeDataManager";
const char kFavoriteFile[] = "favorite.xml";

// True only for an exact match. The scan stops at width, so a char array filled to its end with no
// terminator is not read past. The length must be 12, the size of the constant less its
// terminator: "favorite.xml.bak" has 16 characters and fails before strncmp runs.
bool IsFavoriteFile(const char* name, size_t width)
{
    return strnlen(name, width) == sizeof kFavoriteFile - 1 && strncmp(name, kFavoriteFile, width) == 0;
}

// The lock guards both fields. live counts the managers that have called EnterProcess and not yet
// LeaveProcess; favorites holds the last text given to ShareFavorites.
struct ProcessShare {
    std::mutex lock;
    std::string favorites;
    int live = 0;
};

ProcessShare& Shared()
{
    // Built on the first call, which the language makes thread-safe, so managers on different
    // threads get the same object.
    static ProcessShare share;
    return share;
}

}  // namespace

// Counts one more manager and gives it the favourites text already received in this process, empty
// if there is none. The copy is made while the guard is still held.
std::string CTreeDataManager::EnterProcess()
{
    ProcessShare& share = Shared();
    std::lock_guard<std::mutex> guard(share.lock);
    ++share.live;
    return share.favorites;
}

// Pairs with EnterProcess. With two managers live the first call goes from 2 to 1 and returns; the
// second reaches 0 and drops the shared text, so the next manager starts without it.
void CTreeDataManager::LeaveProcess()
{
    ProcessShare& share = Shared();
    std::lock_guard<std::mutex> guard(share.lock);
    if (--share.live > 0)
        return;
    share.live = 0;
    share.favorites.clear();
    WBL_LOG(kTreeDataManagerSdkModule, wbl::DPrintLog::LEVEL_DEBUG, "CTreeDataManager NULL");
}

void CTreeDataManager::ShareFavorites(const std::string& text)
{
    ProcessShare& share = Shared();
    std::lock_guard<std::mutex> guard(share.lock);
    share.favorites = text;
}

// Finds the General facade of the entity and registers this manager for its messages. On kNoFacade
// the earlier facade, if there was one, stays registered and in use.
int CTreeDataManager::SetWSDK(RWSdk::IRWSDKEntity* entity)
{
    if (!entity) {
        WBL_LOG(kTreeDataManagerSdkModule, wbl::DPrintLog::LEVEL_ERROR, "SetWSDK:: pIRWSDKEntity is NULL");
        return TreeDataResult::kMissing;
    }
    m_pEntity = entity;
    auto* general = dynamic_cast<RWSdk::IRWSDKGeneral*>(entity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_GENERAL));
    if (!general) {
        WBL_LOG(kTreeDataManagerSdkModule, wbl::DPrintLog::LEVEL_ERROR,
                "SetWSDK:: get funmdl RWSDK_FUNC_GENERAL failed");
        return TreeDataResult::kNoFacade;
    }
    // The callback is withdrawn from the earlier facade before m_pGeneral is overwritten, since
    // afterwards nothing here could reach that facade to do it.
    if (RWSdk::IRWSDKGeneral* old = m_pGeneral)
        old->DelCallbackInfo(RWSDKCallback, this);
    m_pGeneral = general;
    general->AddCallbackInfo(RWSDKCallback, this);
    StartThread();
    return 0;
}

// Only starts the request: the text arrives later in RWSDKCallback as a RWSDK_CMD_GET_OWNER_FILE
// message. Gives -1 until SetWSDK has found a facade.
int CTreeDataManager::RequestFavoriteFile()
{
    RWSdk::IRWSDKGeneral* general = m_pGeneral;
    return general ? general->GetOwnerFile(kFavoriteFile, -1) : -1;
}

// Receives the facade's messages, with the manager registered by SetWSDK as user. It only builds
// an event and queues it; the tree and the listener are not touched here. Failed results, other
// files and other message types are dropped, and the return is 0 on every path.
int CTreeDataManager::RWSDKCallback(int, RWSdk::RWSDKCBMessage* msg, void* user)
{
    if (!msg || !user || msg->m_nResult != 0)
        return 0;
    auto* self = static_cast<CTreeDataManager*>(user);
    TreeDataEvent event;
    event.m_nResult = msg->m_nResult;
    if (msg->m_nTypeId == RWSdk::RWSDK_CMD_GET_OWNER_FILE) {
        auto* file = dynamic_cast<RWSdk::GetOwnerFileMsg*>(msg);
        if (!file || file->m_strData.empty() ||
            !IsFavoriteFile(file->m_szFileName, sizeof file->m_szFileName))
            return 0;
        event.m_nType = 5;
        // Built from a C string, so the text ends at the first zero byte of the data.
        event.m_strText1 = std::string(file->m_strData.c_str());
        ShareFavorites(event.m_strText1);
    } else if (msg->m_nTypeId == RWSdk::RWSDK_CMD_SAVE_OWNER_FILE) {
        auto* file = dynamic_cast<RWSdk::SaveOwnerFileMsg*>(msg);
        if (!file || file->m_strData.empty() ||
            !IsFavoriteFile(file->m_szFileName, sizeof file->m_szFileName))
            return 0;
        // A saved file gives the same event type as a fetched one, so whoever takes it from the
        // queue handles both as new favourites text.
        event.m_nType = 5;
        event.m_strText1 = std::string(file->m_strData.c_str());
        ShareFavorites(event.m_strText1);
    } else if (msg->m_nTypeId == RWSdk::RWSDK_CMD_USER_DATA_CHANGE) {
        auto* change = dynamic_cast<RWSdk::UserDateChangeMsg*>(msg);
        // The notice is passed on only while m_bFavoriteNotify is set. Its event carries no text,
        // unlike the two file results.
        if (!change || !self->m_bFavoriteNotify || !IsFavoriteFile(change->m_szMsg1, sizeof change->m_szMsg1))
            return 0;
        event.m_nType = 9;
    } else {
        return 0;
    }
    self->Queue(std::move(event));
    return 0;
}

// Order 3 is not a sort: the listener is asked to fetch the organisation again and the tree keeps
// its key and order. Either way SetDeviceSortMode follows, so the listener also gets OnTreeReset.
void CTreeDataManager::SetSortType(int key, int order, int deviceSortMode)
{
    if (order == 3) {
        if (ITreeDataListener* l = m_pListener)
            l->OnOrgRefetch();
    } else {
        wbl::DMutexGuard guard(m_treeLock);
        if (m_pTree) {
            m_pTree->SetSort(key, order);
            // The setting is stored even in a tree without a root; only the sorting itself needs
            // one.
            if (m_pTree->Root())
                m_pTree->SortAll();
        }
    }
    SetDeviceSortMode(deviceSortMode);
}

void CTreeDataManager::SetDeviceSortMode(int mode)
{
    {
        wbl::DMutexGuard guard(m_treeLock);
        if (m_pTree) {
            m_pTree->SetDeviceSortMode(mode);
            if (m_pTree->IsSorting() && m_pTree->Root())
                m_pTree->SortAll();
        }
    }
    // Called after the inner block has released m_treeLock, so the listener can read the tree from
    // this call without the lock being held around it.
    if (ITreeDataListener* l = m_pListener)
        l->OnTreeReset(0, 0);
}

int CTreeDataManager::SetClientInfo(IClientInitComponent* init)
{
    if (!init) {
        WBL_LOG(kTreeDataManagerSdkModule, wbl::DPrintLog::LEVEL_ERROR,
                "SetClientInfo:: pIClientInitCom is NULL");
        return TreeDataResult::kMissing;
    }
    m_pClientInit = init;
    return 0;
}

// Stores the name only; the history path follows when RefreshHistoryPath next builds it.
void CTreeDataManager::SetHistoryName(const std::string& name)
{
    std::lock_guard<std::mutex> guard(m_historyNameLock);
    m_strHistoryName = name;
}

// Builds the history file name from the data folder, the server, the user and the history name, so
// each log-in has its own. Empty without a client component or when GetClientInfo fails.
std::string CTreeDataManager::HistoryFileName()
{
    IClientInitComponent* init = m_pClientInit;
    if (!init)
        return std::string();
    ClientInfo info;
    InitClientInfo(info);
    const int result = init->GetClientInfo(&info);
    const std::string server(info.m_szServerIp, strnlen(info.m_szServerIp, sizeof info.m_szServerIp));
    const std::string user(info.m_szUserName, strnlen(info.m_szUserName, sizeof info.m_szUserName));
    // Only the names are wanted here.
    volatile char* password = info.m_szPassword;
    // Volatile writes cannot be dropped as dead stores, though info is not read again. The loop
    // stands before the result check so that the failing path runs it too.
    for (size_t i = 0; i < sizeof info.m_szPassword; ++i)
        password[i] = 0;
    if (result != 0)
        return std::string();
    std::lock_guard<std::mutex> guard(m_historyNameLock);
    return HistoryFile::FileName(FileStore::DataFolder(), server, user, m_strHistoryName);
}

// Without a client component the path stays as it was; with one whose GetClientInfo fails, the
// path is set to an empty string.
void CTreeDataManager::RefreshHistoryPath()
{
    if (m_pClientInit.load())
        m_history.SetPath(HistoryFileName());
}

}  // namespace GXM
