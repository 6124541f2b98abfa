#pragma once

#include <QIcon>
#include <QList>
#include <QString>

#include <atomic>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

#include "gui/common/TreeItemType.h"
#include "gui/common/devicetree/ITreeMsgListener.h"
#include "gui/common/devicetree/QTreeCtrlEx.h"
#include "wbl/doc/pugi.h"

class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QMouseEvent;

namespace GXM {

class CTreeMsgTransfer;
class CTreeXmlDocument;
class TreeItem;

// A page's own say over which devices and channels its tree keeps.
class ITreeCtrlFilter {
public:
    virtual ~ITreeCtrlFilter() = default;
    // True keeps the node. bNoChild: the device item has no children.
    virtual bool IsNodeShown(const TreeItemType& devType, const TreeItemType& chnlType, int nDevType,
                             int nChnlType, bool bNoChild) = 0;
};

// What the add operation of a favourites tree puts in: a folder or a channel.
struct FavouriteEntry {
    TreeItemType type;
    std::string strName;
    std::string strId;
    int nStatus = 0;
};

// One opened channel for the history tree.
struct HistoryEntry {
    TreeItemType type;
    std::string strName;
    std::string strId;
    int nStatus = 0;
    int nUnitType = 0;
    int nChnlNo = 0;
};

// One notice of the worker, waiting for the GUI thread.
struct TreeCtrlMsg {
    enum Kind {
        kReCreate = 0,
        kGroupInfo = 1,
        kDevice = 2,
        kDepartment = 3,
        kStatus = 4,
        kFavourite = 5,
        kHistory = 6,
        kSecondDoc = 7
    };
    int kind = -1;
    int value = 0;
    std::string text1;
    std::string text2;
    // Kind 7: the second-document flag; kind 1: whether devices keep their own items.
    int flag = 0;
    // Kind 0 from a worker that hands documents: these instead of the texts.
    std::shared_ptr<const CTreeXmlDocument> doc1;
    std::shared_ptr<const CTreeXmlDocument> doc2;
};

// The tree view of one organisation, favourites or history tree. The worker
// feeds it through the listener operations on its own thread; each notice is
// queued and applied on the GUI thread, one per queued call, in order.
class QDeviceTreeCtrl : public QTreeCtrlEx, public ITreeMsgListener {
    Q_OBJECT

public:
    struct DepCount {
        int total = 0;
        int online = 0;
    };

    explicit QDeviceTreeCtrl(QWidget* pParent = nullptr);
    ~QDeviceTreeCtrl() override;

    // The worker the control registers with; set before InitDeviceTreeCtrl.
    void SetTreeMsgTransfer(CTreeMsgTransfer* pTransfer) { m_pTreeMsgTransfer = pTransfer; }
    CTreeMsgTransfer* GetTreeMsgTransfer() const { return m_pTreeMsgTransfer; }
    int InitDeviceTreeCtrl(const TreeItemType& typeFilter, bool bCheckable, bool bShowCount, int nTreeType,
                           int nInitOption, int nCheckMode, bool bHonourSecondDoc,
                           const std::string& strFilter, int nSecondOption);
    // Returns once the worker will not call the control again.
    int UnInitDeviceTreeCtrl();

    // ITreeMsgListener, on the worker's thread.
    void OnReCreateTree(wbl::DStr strXml, wbl::DStr strSecondXml) override;
    bool TakesDocuments() const override { return true; }
    void OnReCreateTreeDocuments(std::shared_ptr<const CTreeXmlDocument> pFirst,
                                 std::shared_ptr<const CTreeXmlDocument> pSecond) override;
    void OnGetGroupInfo(wbl::DStr strXml, wbl::DStr strSecondXml, bool bHasSecond) override;
    void OnFavouriteXml(wbl::DStr strXml) override;
    void OnHistoryXml(wbl::DStr strXml) override;
    void OnDeviceNotify(int nChangeType, wbl::DStr strXml) override;
    void OnDepartmentNotify(int nChangeType, wbl::DStr strXml) override;
    void OnStatusNotify(int nLevel, wbl::DStr strXml) override;
    void OnSecondGroupFlag(bool bHasSecond) override;
    void OnAllStatusNotify(wbl::DStr strXml) override;
    void OnShowDepWithoutDev(bool bShow) override;
    // The worker's refusals, told to the operator on the GUI thread.
    void OnFavouriteError(int nError) override;
    void OnHistoryError(wbl::DStr strKeptAs) override;
    // The message an error of the worker shows; empty for none.
    static QString FavouriteErrorText(int nError);

