// The favourites store: the user's "favorite.xml" on the platform server,
// turned into the favourites tree document, saved back, exported and
// imported; older texts are brought to the current version.
#include <atomic>
#include <cstring>

#include "Src/IRWSDKGeneral.h"
#include "client/data/ToolKit/XMLFavoriteDoc.h"
#include "gui/common/devicetree/CTreeMsgTransfer.h"
#include "gui/common/devicetree/TreeWorkerSupport.h"
#include "wbl/file/DWholeFile.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

namespace pugi = wbl::pugi;

namespace {

// Folder ids of converted texts continue from one conversion to the next.
std::atomic<int> g_nFolderId{0};

void WriteNode(RWSdkToolKit::XMLHistoryBase* pNode, pugi::xml_node parent)
{
    pugi::xml_node node = parent.append_child("Favourite");
    if (pNode->m_nXmlType == 2) {
        auto* pChannel = static_cast<RWSdkToolKit::XMLFavorite*>(pNode);
        node.append_attribute("id") = pChannel->m_szChannelId;
        node.append_attribute("type") = pChannel->m_nFavType;
        return;
    }
    auto* pFolder = static_cast<RWSdkToolKit::XMLDirectory*>(pNode);
    node.append_attribute("id") = g_nFolderId++;
    node.append_attribute("name") = pFolder->m_szName;
    node.append_attribute("type") = 4;
    for (RWSdkToolKit::XMLHistoryBase* pChild : pFolder->Children().Nodes())
        WriteNode(pChild, node);
}

// The version-310 kind codes from the organisation.
void OldKinds(pugi::xml_node node, DGP::DGroupParser* pParser)
{
    for (; node; node = node.next_sibling()) {
        const std::string strId = node.attribute("id").as_string();
        DGP::DeviceInfo device;
        std::string strDevice;
        if (pParser->GetDeviceInfo(strId.c_str(), &device) == 0) {
            node.attribute("type") = CTreeXmlDocument::GetOldDeviceKind(device.m_nDevType);
        } else if (pParser->GetDevIdByChnlId(strId.c_str(), strDevice) == 0 &&
                   pParser->GetDeviceInfo(strDevice.c_str(), &device) == 0) {
            DGP::EncChannelInfo channel;
            if (DGP::DGroupParser::GetUnitTypeByChnlId(strId.c_str()) == DGP::UNIT_ENC &&
                pParser->GetChannelInfo(strId.c_str(), channel) == 0)
                node.attribute("type") = CTreeXmlDocument::GetOldChannelKind(
                    DGP::UNIT_ENC, device.m_nDevType, channel.m_nCameraType, channel.m_nChannelType);
            continue;
        }
        OldKinds(node.first_child(), pParser);
    }
}

// A favourites file of one of its layouts: every top-level element a
// "Favourite" (the current layout and the one before it), or the oldest
// layout's "history" of "favorite" entries. Any other document, however
// well-formed (the program's own Config.xml), is not one.
bool IsFavouritesDocument(const pugi::xml_node& document, const std::string& strText)
{
    bool bEntries = false;
    for (pugi::xml_node node = document.first_child(); node; node = node.next_sibling()) {
        if (node.type() != pugi::node_element)
            continue;
        if (!bEntries && std::strcmp(node.name(), "history") == 0) {
            RWSdkToolKit::XMLFavoriteDoc reader;
            return reader.LoadFromText(strText.c_str()) == 0;
        }
        if (std::strcmp(node.name(), "Favourite") != 0)
            return false;
        bEntries = true;
    }
    return bEntries;
}

}  // namespace

// A version-002 text as a version-310 one.
std::string ConvertFav002To310(RWSdkToolKit::XMLFavoriteDoc* pReader, DGP::DGroupParser* pParser)
{
    if (!pReader) {
        WBL_LOG(kTreeWorkerLog, wbl::DPrintLog::LEVEL_ERROR, "ReadFavNodeToTree:: pFavXML is NULL");
        return std::string();
    }
    CTreeXmlDocument doc;
    doc.Reset();
    for (RWSdkToolKit::XMLHistoryBase* pNode = pReader->First(); pNode; pNode = pReader->Next())
        WriteNode(pNode, doc.Document());
    if (pParser)
        OldKinds(doc.Document().first_child(), pParser);
    return doc.ToString();
}

std::string CTreeMsgTransfer::UpgradeFavourites(std::string strText, DGP::DGroupParser* pParser)
{
    RWSdkToolKit::XMLFavoriteDoc reader;
    if (!strText.empty() && reader.LoadFromText(strText.c_str()) == 0) {
        pParser->Lock();
        strText = CTreeXmlDocument::UpgradeFavouriteText(ConvertFav002To310(&reader, pParser), pParser);
        pParser->Unlock();
    } else if (CTreeXmlDocument::GetFavouriteVersion(strText) < CTreeXmlDocument::kCurrentVersion) {
        pParser->Lock();
        strText = CTreeXmlDocument::UpgradeFavouriteText(strText, pParser);
        pParser->Unlock();
    }
    return strText;
}

