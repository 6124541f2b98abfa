#pragma once

#include <QStringList>
#include <QWidget>

#include <string>

#include "gui/common/devicetree/CTreeMsgTransfer.h"
#include "gui/common/devicetree/QDevTreeWndActions.h"

class QRadioButton;
class QStackedWidget;

namespace RWSdk {
class IRWSDKEntity;
}

namespace GXM {

class ITreeCtrlFilter;
class QDeviceTreeWnd;
class QDeviceTreeWndFav;
class QDeviceTreeWndHistory;
class QDeviceTreeWndOrg;
class TreeItem;

// The live view's tree panel: the organisation, favourites and history trees
// behind three tabs, fed by the shell's tree worker (or, made alone, by one
// of its own over the entity). A
// double-click asks the page to open the channels at or below the item; the
// page tells which it opened, and those go into the history tree. A right
// click brings the trees' menu, whose signals the page handles.
class QRealMonitorTrees : public QWidget {
    Q_OBJECT

public:
    enum Page { kOrgPage = 0, kFavPage = 1, kHistoryPage = 2 };

    explicit QRealMonitorTrees(QWidget* pParent = nullptr);
    ~QRealMonitorTrees() override;

    // Registers the worker with the entity, starts the three trees (the
    // history kept in strHistoryPath) and asks the platform for the
    // organisation and the favourites, whose answers build them.
    int Init(RWSdk::IRWSDKEntity* pEntity, const std::string& strHistoryPath);
    void UnInit();
    // The worker the trees listen to (the shell's), before Init.
    void SetTreeMsgTransfer(CTreeMsgTransfer* pWorker) { m_pGivenWorker = pWorker; }

    // The organisation tree honours the platform's second document (the
    // page's option flag); kept across Init.
    void SetOptionFlag(bool bOn);
    bool IsOptionFlagSet() const { return m_bOptionFlag; }
    // Narrows the organisation tree to the devices the filter keeps and builds
    // it again; null shows every device. Not owned.
    void SetDeviceFilter(ITreeCtrlFilter* pFilter);
    // The organisation tree is built again: from the platform's answer to a new
    // request with a worker of its own, from the shell's worker's organisation otherwise.
    int ReloadOrganisation();
    // Empties the trees while the server is away; favourites not saved yet stay.
    void ClearTrees();
    // Fills them again once it is back, the unsaved favourites kept.
    void ReloadTrees();

    DeviceTree::QDevTreeRClickAction* Action() const { return m_pAction; }
    DeviceTree::QDevTreeWndActions& FavActions() { return m_favActions; }
    // The action of the tree window, null for none of this panel's.
    DeviceTree::QDevTreeWndActions* ActionsOf(QWidget* pWnd);

    CTreeMsgTransfer& Worker() { return *m_pWorker; }
    QDeviceTreeWndOrg* OrgTree() const { return m_pOrg; }
    QDeviceTreeWndFav* FavTree() const { return m_pFav; }
    QDeviceTreeWndHistory* HistoryTree() const { return m_pHistory; }
    QDeviceTreeWnd* TreeOfPage(int nPage) const;
    int CurrentPage() const { return m_nPage; }
    void ShowPage(int nPage);

    // The channel ids at or below the item, in tree order.
    static QStringList ChannelsOf(const TreeItem* pItem);
    // The channels at or below a tree item a grid cell was dropped on, named
    // by the drag's window and item numbers: empty unless the window is one
    // of this panel's trees and its control still holds the item.
    QStringList ChannelsOfDrop(quintptr nWnd, quintptr nItem) const;
    // Appends the opened channels, found in the organisation, to the history;
    // ids the organisation does not hold are skipped. 0 when any went in.
    int RecordOpened(const QStringList& channelIds);

signals:
    void sgnOpenChannels(QStringList channelIds, QWidget* pFrom);

public slots:
    // A right click on an item of one of the trees: a channel of the organisation
    // or history becomes the one the menu adds to the favourites, then the menu runs.
    void OnItemRClicked(TreeItem* pItem, QWidget* pWnd);

private slots:
    void OnItemDbClicked(TreeItem* pItem, QWidget* pWnd);

private:
    CTreeMsgTransfer m_worker;
    CTreeMsgTransfer* m_pGivenWorker = nullptr;
    CTreeMsgTransfer* m_pWorker = &m_worker;
    QRadioButton* m_pRadios[3] = {};
    QStackedWidget* m_pStack = nullptr;
    QDeviceTreeWndOrg* m_pOrg = nullptr;
    QDeviceTreeWndFav* m_pFav = nullptr;
    QDeviceTreeWndHistory* m_pHistory = nullptr;
    RWSdk::IRWSDKEntity* m_pEntity = nullptr;
    int m_nPage = kOrgPage;
    bool m_bOptionFlag = false;
    DeviceTree::QDevTreeWndActions m_orgActions;
    DeviceTree::QDevTreeWndActions m_favActions;
    DeviceTree::QDevTreeWndActions m_hisActions;
    DeviceTree::QDevTreeRClickAction* m_pAction = nullptr;
};

}  // namespace GXM