    void RequestTree();

    // Check boxes and lookups.
    void SetItemCheck(TreeItem* pItem, bool bChecked, bool bSpread);
    bool SetItemCheckById(const std::string& strId, bool bChecked);
    QList<TreeItem*> GetCheckedItems() const;
    QList<TreeItem*> GetDynChannelItems(TreeItem* pBelow) const;
    TreeItem* FindItemById(const std::string& strId) const;
    void SelectItemById(const std::string& strId);
    void ClearTree();
    // A tree its page fills itself, without a worker: a top item, then
    // channel nodes under it. The top item, or null when the kind is empty.
    TreeItem* MakeTempRoot(const QString& strText);
    TreeItem* AddTempChannel(const TreeItemType& kind, const std::string& strId, const std::string& strName,
                             int nStatus, int nDevType, int nUnitType, int nCameraType);
    const QString& TempName() const { return m_strTempName; }
    int TempValue() const { return m_nTempValue; }
    void SetTempNameAndValue(const QString& strName, int nValue)
    {
        m_strTempName = strName;
        m_nTempValue = nValue;
    }
    void CheckDepWithoutDev();
    static wbl::pugi::xml_node FindHiddenElement(const wbl::pugi::xml_node& start, const std::string& strId);
    void TakeHiddenDepartment(wbl::pugi::xml_node element);

    // Favourites requests to the worker.
    int ReloadFavourite();
    int ExportFavourite(const std::string& strPath);
    int ImportFavourite(const std::string& strPath);
    bool IsFavouriteModified() const { return m_bFavModified; }
    void SetFavouriteModified(bool bModified) { m_bFavModified = bModified; }

    // 0 names, 1 addresses.
    int SetShowIp(int nMode);
    void SetModuleType(int nModuleType) { m_nModuleType = nModuleType; }
    void SetTreeCtrlFilter(ITreeCtrlFilter* pFilter) { m_pTreeCtrlFilter = pFilter; }

    // Node filters: pure tests of the filter members.
    static bool HasChannelRight(const wbl::pugi::xml_node& channel, int nMask);
    static bool EncoderRightShown(const wbl::pugi::xml_node& channel, int nModuleType);
    bool IsChannelNodeShown(const wbl::pugi::xml_node& element, int nModuleType) const;
    // The same tests from a channel's values already read.
    static bool HasRight(int nUnitType, int nCameraType, uint32_t nRight, int nMask);
    static bool EncoderRightShown(int nUnitType, int nCameraType, uint32_t nRight, int nModuleType);
    bool IsChannelShown(const TreeItemType& set, int nUnitType, int nCameraType, uint32_t nRight,
                        int nModuleType) const;
    bool IsDeviceNodeShown(const wbl::pugi::xml_node& element, int nModuleType) const;
    bool IsDeviceKindShown(const TreeItemType& set) const;
    bool IsChannelKindShown(const TreeItemType& set) const;
    static bool IsIpcShownAsChannel(const TreeItemType& devSet, const TreeItemType& shown, bool bFlag);
    bool IsDeviceFlattened(const TreeItemType& devSet) const;
    bool IsFlattenedChannel(const TreeItem* pItem) const;

    // Icons: one table for the process, built by the first initialised tree.
    static void BuildIconTable();
    // The next BuildIconTable reads the pictures again (the working folder changed).
    static void ForgetIconTableForTest();
    const QIcon* GetIcon(const TreeItemType& set, int nStatus) const;
    // The key and state index GetIcon looks up.
    static void IconKey(const TreeItemType& set, int nStatus, int nInitOption, TreeItemType& key,
                        int& nIndex);

    // For the window and tests.
    int GetTreeType() const { return m_nTreeType; }
    bool IsShowEmptyDep() const { return m_bShowEmptyDep; }
    bool IsDeviceLevel() const { return m_bDeviceLevel; }
    int GetNextFolderId() const { return m_nNextFolderId; }
    const std::map<TreeItem*, DepCount>& DepCounts() const { return m_mapDepCount; }
    std::string HiddenDepartments() const;
    wbl::pugi::xml_document& HiddenDocument() { return m_docHiddenDep; }
    size_t PendingCount();

    // Brings back a department hidden for holding no device, with its hidden
    // ancestors; the item made for it, or null.
    TreeItem* ReadDepXMLToTree(const std::string& strId);

