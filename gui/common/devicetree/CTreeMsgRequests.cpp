// The worker's request and organisation handlers: trees sent on request,
// history files, and organisation loads and changes turned into documents.
#include <fstream>

#include "gui/common/devicetree/CTreeMsgTransfer.h"

#include <cstdio>
#include "Src/IRWSDKGeneral.h"
#include "gui/common/devicetree/TreeWorkerSupport.h"
#include "wbl/file/DWholeFile.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

namespace pugi = wbl::pugi;

namespace {

std::string DeclarationOnly()
{
    CTreeXmlDocument doc;
    doc.Reset();
    return doc.ToString();
}

}  // namespace

void CTreeMsgTransfer::OnHandleTreeRequestMsg(TreeRequestMsg* pMsg)
{
    switch (pMsg->request) {
        case 3: {
            Listener listener;
            if (FindListener(pMsg->listener, listener)) {
                // Called as a listener call, so an unregister waits for it.
                ForEachListener([&](ITreeMsgListener* pListener, const Listener& entry) {
                    if (pListener == pMsg->listener)
                        SendTree(pListener, entry);
                });
            }
            break;
        }
        case 4:
            if (RWSdk::IRWSDKGeneral* pGeneral = General())
                pGeneral->GetOwnerFile("favorite.xml", -1);
            break;
        case 5:
            DoSaveFavourite(pMsg->text.str());
            break;
        case 6:
            DoExportFavourite(pMsg->text.str());
            break;
        case 7:
            DoImportFavourite(pMsg->text.str());
            break;
        case 8:
            SaveHistoryFile(pMsg->listener, pMsg->text.str());
            break;
        case 9: {
            const bool bShow = pMsg->text.toInt64() != 0;
            m_bShowDepWithoutDev = bShow;
            ForEachListener([&](ITreeMsgListener* pListener, const Listener& entry) {
                if (entry.nKind == kOrgTree)
                    pListener->OnShowDepWithoutDev(bShow);
            });
            break;
        }
        default:
            break;
    }
}

void CTreeMsgTransfer::SendTree(ITreeMsgListener* pListener, const Listener& listener)
{
    if (listener.nKind == kOrgTree) {
        DGP::DGroupParser* pParser = GroupParser();
        if (!pParser)
            return;
        // Megabytes for a large organisation: a tree that reads documents
        // gets them as written, neither printed nor parsed again.
        const bool bDocuments = pListener->TakesDocuments();
        std::shared_ptr<CTreeXmlDocument> pFirst = std::make_shared<CTreeXmlDocument>(this);
        std::shared_ptr<CTreeXmlDocument> pSecond;
        std::string strFirst;
        std::string strSecond;
        bool bHasSecond = false;
        {
            ParserLock lock(pParser);
            pFirst->WriteGroup(pParser, false);
            if (!bDocuments)
                strFirst = pFirst->ToCompactString();
            if (pParser->HasSecondTree()) {
                pSecond = std::make_shared<CTreeXmlDocument>(this);
                pSecond->WriteGroup(pParser, true);
                if (!bDocuments)
                    strSecond = pSecond->ToCompactString();
                bHasSecond = true;
            }
        }
        pListener->OnSecondGroupFlag(bHasSecond);
        if (bDocuments)
            pListener->OnReCreateTreeDocuments(std::move(pFirst), std::move(pSecond));
        else
            pListener->OnReCreateTree(std::move(strFirst), std::move(strSecond));
    } else if (listener.nKind == kFavouriteTree) {
        pListener->OnReCreateTree(m_strFavTreeXml, wbl::DStr());
    } else if (listener.nKind == kHistoryTree) {
        DGP::DGroupParser* pParser = GroupParser();
        if (!pParser || listener.strHistoryPath.empty())
            return;
        SendHistoryTree(pListener, pParser, listener.strHistoryPath);
    }
}

void CTreeMsgTransfer::SendHistoryTree(ITreeMsgListener* pListener, DGP::DGroupParser* pParser,
                                       const std::string& strPath)
{
    bool bRefused = false;
    std::string strKeptAs;
    pListener->OnReCreateTree(HistoryTree(pParser, strPath, &bRefused, &strKeptAs), wbl::DStr());
    if (bRefused)
        pListener->OnHistoryError(strKeptAs);
}

