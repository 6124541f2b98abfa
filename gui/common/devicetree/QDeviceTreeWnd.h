#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <string>

#include "gui/common/TreeItemType.h"

namespace GXM {

class CTreeMsgTransfer;
class ITreeCtrlFilter;
struct FavouriteEntry;
struct HistoryEntry;
class QDeviceTreeCtrl;
class QFavouriteBtnWnd;
class QHistoryBtnWnd;
class QTreeSearch;
class TreeItem;

// The widget through which a page shows a device tree: the search box, the
// button bar of its kind and the tree control. It forwards the page's calls
// to the control, re-emits the control's item signals with itself as sender
// and runs the search and the favourites buttons.
class QDeviceTreeWnd : public QWidget {
    Q_OBJECT

public:
    QDeviceTreeWnd(QWidget* pParent, int nKind);
    ~QDeviceTreeWnd() override;

    int GetWndType() const { return m_nWndType; }
    QDeviceTreeCtrl* TreeCtrl() const { return m_pTreeCtrl; }
    QTreeSearch* TreeSearch() const { return m_pTreeSearch; }
    QFavouriteBtnWnd* FavouriteBar() const { return m_pFavBtnWnd; }
    QHistoryBtnWnd* HistoryBar() const { return m_pBtnWnd; }
    bool IsSearchPending() const { return m_bSearchPending; }

    void SetTreeMsgTransfer(CTreeMsgTransfer* pTransfer);
    int InitDeviceTreeCtrl(const TreeItemType& typeFilter, bool bCheckable, bool bShowCount, int nInitOption,
                           int nCheckMode, bool bHonourSecondDoc, const std::string& strFilter,
                           int nSecondOption);
    int UnInitDeviceTreeCtrl();
    void ClearTree();
    void RequestTree();
    QList<TreeItem*> GetCheckedItems() const;
    QList<TreeItem*> GetDynChannelItems(TreeItem* pBelow) const;
    bool IsFavouriteModified() const;
    int ReloadFavourite();
    int ExportFavourite(const std::string& strPath);
    int ExportFavouriteToExcel(const std::string& strPath);
    int AddToFavourite(const FavouriteEntry& entry);
    int AddToHistory(const HistoryEntry& entry);
    int UpdateHistory(const QList<const TreeItem*>& items);
    void SetSortOrder(int nOrder);
    int ImportFavourite(const std::string& strPath);
    int SetShowIp(int nMode);
    bool IsShowIp() const;
    TreeItem* FindItemById(const std::string& strId) const;
    bool SetItemCheckById(const std::string& strId, bool bChecked);
    bool IsFlattenedChannel(const TreeItem* pItem) const;
    void SetItemChecked(TreeItem* pItem, bool bChecked, bool bSpread);
    void LocateItem(const std::string& strId);
    TreeItem* GetCurrentItem() const;
    TreeItem* GetRootItem() const;
    // The temporary form: a top item and channel nodes the page adds itself.
    TreeItem* MakeTempRoot(const QString& strText);
    TreeItem* AddTempChannel(const TreeItemType& kind, const std::string& strId, const std::string& strName,
                             int nStatus, int nDevType, int nUnitType, int nCameraType);
    void SetCurrentItem(TreeItem* pItem);
    void EditItem(TreeItem* pItem);
    void SetFilterMode(int nModuleType);
    void SetTreeCtrlFilter(ITreeCtrlFilter* pFilter);
    bool IsDeviceLevel() const;
    // Organisation trees only; a tree of the second document stays at device level.
    void RefreshTree(bool bDeviceLevel);
    void ShowEmptyDepartment(bool bShow);
    bool IsDeviceTypeShown(int nDevType) const;
    bool HasEncoderUnit(const std::string& strDeviceId) const;
    bool IsSecondDoc() const;
    bool IsOptionFlagSet() const;
    int GetSortOrder() const;
    void SetHistoryRootText(const QString& strText);
    void SetHistoryMax(int nMax);
    void ClearSearchText();
    // 0 for no item or one gone meanwhile, 2 when the user kept an item with
    // children, else the removal's result.
    int DeleteItem(TreeItem* pItem);