void CTreeMsgTransfer::RebuildFavourites(bool bNotify)
{
    DGP::DGroupParser* pParser = GroupParser();
    if (!pParser)
        return;
    pParser->Lock();
    std::string strText = UpgradeFavourites(FavouriteText(), pParser);
    {
        std::lock_guard<std::mutex> lock(m_favMutex);
        m_strFavXml = strText;
    }
    CTreeXmlDocument tree(this);
    tree.LoadWithStatus(strText, pParser);
    m_strFavTreeXml = tree.ToString();
    pParser->Unlock();
    if (!bNotify)
        return;
    ForEachListener([&](ITreeMsgListener* pListener, const Listener& entry) {
        if (entry.nKind == kFavouriteTree)
            pListener->OnFavouriteXml(m_strFavTreeXml);
    });
}

void CTreeMsgTransfer::KeepUnsavedFavourite(const std::string& strText)
{
    if (strText.empty() || strText.size() > kMaxFavouriteBytes)
        return;
    std::lock_guard<std::mutex> lock(m_favMutex);
    m_strFavXml = strText;
}

std::string CTreeMsgTransfer::FavouriteText()
{
    std::lock_guard<std::mutex> lock(m_favMutex);
    return m_strFavXml;
}

int CTreeMsgTransfer::SaveFavourite(const std::string& strText)
{
    if (strText.size() > kMaxFavouriteBytes)
        return -2;
    if (!General())
        return -1;
    return PostRequest(5, nullptr, strText) == 0 ? 0 : -1;
}

void CTreeMsgTransfer::DoSaveFavourite(const std::string& strText)
{
    RWSdk::IRWSDKGeneral* pGeneral = General();
    const int nSeq = pGeneral ? pGeneral->SaveOwnerFile("favorite.xml", strText.c_str(), int(strText.size()),
                                                        0, 0, 0, "", -1)
                              : -1;
    {
        std::lock_guard<std::mutex> lock(m_favMutex);
        m_strFavXml = strText;
    }
    if (DGP::DGroupParser* pParser = GroupParser()) {
        pParser->Lock();
        CTreeXmlDocument tree(this);
        tree.LoadWithStatus(strText, pParser);
        m_strFavTreeXml = tree.ToString();
        pParser->Unlock();
    }
    if (nSeq == -1) {
        // The edits stay in memory; the trees say they are not on the server.
        WBL_LOG(kTreeWorkerLog, wbl::DPrintLog::LEVEL_ERROR, "SaveFavourite:: SaveOwnerFile refused");
        ForEachListener([&](ITreeMsgListener* pListener, const Listener& entry) {
            if (entry.nKind == kFavouriteTree)
                pListener->OnFavouriteError(ITreeMsgListener::kSaveRefused);
        });
    }
}

void CTreeMsgTransfer::DoExportFavourite(const std::string& strPath)
{
    CTreeXmlDocument doc;
    doc.LoadXml(FavouriteText());
    if (wbl::DWholeFile::Write(strPath, doc.ToString()) != 0)
        WBL_LOG(kTreeWorkerLog, wbl::DPrintLog::LEVEL_ERROR, "ExportFavourite:: cannot write %s",
                strPath.c_str());
}

void CTreeMsgTransfer::DoImportFavourite(const std::string& strPath)
{
    std::string strText;
    bool bTooLarge = false;
    CTreeXmlDocument doc;
    int nError = 0;
    if (!ReadSmallFile(strPath, kMaxFavouriteBytes, strText, bTooLarge))
        nError = bTooLarge ? ITreeMsgListener::kImportTooLarge : ITreeMsgListener::kImportUnreadable;
    else if (!doc.LoadXml(strText) || !IsFavouritesDocument(doc.Document(), strText))
        nError = ITreeMsgListener::kImportUnreadable;
    if (nError) {
        // The current favourites stay: an unreadable file must not become an
        // empty list that the next save would put on the server.
        WBL_LOG(kTreeWorkerLog, wbl::DPrintLog::LEVEL_ERROR, "ImportFavourite:: refused %s", strPath.c_str());
        ForEachListener([&](ITreeMsgListener* pListener, const Listener& entry) {
            if (entry.nKind == kFavouriteTree)
                pListener->OnFavouriteError(nError);
        });
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_favMutex);
        m_strFavXml = doc.ToString();
    }
    RebuildFavourites(true);
}

}  // namespace GXM