    // 0 the server's order, 1 descending, 2 ascending (names, or addresses
    // when the tree shows them).
    void SetSortOrder(int nOrder);
    int GetSortOrder() const { return m_nSortOrder; }
    // The tooltip of a device or channel: its address, and its maker in the
    // Chinese interface.
    QString GetItemTipText(const TreeItem* pItem) const;
    static QString ProviderName(const std::string& strProvider);
    void SetLanguage(int nLanguage) { m_nLanguage = nLanguage; }

signals:
    void sgnDevTreeCtrlMsg();
    void sgnReCreateTree(bool bReCreate);
    void sgnItemDbClicked(TreeItem* pItem);
    void sgnItemRClicked(TreeItem* pItem);
    void sgnItemClicked(TreeItem* pItem);
    void sgnItemDrag(TreeItem* pItem, int nX, int nY);
    void sgnItemCheck(TreeItem* pItem, bool bChecked);
    void sgnTreeDataChanged();
    void sgnTreeDevStatusChanged();
    void sgnWndRClicked();

public slots:
    void OnDevTreeCtrlMsg();
    void OnItemClicked(TreeItem* pItem, int nColumn);
    void OnItemDoubleClicked(TreeItem* pItem, int nColumn);
    void OnItemPressed(TreeItem* pItem, int nColumn);

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void ForgetItem(TreeItem* pItem) override;
    // Drops the subtree from the maps; gone sums the devices and channels
    // that the departments above it counted (bCounted: pItem is one they reach).
    void ForgetSubtree(TreeItem* pItem, bool bCounted, DepCount& gone);

private:
    void Queue(int nKind, int nValue, std::string strText1, std::string strText2 = std::string(),
               int nFlag = 0);
    void ApplyShowDepWithoutDev(bool bShow);
    void SetChildrenCheck(TreeItem* pItem, bool bChecked);
    void UpdateParentCheck(TreeItem* pItem);
    void MarkChecked(TreeItem* pItem, bool bChecked);
    void Relabel(TreeItem* pDep);
    void CountUp(TreeItem* pParent, int nStatus);
    // Removes an item of a tree being built, which the model does not show yet.
    void Discard(TreeItem* pItem);
    TreeItem* NewItem(TreeItem* pParent, TreeItem* pAnchor, const std::string& strId, const QString& strText);
    void HideDepartment(TreeItem* pDep);
    void CopyHidden(TreeItem* pDep, wbl::pugi::xml_node parent);

    // Tree building.
    TreeItem* ReadNodeToTree(const wbl::pugi::xml_node& element, TreeItem* pParent, TreeItem* pAnchor);
    TreeItem* ReadNode(const wbl::pugi::xml_node& element, TreeItem* pParent, TreeItem* pAnchor);
    // Marks the elements below that match the text and those above a match;
    // true when anything matched.
    bool MarkSearch(const wbl::pugi::xml_node& element, const QString& strText);
    static bool NodeMatches(const wbl::pugi::xml_node& element, const QString& strText);
    TreeItem* ReadFavouriteNode(const wbl::pugi::xml_node& element, TreeItem* pParent, TreeItem* pAnchor);
    TreeItem* ReadHistoryNode(const wbl::pugi::xml_node& element, TreeItem* pParent, TreeItem* pAnchor);
    TreeItem* ReadChannelEntry(const wbl::pugi::xml_node& element, TreeItem* pParent, TreeItem* pAnchor);
    void HandleReCreateTree(const TreeCtrlMsg& msg);
    void HandleGetGroupInfo(const TreeCtrlMsg& msg);
    void HandleFavouriteXml(const TreeCtrlMsg& msg);
    void HandleHistoryXml(const TreeCtrlMsg& msg);
    // Status notices: level 0 devices with their channels, level 1 one channel.
    void HandleStatusNotify(const TreeCtrlMsg& msg);
    // True when bit 0 of the status changed.
    bool UpdateStatus(TreeItem* pItem, const wbl::pugi::xml_node& element);
    void CountOnline(TreeItem* pItem);
    // Clears the tree, builds a new one from the document and shows it at once.
    // With a search text, only what the search would keep is read: the
    // matches, what is below them and the way to them.
    void BuildOrganisation(const std::string& strText, const QString& strSearch = QString());
    // The same from a document already read; null builds an empty tree.
    void BuildOrganisation(const CTreeXmlDocument* pDoc, const QString& strSearch = QString());
    void BuildList(const std::string& strText, bool bFavourite, const char* pszRootId);
    void ShowBuiltTree(TreeItem* pTop);
    bool UsesSecondDoc() const;

