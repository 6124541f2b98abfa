#pragma once

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "gui/common/TreeItemType.h"
#include "gui/common/devicetree/CTreeXmlDocument.h"
#include "gui/common/devicetree/ITreeMsgListener.h"
#include "gui/common/devicetree/TreeMsgs.h"
#include "wbl/msg/DMessageQueueTpl.h"

namespace RWSdk {
class IRWSDKEntity;
class IRWSDKGeneral;
class IRWSDKPec;
class RWSDKCBMessage;
}  // namespace RWSdk

namespace RWSdkToolKit {
class XMLFavoriteDoc;
}

namespace GXM {

// A version-002 favourites text, already read, as a version-310 one: folders
// numbered on from the last conversion of the run, kind codes from the
// organisation where it knows the entry.
std::string ConvertFav002To310(RWSdkToolKit::XMLFavoriteDoc* pReader, DGP::DGroupParser* pParser);

// The one background worker that feeds every device tree: SDK results come
// in through one callback, are turned into tree documents on the worker's
// own thread and handed to the registered trees. It also tracks what goes on
// at each node (streams, talks, doors, alarm hosts) and keeps the user's
// favourites, which live on the platform server.
class CTreeMsgTransfer : public ITreeStatusSource {
public:
    static constexpr size_t kMaxFavouriteBytes = 1024 * 1024;
    static constexpr size_t kMaxHistoryBytes = 1024 * 1024;

    CTreeMsgTransfer();
    ~CTreeMsgTransfer() override;
    CTreeMsgTransfer(const CTreeMsgTransfer&) = delete;
    CTreeMsgTransfer& operator=(const CTreeMsgTransfer&) = delete;

    // Registers the callback on the eight facades and starts the thread.
    int SetRWSDKEntity(RWSdk::IRWSDKEntity* pEntity);
    // Removes the callback, then stops the thread.
    int UnInit();

    // Both take effect at once: a listener that unregistered is never
    // called again, and the call returns only once no call to it runs.
    int RegisterListener(ITreeMsgListener* pListener, int nTreeKind, const std::string& strHistoryPath);
    int UnregisterListener(ITreeMsgListener* pListener);
    int RequestTree(ITreeMsgListener* pListener);
    int LoadFavourite();
    // 0 when the text went to the server; -1 without an entity or facade,
    // -2 for a text over the size limit.
    int SaveFavourite(const std::string& strText);
    int ExportFavourite(const std::string& strPath);
    int ImportFavourite(const std::string& strPath);
    // A page's unsaved favourites, kept across a reconnection: the rebuild that
    // follows the next organisation answer starts from them, not from the stored
    // copy. Nothing goes to the server.
    void KeepUnsavedFavourite(const std::string& strText);
    int SaveHistory(ITreeMsgListener* pListener, const std::string& strText);
    int SetShowDepWithoutDev(bool bShow);

    // Direct queries of the GUI thread.
    TreeItemType GetNodeTypeSet(const char* pszId);
    bool HasEncoderUnit(const char* pszId);

    int GetItemStatus(const char* pszId, int nBase, int nDevType) override;

    static int OnRWSDKCallback(int nReserved, RWSdk::RWSDKCBMessage* pMsg, void* pUserData);

    // Returns once every message posted before it was handled.
    void WaitIdle();
    // What the worker last learned, for tests and diagnostics.
    std::string FavouriteText();
    bool IsShowDepWithoutDev() const { return m_bShowDepWithoutDev; }

private:
    struct ItemStatus {
        int nLive = 0;
        int nPicture = 0;
        int nPlayback = 0;
        int nOffline = 0;
        int nBits = 0;
    };
    struct Listener {
        int nKind = 0;
        std::string strHistoryPath;
    };

    int Post(wbl::DMessage* pMsg);
    int PostRequest(int nRequest, ITreeMsgListener* pListener, const std::string& strText, int nOption = -1);
    void HandleMsg(wbl::DMessage* pMsg);
    void OnHandleTreeRequestMsg(TreeRequestMsg* pMsg);
    void OnHandleTreeGroupMsg(TreeGroupMsg* pMsg);
    void OnHandleTreeStatusMsg(TreeStatusMsg* pMsg);
    void OnRWSDKCmdGetGroup(TreeGroupMsg* pMsg);
    void OnCallback(RWSdk::RWSDKCBMessage* pMsg);
    bool OnStatusCallback(RWSdk::RWSDKCBMessage* pMsg);

