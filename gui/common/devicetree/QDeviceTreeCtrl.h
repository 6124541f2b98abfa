#pragma once

#include <QIcon>
#include <QList>
#include <QString>

#include <atomic>
#include <deque>
#include <map>
#include <mutex>
#include <string>

#include "gui/common/TreeItemType.h"
#include "gui/common/devicetree/ITreeMsgListener.h"
#include "gui/common/devicetree/QTreeCtrlEx.h"
#include "wbl/doc/pugi.h"

class QMouseEvent;

namespace GXM {

class CTreeMsgTransfer;
class TreeItem;

// A page's own say over which devices and channels its tree keeps.
class ITreeCtrlFilter {
public:
    virtual ~ITreeCtrlFilter() = default;
    // True keeps the node. bNoChild: the device item has no children.
    virtual bool IsNodeShown(const TreeItemType& devType, const TreeItemType& chnlType, int nDevType,
                             int nChnlType, bool bNoChild) = 0;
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
    void OnGetGroupInfo(wbl::DStr strXml, wbl::DStr strSecondXml, bool bHasSecond) override;
    void OnFavouriteXml(wbl::DStr strXml) override;
    void OnHistoryXml(wbl::DStr strXml) override;
    void OnDeviceNotify(int nChangeType, wbl::DStr strXml) override;
    void OnDepartmentNotify(int nChangeType, wbl::DStr strXml) override;
    void OnStatusNotify(int nLevel, wbl::DStr strXml) override;
    void OnSecondGroupFlag(bool bHasSecond) override;
    void OnAllStatusNotify(wbl::DStr strXml) override;
    void OnShowDepWithoutDev(bool bShow) override;

    void RequestTree();

    // Check boxes and lookups.
    void SetItemCheck(TreeItem* pItem, bool bChecked, bool bSpread);
    bool SetItemCheckById(const std::string& strId, bool bChecked);
    QList<TreeItem*> GetCheckedItems() const;
    QList<TreeItem*> GetDynChannelItems(TreeItem* pBelow) const;
    TreeItem* FindItemById(const std::string& strId) const;
    void SelectItemById(const std::string& strId);
    void ClearTree();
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
    bool IsDeviceNodeShown(const wbl::pugi::xml_node& element, int nModuleType) const;
    bool IsDeviceKindShown(const TreeItemType& set) const;
    bool IsChannelKindShown(const TreeItemType& set) const;
    static bool IsIpcShownAsChannel(const TreeItemType& devSet, const TreeItemType& shown, bool bFlag);
    bool IsDeviceFlattened(const TreeItemType& devSet) const;
    bool IsFlattenedChannel(const TreeItem* pItem) const;

    // Icons: one table for the process, built by the first initialised tree.
    static void BuildIconTable();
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

    // The display state the right-click menus read; the second document counts only where honoured.
    bool IsShowIp() const { return m_bShowIp; }
    int GetSortOrder() const { return m_nSortOrder; }
    bool IsSecondDoc() const { return UsesSecondDoc(); }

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
    void BuildOrganisation(const std::string& strText);
    void BuildList(const std::string& strText, bool bFavourite, const char* pszRootId);
    void ShowBuiltTree(TreeItem* pTop);
    bool UsesSecondDoc() const;

    CTreeMsgTransfer* m_pTreeMsgTransfer = nullptr;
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
};

}  // namespace GXM
