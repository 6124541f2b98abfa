#include "gui/common/devicetree/CTreeMsgTransfer.h"
#include "gui/common/devicetree/TreeWorkerSupport.h"

#include <cstring>
#include <fstream>
#include <sstream>

#include "Src/IRWSDKEntity.h"
#include "Src/IRWSDKGeneral.h"
#include "Src/IRWSDKPec.h"
#include "Src/RWSDKDefine.h"
#include "Src/RWSDKMsgType.h"
#include "Src/msg/GeneralFileMsg.h"
#include "Src/msg/GetGroupMsg.h"
#include "Src/msg/OrgChangeMsg.h"
#include "gui/common/devicetree/TreeItem.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

namespace pugi = wbl::pugi;

namespace {

const char kFavouriteFile[] = "favorite.xml";

// The facades whose results the worker reads, in registration order.
const int kFacades[] = {RWSdk::RWSDK_FUNC_MDL_GENERAL, RWSdk::RWSDK_FUNC_MDL_PTZ,
                        RWSdk::RWSDK_FUNC_MDL_REAL,    RWSdk::RWSDK_FUNC_MDL_PLAYBACK,
                        RWSdk::RWSDK_FUNC_MDL_TALK,    RWSdk::RWSDK_FUNC_MDL_PEC,
                        RWSdk::RWSDK_FUNC_MDL_BAY,     RWSdk::RWSDK_FUNC_MDL_ALARM};

bool IsFavouriteFile(const char* pszName, size_t nWidth)
{
    return strnlen(pszName, nWidth) == sizeof kFavouriteFile - 1 &&
           strncmp(pszName, kFavouriteFile, nWidth) == 0;
}

// Change types the trees rebuild on instead of applying a change.
bool IsResend(int nChange)
{
    return nChange == 7 || nChange == 8 || nChange == 9 || nChange == 13;
}

// WaitIdle's marker: handled after everything posted before it.
struct IdleMarker : public wbl::DMessage {
    IdleMarker() : wbl::DMessage(-1) {}
    std::mutex mutex;
    std::condition_variable cond;
    bool bDone = false;
};

}  // namespace

// The file's bytes, or false when it cannot be read or exceeds nMax.
bool ReadSmallFile(const std::string& strPath, size_t nMax, std::string& strText, bool& bTooLarge)
{
    bTooLarge = false;
    strText.clear();
    std::ifstream in(strPath, std::ios::binary);
    if (!in)
        return false;
    in.seekg(0, std::ios::end);
    const std::streamoff nSize = in.tellg();
    if (nSize < 0)
        return false;
    if (size_t(nSize) > nMax) {
        bTooLarge = true;
        return false;
    }
    in.seekg(0);
    strText.resize(size_t(nSize));
    in.read(&strText[0], nSize);
    return bool(in) || nSize == 0;
}

CTreeMsgTransfer::CTreeMsgTransfer() : m_queue(this, &CTreeMsgTransfer::HandleMsg, 1, 65535)
{
    m_queue.SetThreadName("TreeMsgTransfer");
}

CTreeMsgTransfer::~CTreeMsgTransfer()
{
    UnInit();
}

int CTreeMsgTransfer::SetRWSDKEntity(RWSdk::IRWSDKEntity* pEntity)
{
    if (!pEntity)
        return -1;
    m_pEntity = pEntity;
    for (int nFacade : kFacades)
        if (RWSdk::IRWSDKFuncBase* pFacade = pEntity->GetFuncMdl(nFacade))
            pFacade->AddCallbackInfo(&CTreeMsgTransfer::OnRWSDKCallback, this);
    m_queue.Start();
    return 0;
}

int CTreeMsgTransfer::UnInit()
{
    if (m_pEntity) {
        for (int nFacade : kFacades)
            if (RWSdk::IRWSDKFuncBase* pFacade = m_pEntity->GetFuncMdl(nFacade))
                pFacade->DelCallbackInfo(&CTreeMsgTransfer::OnRWSDKCallback, this);
    }
    m_queue.Stop();
    m_pEntity = nullptr;
    return 0;
}

int CTreeMsgTransfer::Post(wbl::DMessage* pMsg)
{
    wbl::DRefPtr<wbl::DMessage> hold(pMsg);
    return m_queue.PushMsg(pMsg);
}

int CTreeMsgTransfer::PostRequest(int nRequest, ITreeMsgListener* pListener, const std::string& strText,
                                  int nOption)
{
    auto* pMsg = new TreeRequestMsg;
    pMsg->request = nRequest;
    pMsg->listener = pListener;
    pMsg->text = strText;
    pMsg->option = nOption;
    return Post(pMsg);
}

int CTreeMsgTransfer::RegisterListener(ITreeMsgListener* pListener, int nTreeKind, const std::string& strPath)
{
    if (!pListener)
        return -1;
    std::lock_guard<std::mutex> lock(m_listenerMutex);
    Listener& entry = m_mapListener[pListener];
    entry.nKind = nTreeKind;
    entry.strHistoryPath = nTreeKind == kHistoryTree ? strPath : std::string();
    return 0;
}

