/*
 * Forwards the menu's operations to one tree window held through a QPointer: once the window is
 * gone, or when none was given, they do nothing or return null or -1. Items cross the menu's event
 * loop as ids and are turned back into items through the windows named by SetLookup, just before
 * the add dialog copies them. The favourites' file operations open a file dialog first and then
 * test the window again, because that dialog runs an event loop too.
 */
#include "gui/common/devicetree/QDevTreeWndActions.h"

#include "gui/common/IPageServices.h"
#include "gui/common/QCommon.h"
#include "gui/common/devicetree/QDevTreeMenu.h"
#include "gui/common/devicetree/QDeviceTreeCtrl.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/QFavouriteAddWnd.h"
#include "gui/common/devicetree/TreeItem.h"

namespace GXM {
namespace DeviceTree {

QDevTreeWndActions::~QDevTreeWndActions() = default;

void QDevTreeWndActions::SetLookup(const QList<QDeviceTreeWnd*>& windows)
{
    // The new list replaces the earlier one. Its entries are guarded pointers, so a window
    // destroyed later reads as null in AddItemsToFavourite and is passed over.
    m_lookup.clear();
    for (QDeviceTreeWnd* pWnd : windows)
        m_lookup.append(pWnd);
}

QDeviceTreeCtrl* QDevTreeWndActions::GetTreeCtrl() const
{
    return m_pWnd ? m_pWnd->TreeCtrl() : nullptr;
}

void QDevTreeWndActions::SetShowIp(bool bShowIp)
{
    if (m_pWnd)
        m_pWnd->SetShowIp(bShowIp ? 1 : 0);
}

void QDevTreeWndActions::SetSortOrder(int nOrder)
{
    if (m_pWnd)
        m_pWnd->SetSortOrder(nOrder);
}

void QDevTreeWndActions::RefreshTree(bool bDevicesShown)
{
    if (m_pWnd)
        m_pWnd->RefreshTree(bDevicesShown);
}

void QDevTreeWndActions::AddToFavourite(const TreeItemType& type, const QString& strName,
                                        const std::string& strId, int nStatus)
{
    if (!m_pWnd)
        return;
    // The entry is filled from values and not from an item, so the clicked item may be gone by
    // now.
    FavouriteEntry entry;
    entry.type = type;
    entry.strName = strName.toStdString();
    entry.strId = strId;
    entry.nStatus = nStatus;
    m_pWnd->AddToFavourite(entry);
}

void QDevTreeWndActions::DeleteCurrentItem()
{
    if (m_pWnd)
        m_pWnd->DeleteItem(m_pWnd->GetCurrentItem());
}

void QDevTreeWndActions::EditItem(TreeItem* pItem)
{
    if (m_pWnd)
        m_pWnd->EditItem(pItem);
}

void QDevTreeWndActions::AddItemsToFavourite(const QList<std::string>& ids)
{
    // For each id the first window that finds a channel wins, so a channel shown in two windows is
    // added once. A match that is no channel does not stop the search, and an id found nowhere is
    // left out.
    QList<TreeItem*> items;
    for (const std::string& strId : ids) {
        for (const QPointer<QDeviceTreeWnd>& pFrom : m_lookup) {
            TreeItem* pItem = pFrom ? pFrom->FindItemById(strId) : nullptr;
            if (pItem != nullptr && pItem->IsChannel()) {
                items.append(pItem);
                break;
            }
        }
    }
    OpenAddDialog(items);
}

void QDevTreeWndActions::FavouriteFile(int nEntry)
{
    if (!m_pWnd)
        return;
    const bool bImport = nEntry == MenuId::kImport;
    const bool bExcel = nEntry == MenuId::kExportExcel;
    if (!bImport && !bExcel && nEntry != MenuId::kExport)
        return;
    IPageServices& services = PageServicesOf(m_pWnd);
    const QString strFilter = bExcel ? QObject::tr("Spreadsheet (*.xls)") : QObject::tr("Favourites (*.xml)");
    const QString strPath =
        bImport ? services.ChooseOpenFile(m_pWnd, QObject::tr("Import"), FileKind::Document, strFilter)
                : services.ChooseSaveFile(m_pWnd, QObject::tr("Export"), FileKind::Document, QString(),
                                          strFilter);
    // The window may have gone while the file dialog was open.
    if (strPath.isEmpty() || !m_pWnd)
        return;
    const std::string strFile = strPath.toStdString();
    if (bImport) {
        if (m_pWnd->ImportFavourite(strFile) != 0)
            PageServicesOf(m_pWnd).Tell(m_pWnd, QObject::tr("The favourites could not be imported."));
        return;
    }
    const int nResult = bExcel ? m_pWnd->ExportFavouriteToExcel(strFile) : m_pWnd->ExportFavourite(strFile);
    if (nResult != 0)
        PageServicesOf(m_pWnd).Tell(m_pWnd, QObject::tr("The favourites could not be exported."));
}

int QDevTreeWndActions::OpenAddDialog(const QList<TreeItem*>& items)
{
    if (!m_pWnd)
        return -1;
    // The dialog is made at the first use and kept for later calls. If it has been destroyed
    // meanwhile, the guarded pointer is null and a new one is made.
    if (!m_pAddWnd) {
        m_pAddWnd = new QFavouriteAddWnd(m_pWnd);
        m_pAddWnd->SetTreeWnd(m_pWnd.data());
    }
    // The items are copied by value here: the dialog outlives them.
    if (m_pAddWnd->SetAddItems(items) != 0)
        return -1;
    m_pAddWnd->RefreshFolders();
    m_pAddWnd->ShowCentred();
    // Not modal, so nothing hands it the keyboard: Esc and Enter reach it only once it is active.
    m_pAddWnd->activateWindow();
    return 0;
}

}  // namespace DeviceTree
}  // namespace GXM
