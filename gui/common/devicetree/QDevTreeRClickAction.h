#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <string>

#include "gui/common/QCommonCtrl/QWndRClickAction.h"
#include "gui/common/TreeItemType.h"

class QAction;
class QWidget;

namespace GXM {

class IDeviceInfoComponent;
class QDeviceTreeCtrl;
class TreeItem;

namespace DeviceTree {

class QDevTreeMenu;

// What the right-click action needs of a tree window: its control (for the
// display state and the id lookups) and the operations the menu entries run.
class IDevTreeActionWnd {
public:
    virtual ~IDevTreeActionWnd() = default;
    virtual QDeviceTreeCtrl* GetTreeCtrl() const = 0;
    virtual void SetShowIp(bool bShowIp) = 0;
    virtual void SetSortOrder(int nOrder) = 0;
    virtual void RefreshTree(bool bDevicesShown) = 0;
    virtual void AddToFavourite(const TreeItemType& type, const QString& strName, const std::string& strId,
                                int nStatus) = 0;
    // The window's current item.
    virtual void DeleteCurrentItem() = 0;
    virtual void EditItem(TreeItem* pItem) = 0;
    // The items the add-to-favourites dialog gets, by id.
    virtual void AddItemsToFavourite(const QList<std::string>& ids) = 0;
    // The favourites to or from a file: MenuId::kExport, kImport or kExportExcel.
    virtual void FavouriteFile(int /*nEntry*/) {}
    // The tree window these operations run on, for a right click that names it.
    virtual const QWidget* GetWnd() const { return nullptr; }
};

// The two flags of the live-view grid the action is bound to.
class IDevTreeGridState {
public:
    virtual ~IDevTreeGridState() = default;
    virtual bool IsStreamLocked() const = 0;
    virtual bool IsMainStreamOnly() const = 0;
};

// Turns a right click on an item of the organisation, favourites or history
// tree into a popup menu, and the chosen entry into a tree operation or a
// signal. Items are named by id across the menu's own event loop: a status
// notice or a rebuild may free the clicked item while the menu is open.
class QDevTreeRClickAction : public QWndRClickAction {
    Q_OBJECT
public:
    explicit QDevTreeRClickAction(QObject* pParent = nullptr, QDevTreeMenu* pMenu = nullptr);
    ~QDevTreeRClickAction() override;

    void SetContext(uintptr_t nDeviceInfo) override
    {
        SetDeviceInfo(reinterpret_cast<IDeviceInfoComponent*>(nDeviceInfo));
    }
    void SetDeviceInfo(IDeviceInfoComponent* pDeviceInfo);
    void SetActionContext(IDevTreeActionWnd* pOrg, IDevTreeActionWnd* pFav, IDevTreeActionWnd* pHistory);
    // Kept only while none is bound.
    int SetRealMonitorWnd(const IDevTreeGridState* pGrid);
    void SetSelectedItems(const QList<std::string>& ids) { m_lstSelIds = ids; }
    // The same from the items; they are kept by id, as the menu's loop may free them.
    void SetSelectedItems(const QList<TreeItem*>& items);
    void SetShowDisplayMenu(bool bShow) { m_bShowDisplayMenu = bShow; }
    void SetAlarmOutMode(bool bOn) { m_bAlarmOutMode = bOn; }
    // A page that handles the information and maintenance signals offers them:
    // channel menus get the channel's information, online devices their commands
    // and alarm outputs. Off by default.
    void SetDeviceCommands(bool bOn) { m_bDeviceCommands = bOn; }
    // The favourites root's menu offers export, import and the spreadsheet export. Off by default.
    void SetFavouriteFiles(bool bOn) { m_bFavouriteFiles = bOn; }
    // Asked at each device menu: whether the configuration tool can be run.
    void SetConfigToolCheck(std::function<bool()> check) { m_configTool = std::move(check); }

    QDevTreeMenu* GetMenu() const { return m_pMenu; }
    QString GetChnlId() const { return m_strChnlId; }
    QString GetDevId() const { return m_strDevId; }
    QString GetDevSn() const { return m_strDevSn; }
    std::string GetCurItemId() const { return m_strCurId; }