int CTreeMsgTransfer::UnregisterListener(ITreeMsgListener* pListener)
{
    std::unique_lock<std::mutex> lock(m_listenerMutex);
    m_mapListener.erase(pListener);
    // A listener that unregisters from inside its own call does not wait for itself.
    if (!m_queue.IsWorkerThread())
        m_callDone.wait(lock, [&] { return m_pCalling != pListener; });
    return 0;
}

bool CTreeMsgTransfer::FindListener(ITreeMsgListener* pListener, Listener& listener)
{
    std::lock_guard<std::mutex> lock(m_listenerMutex);
    auto it = m_mapListener.find(pListener);
    if (it == m_mapListener.end())
        return false;
    listener = it->second;
    return true;
}

int CTreeMsgTransfer::RequestTree(ITreeMsgListener* pListener)
{
    return PostRequest(3, pListener, std::string());
}

int CTreeMsgTransfer::LoadFavourite()
{
    return PostRequest(4, nullptr, std::string());
}

int CTreeMsgTransfer::ExportFavourite(const std::string& strPath)
{
    return PostRequest(6, nullptr, strPath);
}

int CTreeMsgTransfer::ImportFavourite(const std::string& strPath)
{
    return PostRequest(7, nullptr, strPath);
}

int CTreeMsgTransfer::SaveHistory(ITreeMsgListener* pListener, const std::string& strText)
{
    return PostRequest(8, pListener, strText);
}

int CTreeMsgTransfer::SetShowDepWithoutDev(bool bShow)
{
    return PostRequest(9, nullptr, bShow ? "1" : "0");
}

void CTreeMsgTransfer::WaitIdle()
{
    if (!m_queue.IsRunning() || m_queue.IsWorkerThread())
        return;
    wbl::DRefPtr<IdleMarker> marker(new IdleMarker);
    if (m_queue.PushMsg(marker.get()) != 0)
        return;
    // A queue stopped meanwhile drops the marker unhandled: stop waiting then too.
    std::unique_lock<std::mutex> lock(marker->mutex);
    while (!marker->cond.wait_for(lock, std::chrono::milliseconds(50), [&] { return marker->bDone; }))
        if (!m_queue.IsRunning())
            return;
}

DGP::DGroupParser* CTreeMsgTransfer::GroupParser()
{
    RWSdk::IRWSDKGeneral* pGeneral = General();
    return pGeneral ? pGeneral->GetGroupParser() : nullptr;
}

RWSdk::IRWSDKGeneral* CTreeMsgTransfer::General()
{
    return m_pEntity
               ? dynamic_cast<RWSdk::IRWSDKGeneral*>(m_pEntity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_GENERAL))
               : nullptr;
}

RWSdk::IRWSDKPec* CTreeMsgTransfer::Pec()
{
    return m_pEntity ? dynamic_cast<RWSdk::IRWSDKPec*>(m_pEntity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_PEC))
                     : nullptr;
}

TreeItemType CTreeMsgTransfer::GetNodeTypeSet(const char* pszId)
{
    if (!pszId || !m_pEntity)
        return TreeItem::InvalidType();
    DGP::DGroupParser* pParser = GroupParser();
    if (!pParser)
        return TreeItemType();
    DGP::DeviceInfo device;
    if (pParser->GetDeviceInfo(pszId, &device) == 0)
        return TreeItem::DeviceTypeToSet(device.m_nDevType);
    std::string strDevice;
    DGP::EncChannelInfo channel;
    if (DGP::DGroupParser::GetUnitTypeByChnlId(pszId) == DGP::UNIT_ENC &&
        pParser->GetDevIdByChnlId(pszId, strDevice) == 0 &&
        pParser->GetDeviceInfo(strDevice.c_str(), &device) == 0 &&
        pParser->GetChannelInfo(pszId, channel) == 0)
        return TreeItem::ChannelToSet(DGP::UNIT_ENC, device.m_nDevType, channel.m_nCameraType,
                                      channel.m_nChannelType);
    return TreeItemType();
}

bool CTreeMsgTransfer::HasEncoderUnit(const char* pszId)
{
    DGP::DGroupParser* pParser = pszId ? GroupParser() : nullptr;
    if (!pParser)
        return false;
    int nUnits = 0;
    return pParser->GetUnitCount(pszId, DGP::UNIT_ENC, nUnits) == 0 && nUnits >= 1;
}

int CTreeMsgTransfer::OnRWSDKCallback(int, RWSdk::RWSDKCBMessage* pMsg, void* pUserData)
{
    if (!pMsg || !pUserData)
        return -1;
    static_cast<CTreeMsgTransfer*>(pUserData)->OnCallback(pMsg);
    return pMsg->m_nResult == 0 ? 0 : -1;
}