std::string CTreeMsgTransfer::HistoryTree(DGP::DGroupParser* pParser, const std::string& strPath,
                                          bool* pRefused, std::string* pKeptAs)
{
    std::string strText;
    bool bTooLarge = false;
    CTreeXmlDocument file;
    const bool bRead = ReadSmallFile(strPath, kMaxHistoryBytes, strText, bTooLarge);
    if (!bRead || strText.empty() || !file.LoadXml(strText)) {
        // No file is a new history; a file there that does not read is the
        // user's, and the next save must not write over it.
        const bool bThere = bTooLarge || (bRead && !strText.empty());
        if (bThere) {
            WBL_LOG(kTreeWorkerLog, wbl::DPrintLog::LEVEL_ERROR, "history file refused (%s), kept aside: %s",
                    bTooLarge ? "too large" : "not a history", strPath.c_str());
            const std::string strAside = strPath + ".bad";
            const bool bMoved = std::rename(strPath.c_str(), strAside.c_str()) == 0;
            if (pRefused)
                *pRefused = true;
            if (pKeptAs)
                *pKeptAs = bMoved ? strAside : std::string();
        }
        return DeclarationOnly();
    }
    ParserLock lock(pParser);
    if (CTreeXmlDocument::GetRootVersion(file.Document()) < CTreeXmlDocument::kCurrentVersion)
        CTreeXmlDocument::AppendHistoryRoot(file.Document(), pParser);
    CTreeXmlDocument tree(this);
    tree.LoadWithStatus(file.ToString(), pParser);
    return tree.ToString();
}

void CTreeMsgTransfer::SaveHistoryFile(ITreeMsgListener* pSaver, const std::string& strText)
{
    Listener saver;
    if (!FindListener(pSaver, saver) || saver.strHistoryPath.empty())
        return;
    CTreeXmlDocument doc;
    if (!doc.LoadXml(strText) || strText.size() > kMaxHistoryBytes) {
        WBL_LOG(kTreeWorkerLog, wbl::DPrintLog::LEVEL_ERROR,
                "SaveHistory:: refused a text that is not a history");
        return;
    }
    const std::string strPrinted = doc.ToString();
    // The history is the user's own.
    if (wbl::DWholeFile::Write(saver.strHistoryPath, strPrinted, 0600) != 0)
        WBL_LOG(kTreeWorkerLog, wbl::DPrintLog::LEVEL_ERROR, "SaveHistory:: cannot write %s",
                saver.strHistoryPath.c_str());
    DGP::DGroupParser* pParser = GroupParser();
    if (!pParser)
        return;
    std::string strTree;
    {
        ParserLock lock(pParser);
        CTreeXmlDocument tree(this);
        tree.LoadWithStatus(strPrinted, pParser);
        strTree = tree.ToString();
    }
    ForEachListener([&](ITreeMsgListener* pListener, const Listener& entry) {
        if (pListener != pSaver && entry.nKind == kHistoryTree &&
            entry.strHistoryPath == saver.strHistoryPath)
            pListener->OnHistoryXml(strTree);
    });
}

