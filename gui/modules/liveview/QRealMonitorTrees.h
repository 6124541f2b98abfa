#pragma once

#include <QStringList>
#include <QWidget>

#include <string>

#include "gui/common/devicetree/CTreeMsgTransfer.h"

class QRadioButton;
class QStackedWidget;

namespace RWSdk {
class IRWSDKEntity;
}

namespace GXM {

class QDeviceTreeWnd;
class QDeviceTreeWndFav;
class QDeviceTreeWndHistory;
class QDeviceTreeWndOrg;
class TreeItem;

// The live view's tree panel: the organisation, favourites and history trees
// behind three tabs, fed by a tree worker of its own over the entity. A
// double-click asks the page to open the channels at or below the item; the
// page tells which it opened, and those go into the history tree.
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

    CTreeMsgTransfer& Worker() { return m_worker; }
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

private slots:
    void OnItemDbClicked(TreeItem* pItem, QWidget* pWnd);

private:
    CTreeMsgTransfer m_worker;
    QRadioButton* m_pRadios[3] = {};
    QStackedWidget* m_pStack = nullptr;
    QDeviceTreeWndOrg* m_pOrg = nullptr;
    QDeviceTreeWndFav* m_pFav = nullptr;
    QDeviceTreeWndHistory* m_pHistory = nullptr;
    RWSdk::IRWSDKEntity* m_pEntity = nullptr;
    int m_nPage = kOrgPage;
};

}  // namespace GXM