    CTreeMsgTransfer* m_pTreeMsgTransfer = nullptr;
    QString m_strTempName;
    int m_nTempValue = 0;
    TreeItemType m_typeFilter;
    bool m_bCheckable = false;
    bool m_bShowCount = false;
    int m_nTreeType = 0;
    int m_nInitOption = 0;
    bool m_bShowIp = false;
    int m_nSortOrder = 0;
    bool m_bDeviceLevel = true;
    bool m_bShowEmptyDep = false;
    bool m_bSecondDoc = true;
    // Read by the worker's thread too; set before the control registers.
    std::atomic<bool> m_bHonourSecondDoc{false};
    std::atomic<bool> m_bWantsAllStatus{false};
    int m_nNextFolderId = 0;
    bool m_bFavModified = false;
    QString m_strHistoryRoot;
    int m_nHistoryMax = 20;
    std::mutex m_mutexMsg;
    std::deque<TreeCtrlMsg> m_lstPendingMsg;  // under m_mutexMsg
    std::multimap<std::string, TreeItem*> m_mapIdItems;
    // The device whose channels are being read; it passed its own filter.
    wbl::pugi::xml_node m_shownDevice;
    std::map<TreeItem*, DepCount> m_mapDepCount;
    wbl::pugi::xml_document m_docHiddenDep;
    int m_nCheckMode = 0;
    std::map<TreeItem*, std::string> m_mapCheckedItems;
    int m_nMouseButton = 0;
    int m_nModuleType = 0;
    ITreeCtrlFilter* m_pTreeCtrlFilter = nullptr;
    bool m_bRootRClicked = false;
    int m_nLanguage = 1;
    // The top item of a tree being built, not yet in the model.
    TreeItem* m_pBuildTop = nullptr;
    // While a whole organisation is read: departments are labelled once at its end.
    bool m_bLabelLater = false;
    // The search the next rebuild is for, and the marks of the one being read.
    QString m_strSearchBuild;
    bool m_bSearchBuild = false;
    bool m_bInMatch = false;
    std::unordered_set<const void*> m_searchMatched;
    std::unordered_set<const void*> m_searchHolding;

public:
    // Set by the tree window while a search result is shown.
    // Only an organisation tree shows a search result.
    void SetShowSearchResult(bool bShow);
    // The tree asked for next is for a search of the text: it is read only
    // as far as the search keeps it (an organisation tree's next rebuild).
    void SetSearchBuild(const QString& strText) { m_strSearchBuild = strText; }
    bool IsShowSearchResult() const { return m_bShowSearchResult; }
    // Both change what a tree holds: items kept for a search go.
    void SetDeviceLevel(bool bDeviceLevel)
    {
        m_bDeviceLevel = bDeviceLevel;
        DropSearchRest();
    }
    void SetShowEmptyDep(bool bShow)
    {
        m_bShowEmptyDep = bShow;
        DropSearchRest();
    }
    bool IsShowIp() const { return m_bShowIp; }
    // The second document counts only where the control honours it.
    bool IsSecondDoc() const { return UsesSecondDoc(); }
    bool IsHonourSecondDoc() const { return m_bHonourSecondDoc; }
    // The page's option flag after initialisation; read by the worker's next documents.
    void SetHonourSecondDoc(bool bHonour) { m_bHonourSecondDoc = bHonour; }
    void SetHistoryRootText(const QString& strText) { m_strHistoryRoot = strText; }
    void SetHistoryMax(int nMax) { m_nHistoryMax = nMax; }
    int GetHistoryMax() const { return m_nHistoryMax; }