    // Favourites editing and history: the window's buttons end here, in the
    // control's editing (virtual, so a page or a test can watch them).
    virtual int AddFavouriteFolder();
    virtual int RemoveFavouriteItem(TreeItem* pItem);
    virtual int SaveFavourite();
    virtual int ClearHistory();

signals:
    void sgnItemDbClicked(TreeItem* pItem, QWidget* pWnd);
    void sgnItemClicked(TreeItem* pItem, QWidget* pWnd);
    void sgnItemRClicked(TreeItem* pItem, QWidget* pWnd);
    void sgnItemDrag(TreeItem* pItem, int nX, int nY, QWidget* pWnd);
    void sgnBtnClicked(int nButton, TreeItem* pItem, QWidget* pWnd);
    void sgnReCreateTree(bool bReCreate, QWidget* pWnd);
    void sgnItemCheck(TreeItem* pItem, bool bChecked, QWidget* pWnd);
    void sgnTreeDataChanged();
    void sgnTreeDevStatusChanged();
    void sgnTreeWndRClicked();

public slots:
    void OnSearchBtnClicked(const QString& strText);
    void OnItemDbClicked(TreeItem* pItem) { emit sgnItemDbClicked(pItem, this); }
    void OnItemClicked(TreeItem* pItem) { emit sgnItemClicked(pItem, this); }
    void OnItemRClicked(TreeItem* pItem) { emit sgnItemRClicked(pItem, this); }
    // A drop target reports the payload of a tree item dropped on it. The
    // numbers are only compared: nothing is touched unless the window is this
    // one and its control still holds the item.
    void OnAcceptDropEvent(quintptr nWnd, quintptr nItem);
    // The same as a grid's drop signal carries them, so it can be connected straight.
    void OnAcceptDropEvent(void* pWnd, void* pItem)
    {
        OnAcceptDropEvent(reinterpret_cast<quintptr>(pWnd), reinterpret_cast<quintptr>(pItem));
    }
    // The same from the payload's bytes; anything that does not parse is dropped.
    void OnAcceptDropPayload(const QByteArray& payload);
    void OnBtnClicked(int nButton);
    void OnClearHisClicked() { ClearHistory(); }
    void OnReCreateTree(bool bReCreate);
    void OnItemCheck(TreeItem* pItem, bool bChecked) { emit sgnItemCheck(pItem, bChecked, this); }

private:
    // Asks before an item with children goes: 1 to go on, 2 when the user
    // keeps it, 0 when the item is gone by the time the answer comes.
    int ConfirmDelete(TreeItem* pItem);
    // The tree on show is the whole organisation, as the worker would send it.
    bool IsWholeOrganisationShown() const;
    // A search result of the organisation with what its search took out still kept.
    bool IsSearchResultWithRest() const;

    int m_nWndType = 0;
    QDeviceTreeCtrl* m_pTreeCtrl = nullptr;
    QTreeSearch* m_pTreeSearch = nullptr;
    QFavouriteBtnWnd* m_pFavBtnWnd = nullptr;
    QHistoryBtnWnd* m_pBtnWnd = nullptr;
    bool m_bSearchPending = false;
    QString m_strSearchText;
};

class QDeviceTreeWndOrg : public QDeviceTreeWnd {
    Q_OBJECT
public:
    explicit QDeviceTreeWndOrg(QWidget* pParent = nullptr);
};

class QDeviceTreeWndFav : public QDeviceTreeWnd {
    Q_OBJECT
public:
    explicit QDeviceTreeWndFav(QWidget* pParent = nullptr);
};

class QDeviceTreeWndHistory : public QDeviceTreeWnd {
    Q_OBJECT
public:
    explicit QDeviceTreeWndHistory(QWidget* pParent = nullptr);
};

}  // namespace GXM