    // Fills the menu for the item clicked in the window; false when no menu is to be shown.
    bool BuildMenu(TreeItem* pItem, IDevTreeActionWnd* pWnd);
    // Runs the chosen entry (null: the menu was dismissed).
    void Dispatch(const QAction* pChosen);

signals:
    void sgnExchangMainStream(QString strChnlId);
    void sgnExchangAssistStream(QString strChnlId);
    void sgnExchangThirdStream(QString strChnlId);
    void sgnShowSysConfig(QString strDevId);
    void sgnShowChnlInfo(QString strChnlId);
    void sgnDeviceReboot(QString strDevId, QString strDevSn);
    void sgnOpenManualKinescope(QString strDevId, QString strDevSn);
    void sgnCloseManualKinescope(QString strDevId, QString strDevSn);
    void sgnOpenDeviceContral(QString strDevId, QString strDevSn);
    void sgnCloseDeviceContral(QString strDevId, QString strDevSn);
    void sgnDeviceAlarmReset(QString strDevId, QString strDevSn);
    void sgnDeviceInfoQuery(QString strDevId, QString strDevSn);
    void sgnDeviceStatusQuery(QString strDevId, QString strDevSn);
    void sgnDeviceZeroEncode(QString strDevId);
    void sgnDirSearch(QString strDevId);
    void sgnChannelRepare(QString strChnlId);
    void sgnShowDevIvsCfgDlg(QString strDevId);
    void sgnShowChnlIvsCfgDlg(QString strChnlId);
    void sgnSetDecoderDeviceReboot(QString strDevId);
    void sgnDecoderDeviceInfoQuery(QString strDevId);
    void sgnDecoderDeviceStatusQuery(QString strDevId);
    void sgnDoAlarmLinkAction(QString strChnlId, bool bOpen);
    void sgnAlarmLinkActionMore(QString strDevId);

public slots:
    int DoAction(int, int, int) override { return 0; }
    // The item's menu at the cursor; windows connect their item right clicks here.
    void OnDevTreeItemRc(TreeItem* pItem, IDevTreeActionWnd* pWnd);
    // The same from a window's item right click: the window is one of the three
    // of SetActionContext, or nothing is shown.
    void OnDevTreeItemRc(TreeItem* pItem, QWidget* pWnd);

protected:
    // Runs the menu; a test picks the entry here.
    virtual QAction* RunMenu();

private:
    // The page's own entries after a builder's, when it asked for them.
    void AddPageCommands(const TreeItem* pItem);

    QDevTreeMenu* m_pMenu = nullptr;
    IDevTreeActionWnd* m_pOrgTreeWnd = nullptr;
    IDevTreeActionWnd* m_pFavTreeWnd = nullptr;
    IDevTreeActionWnd* m_pHisTreeWnd = nullptr;
    // The window and item of the last right click, the item by id.
    IDevTreeActionWnd* m_pCurWnd = nullptr;
    std::string m_strCurId;
    const IDevTreeGridState* m_pRealMonitorWnd = nullptr;
    QList<std::string> m_lstSelIds;
    QString m_strChnlId;
    QString m_strDevId;
    QString m_strDevSn;
    bool m_bShowDisplayMenu = true;
    bool m_bAlarmOutMode = false;
    bool m_bDeviceCommands = false;
    bool m_bFavouriteFiles = false;
    std::function<bool()> m_configTool;
};

// The record-lock tree's one-entry menu.
class QTreeWndRClickAction : public QWndRClickAction {
    Q_OBJECT
public:
    explicit QTreeWndRClickAction(QObject* pParent = nullptr, QDevTreeMenu* pMenu = nullptr);
    ~QTreeWndRClickAction() override;
    QDevTreeMenu* GetMenu() const { return m_pMenu; }

signals:
    void sgnOperChnlAlarmOut(bool bOpen);
    void sgnForceUnlockRec();

public slots:
    int DoAction(int, int, int) override { return 0; }
    void OnLockTreeWndRC();

protected:
    virtual QAction* RunMenu();

private:
    QDevTreeMenu* m_pMenu = nullptr;
};

}  // namespace DeviceTree

using DeviceTree::QDevTreeRClickAction;
using DeviceTree::QTreeWndRClickAction;

}  // namespace GXM
