#pragma once

#include <QList>
#include <QPointer>
#include <QString>

#include <string>

#include "gui/common/devicetree/QDevTreeRClickAction.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/QFavouriteAddWnd.h"

namespace GXM {

namespace DeviceTree {

// The operations the right-click action runs, on a page's tree window. A
// favourites window's adapter also owns the add-to-favourites dialog; the ids
// it is handed are looked up in the windows named by SetLookup.
class QDevTreeWndActions : public IDevTreeActionWnd {
public:
    explicit QDevTreeWndActions(QDeviceTreeWnd* pWnd = nullptr) : m_pWnd(pWnd) {}
    ~QDevTreeWndActions() override;

    QDeviceTreeWnd* Wnd() const { return m_pWnd; }
    void SetLookup(const QList<QDeviceTreeWnd*>& windows);

    QDeviceTreeCtrl* GetTreeCtrl() const override;
    void SetShowIp(bool bShowIp) override;
    void SetSortOrder(int nOrder) override;
    void RefreshTree(bool bDevicesShown) override;
    void AddToFavourite(const TreeItemType& type, const QString& strName, const std::string& strId,
                        int nStatus) override;
    void DeleteCurrentItem() override;
    void EditItem(TreeItem* pItem) override;
    void AddItemsToFavourite(const QList<std::string>& ids) override;
    // Asks for the file in the user's documents, then exports or imports; a
    // failure is told. The import's own refusals come from the worker.
    void FavouriteFile(int nEntry) override;
    const QWidget* GetWnd() const override { return m_pWnd.data(); }

    // Opens the add dialog over this favourites window with the items; -1
    // without the window or while the dialog is open (it keeps its list).
    int OpenAddDialog(const QList<TreeItem*>& items);
    QFavouriteAddWnd* AddDialog() const { return m_pAddWnd; }

private:
    QPointer<QDeviceTreeWnd> m_pWnd;
    QList<QPointer<QDeviceTreeWnd>> m_lookup;
    // A child of the window: it goes with it.
    QPointer<QFavouriteAddWnd> m_pAddWnd;
};

}  // namespace DeviceTree
}  // namespace GXM