    // A search in place from the whole organisation keeps what it takes out
    // (an organisation tree without check boxes), so the next search puts it
    // back and matches the whole tree again without asking the worker. What
    // was kept before is freed. Status notices reach the kept items; any other
    // change of the tree frees them, and the next search asks the worker.
    void KeepSearchRest();
    // After the search: the maps and counts of what it left on show.
    void EndTakeOut();
    // The whole organisation again, as the notices left it; false when
    // nothing is kept.
    bool PutBackSearchRest();
    bool HasSearchRest() const { return m_bKeepRest; }
    void TakeOutItems(TreeItem* pParent, int nFirst, int nLast) override;

private:
    struct KeptRun {
        TreeItem* pParent = nullptr;
        int nRow = 0;
        QList<TreeItem*> items;
    };
    void DropSearchRest();
    // The items of the subtree into the id map when bMap; each department's
    // count set and labelled; what the subtree counts for the departments above.
    DepCount Recount(TreeItem* pItem, bool bMap);
    void RecountTree(bool bMap);
    // The status of the kept items of the element's id.
    void UpdateKeptStatus(const wbl::pugi::xml_node& element);
    bool m_bShowSearchResult = false;
    bool m_bKeepRest = false;
    // In the order they were taken out.
    std::vector<KeptRun> m_keptRuns;
    // The id map of the whole tree while a search result shows what is left of it.
    std::multimap<std::string, TreeItem*> m_wholeIdItems;
    bool m_bWholeAside = false;

    // Favourites and history editing.
public:
    static constexpr int kMaxFolderLevels = 10;
    static constexpr int kMaxFavouriteName = 50;
    // 0 added; -1 not a favourites tree or no current item; -2 refused (told).
    int AddToFavourite(const FavouriteEntry& entry);
    void DeleteFavouriteItem(TreeItem* pItem);
    // 0 the worker took the document; -1 no tree or no worker; else the worker's refusal (told).
    int SaveFavourite();
    int AddToHistory(const HistoryEntry& entry);
    // The channels just opened, appended to a history tree in one insertion
    // (at most its limit, the oldest going first) and saved; -1 for another
    // tree, no root or no items.
    int UpdateHistory(const QList<const TreeItem*>& items);
    bool IsHistoryFull(int nCount) const;
    void ClearHistory();
    int SaveHistory();
    // 0 written; else the exporter's Open code.
    int ExportFavouriteToExcel(const std::string& strPath);
    std::string FavouriteDocument() const;
    std::string HistoryDocument() const;
    // Empty when the name may be a favourites name, else the message that refuses it.
    static QString CheckFavouriteName(const QString& strName);
    // Items above the item up to and including the invisible root.
    static int AncestorCount(const TreeItem* pItem);
    // Folder levels of the subtree: the item itself and each level reached through folders.
    static int FolderLevels(const TreeItem* pItem);
    // Refuses the drop of the dragged item onto the target with a message; true when it was done.
    bool DropOnto(TreeItem* pDragged, TreeItem* pTarget, const QPoint& pos);
    // Every message of the editing goes through here; the message box by default.
    void Notice(const QString& strText);

public slots:
    void OnItemChanged(TreeItem* pItem, int nColumn);

protected:
    void dragEnterEvent(QDragEnterEvent* pEvent) override;
    void dragMoveEvent(QDragMoveEvent* pEvent) override;
    void dropEvent(QDropEvent* pEvent) override;

private:
    TreeItem* AppendEntry(TreeItem* pParent, const TreeItemType& type, const std::string& strName,
                          const std::string& strId, int nStatus);
    void CopySubtree(const TreeItem* pSource, TreeItem* pTarget);
    bool IsOwnDrag(const QDropEvent* pEvent) const;
    TreeItem* m_pDropItem = nullptr;

    // Device and department notices. True when the empty departments are
    // to be checked afterwards.
    bool HandleDeviceNotify(const TreeCtrlMsg& msg);
    bool HandleDepartmentNotify(const TreeCtrlMsg& msg);
    bool DeviceChanged(const TreeCtrlMsg& msg, const wbl::pugi::xml_node& dep,
                       const wbl::pugi::xml_node& dev);
    void RequeueAsAdded(TreeCtrlMsg msg);
    // Reads the elements under the parent at the row with one exact insertion notice.
    void ReadIncrement(const std::vector<wbl::pugi::xml_node>& elements, TreeItem* pParent, int nRow);
    TreeItem* FindOrBringBack(const std::string& strId);
    std::vector<TreeItem*> ItemsOf(const std::string& strId) const;
    void SetItemText(TreeItem* pItem, const QString& strText);
    void RemoveChildren(TreeItem* pItem);

    // Sorting: the tree written into a document in the chosen order.
    void WriteSorted(const TreeItem* pItem, wbl::pugi::xml_node parent);
    wbl::pugi::xml_node PlaceSorted(const TreeItem* pItem, wbl::pugi::xml_node parent, const char* pszTag);
    bool IsAddressSibling(const wbl::pugi::xml_node& element) const;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
};

}  // namespace GXM