    void SendTree(ITreeMsgListener* pListener, const Listener& listener);
    // The history file made into the history tree document.
    // The history tree of the file; a file that cannot be read is moved aside
    // (its name in pKeptAs, or "" when it could not be) so no save writes over it.
    std::string HistoryTree(DGP::DGroupParser* pParser, const std::string& strPath, bool* pRefused = nullptr,
                            std::string* pKeptAs = nullptr);
    // The history tree for a listener, told when its file was refused.
    void SendHistoryTree(ITreeMsgListener* pListener, DGP::DGroupParser* pParser, const std::string& strPath);
    void SaveHistoryFile(ITreeMsgListener* pListener, const std::string& strText);

    // Favourites.
    void RebuildFavourites(bool bNotify);
    std::string UpgradeFavourites(std::string strText, DGP::DGroupParser* pParser);
    void DoSaveFavourite(const std::string& strText);
    void DoExportFavourite(const std::string& strPath);
    void DoImportFavourite(const std::string& strPath);

    // Status.
    void NotifyStatus(int nLevel, const std::string& strDoc);
    ItemStatus& Record(const std::string& strId);
    void OpenStream(TreeStatusMsg* pMsg, DGP::DGroupParser* pParser);
    void CloseStream(TreeStatusMsg* pMsg, DGP::DGroupParser* pParser);
    void QueryDoor(const std::string& strId);
    void QueryAlarmHost(const std::string& strId);
    std::string DeviceStatusDoc(const std::string& strDevice, int nStatus, DGP::DGroupParser* pParser);
    std::string ChannelStatusDoc(const std::string& strChannel, DGP::DGroupParser* pParser);

    DGP::DGroupParser* GroupParser();
    RWSdk::IRWSDKGeneral* General();
    RWSdk::IRWSDKPec* Pec();

    // Calls visit(listener, kind) for every listener that is still
    // registered when its turn comes, with no lock held during the call.
    template <class Visit>
    void ForEachListener(Visit visit);
    bool FindListener(ITreeMsgListener* pListener, Listener& listener);

    wbl::DMessageQueueTpl<CTreeMsgTransfer> m_queue;
    RWSdk::IRWSDKEntity* m_pEntity = nullptr;

    std::mutex m_listenerMutex;
    std::condition_variable m_callDone;
    std::map<ITreeMsgListener*, Listener> m_mapListener;  // under m_listenerMutex
    ITreeMsgListener* m_pCalling = nullptr;               // under m_listenerMutex

    std::atomic<bool> m_bGroupLoaded{false};
    std::atomic<bool> m_bFavLoaded{false};
    std::atomic<bool> m_bShowDepWithoutDev{false};
    std::mutex m_favMutex;
    std::string m_strFavXml;  // under m_favMutex
    std::string m_strFavTreeXml;

    std::map<std::string, int> m_mapPecDevType;
    std::map<std::string, ItemStatus> m_mapItemStatus;
    std::map<int, std::string> m_mapSessionToID;
};

template <class Visit>
void CTreeMsgTransfer::ForEachListener(Visit visit)
{
    std::vector<ITreeMsgListener*> listeners;
    {
        std::lock_guard<std::mutex> lock(m_listenerMutex);
        for (const auto& entry : m_mapListener)
            listeners.push_back(entry.first);
    }
    for (ITreeMsgListener* pListener : listeners) {
        Listener listener;
        {
            std::lock_guard<std::mutex> lock(m_listenerMutex);
            auto it = m_mapListener.find(pListener);
            if (it == m_mapListener.end())
                continue;
            listener = it->second;
            m_pCalling = pListener;
        }
        visit(pListener, listener);
        {
            std::lock_guard<std::mutex> lock(m_listenerMutex);
            m_pCalling = nullptr;
        }
        m_callDone.notify_all();
    }
}

}  // namespace GXM