void CTreeMsgTransfer::OnCallback(RWSdk::RWSDKCBMessage* pMsg)
{
    const int nType = pMsg->m_nTypeId;
    if (pMsg->m_nResult != 0) {
        // A refused save is the one failure a tree must hear of: its edits are not on the server.
        auto* pSave = nType == RWSdk::RWSDK_CMD_SAVE_OWNER_FILE ? dynamic_cast<RWSdk::SaveOwnerFileMsg*>(pMsg)
                                                                : nullptr;
        if (pSave && IsFavouriteFile(pSave->m_szFileName, sizeof pSave->m_szFileName)) {
            WBL_LOG(kTreeWorkerLog, wbl::DPrintLog::LEVEL_ERROR,
                    "SaveOwnerFile favorite.xml failed, nResult = %d", pMsg->m_nResult);
            auto* pGroup = new TreeGroupMsg;
            pGroup->kind = 12;
            Post(pGroup);
        }
        return;
    }
    if (nType == RWSdk::RWSDK_CMD_GET_GROUP) {
        if (pMsg->m_nKind != RWSdk::RWSDK_MSG_KIND_RESPONSE)
            return;
        m_bGroupLoaded = true;
        auto* pGroup = new TreeGroupMsg;
        pGroup->kind = 7;
        Post(pGroup);
        if (m_bFavLoaded) {
            auto* pFav = new TreeGroupMsg;
            pFav->kind = 11;
            Post(pFav);
        }
    } else if (nType == RWSdk::RWSDK_CMD_ORG_CHANGE) {
        auto* pChange = dynamic_cast<RWSdk::OrgChangeMsg*>(pMsg);
        if (!pChange)
            return;
        auto* pGroup = new TreeGroupMsg;
        pGroup->change = pChange->m_nChangeKind;
        pGroup->kind = IsResend(pChange->m_nChangeKind) ? 7 : 8;
        const std::string strText(pChange->m_szText, strnlen(pChange->m_szText, sizeof pChange->m_szText));
        if (pChange->m_nChangeKind == 3) {
            // Written now, while the parser still holds the devices that go.
            CTreeXmlDocument doc;
            DGP::DGroupParser* pParser = GroupParser();
            if (pParser)
                pParser->Lock();
            doc.WriteDevicesDeleted(strText, pParser);
            if (pParser)
                pParser->Unlock();
            pGroup->text = doc.ToString();
        } else {
            pGroup->text = strText;
        }
        Post(pGroup);
    } else if (nType == RWSdk::RWSDK_CMD_GET_OWNER_FILE || nType == RWSdk::RWSDK_CMD_SAVE_OWNER_FILE) {
        const char* pszName = nullptr;
        size_t nWidth = 0;
        const std::string* pData = nullptr;
        if (auto* pGet = dynamic_cast<RWSdk::GetOwnerFileMsg*>(pMsg)) {
            pszName = pGet->m_szFileName;
            nWidth = sizeof pGet->m_szFileName;
            pData = &pGet->m_strData;
        } else if (auto* pSave = dynamic_cast<RWSdk::SaveOwnerFileMsg*>(pMsg)) {
            pszName = pSave->m_szFileName;
            nWidth = sizeof pSave->m_szFileName;
            pData = &pSave->m_strData;
        }
        if (!pszName || !IsFavouriteFile(pszName, nWidth))
            return;
        m_bFavLoaded = true;
        if (nType == RWSdk::RWSDK_CMD_SAVE_OWNER_FILE && !m_bGroupLoaded)
            return;
        std::string strText(pData->c_str());
        CTreeXmlDocument check;
        // None stored yet is an empty list; a cut, foreign or oversized text is
        // refused and the favourites shown stay, so no later save wipes the server's copy.
        if (!strText.empty() &&
            (strText.size() > kMaxFavouriteBytes || !check.LoadXml(strText) || !check.FirstChild())) {
            WBL_LOG(kTreeWorkerLog, wbl::DPrintLog::LEVEL_ERROR, "favourites from the platform refused");
            auto* pRefused = new TreeGroupMsg;
            pRefused->kind = 13;
            Post(pRefused);
            return;
        }
        {
            std::lock_guard<std::mutex> lock(m_favMutex);
            m_strFavXml.swap(strText);
        }
        if (m_bGroupLoaded) {
            auto* pFav = new TreeGroupMsg;
            pFav->kind = 11;
            Post(pFav);
        }
    } else {
        OnStatusCallback(pMsg);
    }
}

void CTreeMsgTransfer::HandleMsg(wbl::DMessage* pMsg)
{
    switch (pMsg->GetMsgType()) {
        case kTreeRequestMsg:
            OnHandleTreeRequestMsg(static_cast<TreeRequestMsg*>(pMsg));
            break;
        case kTreeStatusMsg:
            OnHandleTreeStatusMsg(static_cast<TreeStatusMsg*>(pMsg));
            break;
        case kTreeGroupMsg:
            OnHandleTreeGroupMsg(static_cast<TreeGroupMsg*>(pMsg));
            break;
        case -1:
            if (auto* pMarker = dynamic_cast<IdleMarker*>(pMsg)) {
                {
                    std::lock_guard<std::mutex> lock(pMarker->mutex);
                    pMarker->bDone = true;
                }
                pMarker->cond.notify_all();
            }
            break;
        default:
            break;
    }
}

}  // namespace GXM