void CTreeMsgTransfer::OnHandleTreeGroupMsg(TreeGroupMsg* pMsg)
{
    if (pMsg->kind == 7) {
        OnRWSDKCmdGetGroup(pMsg);
        return;
    }
    if (pMsg->kind == 11) {
        RebuildFavourites(true);
        return;
    }
    if (pMsg->kind == 13) {
        ForEachListener([](ITreeMsgListener* pListener, const Listener& entry) {
            if (entry.nKind == kFavouriteTree)
                pListener->OnFavouriteError(ITreeMsgListener::kLoadUnreadable);
        });
        return;
    }
    if (pMsg->kind == 12) {
        ForEachListener([&](ITreeMsgListener* pListener, const Listener& entry) {
            if (entry.nKind == kFavouriteTree)
                pListener->OnFavouriteError(ITreeMsgListener::kSaveFailed);
        });
        return;
    }
    if (pMsg->kind != 8)
        return;
    const int nChange = pMsg->change;
    if (nChange == 14) {
        // The organisation again: it takes the parser's lock only to write its
        // documents, and tells the trees with the lock free.
        OnRWSDKCmdGetGroup(pMsg);
        return;
    }
    std::string strDoc;
    if (nChange == 3) {
        strDoc = pMsg->text.str();
    } else {
        DGP::DGroupParser* pParser = GroupParser();
        // Added or changed items are written from the organisation: without it no tree hears of them.
        const bool bNeedsParser = nChange == 1 || nChange == 2 || nChange == 4 || nChange == 5;
        if (bNeedsParser && !pParser)
            return;
        ParserLock lock(pParser);
        CTreeXmlDocument doc(this);
        const std::string& strItems = pMsg->text.str();
        switch (nChange) {
            case 1:
                doc.WriteDevicesAdded(strItems, pParser);
                break;
            case 2:
                doc.WriteDevicesChanged(strItems, pParser);
                break;
            case 4:
                doc.WriteDepartmentsAdded(strItems, pParser);
                break;
            case 5:
                doc.WriteDepartmentsChanged(strItems, pParser);
                break;
            case 6:
                doc.WriteDepartmentsDeleted(strItems);
                break;
            default:
                doc.Reset();
                break;
        }
        strDoc = doc.ToString();
    }
    if (nChange >= 1 && nChange <= 3) {
        ForEachListener([&](ITreeMsgListener* pListener, const Listener& entry) {
            if (entry.nKind == kOrgTree || nChange != 1)
                pListener->OnDeviceNotify(nChange, strDoc);
        });
    } else if (nChange >= 4 && nChange <= 6) {
        ForEachListener([&](ITreeMsgListener* pListener, const Listener& entry) {
            if (entry.nKind == kOrgTree)
                pListener->OnDepartmentNotify(nChange, strDoc);
        });
    }
}

void CTreeMsgTransfer::OnRWSDKCmdGetGroup(TreeGroupMsg* pMsg)
{
    DGP::DGroupParser* pParser = GroupParser();
    if (!pParser)
        return;
    if (pMsg->change == 13) {
        std::string strDoc;
        {
            ParserLock lock(pParser);
            CTreeXmlDocument doc(this);
            doc.WriteTrafficDevices(pParser);
            strDoc = doc.ToString();
        }
        ForEachListener([&](ITreeMsgListener* pListener, const Listener& entry) {
            if (entry.nKind == kOrgTree)
                pListener->OnAllStatusNotify(strDoc);
        });
        return;
    }
    WBL_LOG(kTreeWorkerLog, wbl::DPrintLog::LEVEL_INFO, "begin dgp prase");
    std::string strFirst;
    std::string strSecond;
    bool bHasSecond = false;
    {
        ParserLock lock(pParser);
        CTreeXmlDocument doc(this);
        if (pParser->HasSecondTree()) {
            doc.WriteGroup(pParser, true);
            strSecond = doc.ToCompactString();
            bHasSecond = true;
        }
        doc.WriteGroup(pParser, false);
        strFirst = doc.ToCompactString();
    }
    WBL_LOG(kTreeWorkerLog, wbl::DPrintLog::LEVEL_INFO, "end dgp prase");
    if (wbl::DPrintLog::instance().GetLevel() <= wbl::DPrintLog::LEVEL_DEBUG) {
        WBL_LOG(kTreeWorkerLog, wbl::DPrintLog::LEVEL_DEBUG, "groupParser = \r\n%s", strFirst.c_str());
        WBL_LOG(kTreeWorkerLog, wbl::DPrintLog::LEVEL_DEBUG, "secondGroupParser = \r\n%s", strSecond.c_str());
    }
    ForEachListener([&](ITreeMsgListener* pListener, const Listener& entry) {
        if (entry.nKind == kOrgTree) {
            pListener->OnSecondGroupFlag(bHasSecond);
            pListener->OnGetGroupInfo(strFirst, strSecond, bHasSecond);
        } else if (entry.nKind == kHistoryTree && !entry.strHistoryPath.empty() && m_bGroupLoaded) {
            SendHistoryTree(pListener, pParser, entry.strHistoryPath);
        }
    });
    for (const auto& pending : m_mapPecDevType) {
        if (pending.second == 701)
            QueryDoor(pending.first);
        else if (pending.second == 601)
            QueryAlarmHost(pending.first);
    }
    m_mapPecDevType.clear();
}

}  // namespace GXM
