#include "gui/common/devicetree/QDevTreeRClickAction.h"

#include <QCursor>
#include <QPointer>
#include <QWidget>

#include "gui/common/devicetree/CTreeMsgTransfer.h"
#include "gui/common/devicetree/QDevTreeMenu.h"
#include "gui/common/devicetree/QDeviceTreeCtrl.h"
#include "gui/common/devicetree/TreeItem.h"

namespace GXM {
namespace DeviceTree {

namespace {

QDevTreeMenu* OwnMenu(QObject* pParent, QDevTreeMenu* pMenu)
{
    if (pMenu != nullptr)
        return pMenu;
    return new QDevTreeMenu(qobject_cast<QWidget*>(pParent));
}

}  // namespace

QDevTreeRClickAction::QDevTreeRClickAction(QObject* pParent, QDevTreeMenu* pMenu)
    : QWndRClickAction(pParent), m_pMenu(OwnMenu(pParent, pMenu))
{
}

QDevTreeRClickAction::~QDevTreeRClickAction()
{
    // A menu without a parent widget is ours to free.
    if (m_pMenu != nullptr && m_pMenu->parent() == nullptr)
        delete m_pMenu;
}

void QDevTreeRClickAction::SetDeviceInfo(IDeviceInfoComponent* pDeviceInfo)
{
    if (m_pMenu != nullptr)
        m_pMenu->SetDeviceInfo(pDeviceInfo);
}

void QDevTreeRClickAction::SetActionContext(IDevTreeActionWnd* pOrg, IDevTreeActionWnd* pFav,
                                            IDevTreeActionWnd* pHistory)
{
    m_pOrgTreeWnd = pOrg;
    m_pFavTreeWnd = pFav;
    m_pHisTreeWnd = pHistory;
}

int QDevTreeRClickAction::SetRealMonitorWnd(const IDevTreeGridState* pGrid)
{
    if (m_pRealMonitorWnd == nullptr)
        m_pRealMonitorWnd = pGrid;
    return 0;
}

bool QDevTreeRClickAction::BuildMenu(TreeItem* pItem, IDevTreeActionWnd* pWnd)
{
    m_pCurWnd = nullptr;
    m_strCurId.clear();
    if (m_pMenu == nullptr || pWnd == nullptr || pItem == nullptr)
        return false;
    m_pCurWnd = pWnd;
    m_strCurId = pItem->GetId();
    if (pItem->IsTypeNone())
        return false;
    const QString strId = QString::fromStdString(pItem->GetId());
    if (pItem->IsInTypeSetC()) {
        m_strChnlId = strId;
    } else if (pItem->IsDevice()) {
        m_strDevId = strId;
        m_strDevSn = QString::fromStdString(pItem->GetSn());
    }
    const bool bGrid = m_pRealMonitorWnd != nullptr;
    const bool bLocked = bGrid && m_pRealMonitorWnd->IsStreamLocked();
    const bool bMainOnly = bGrid && m_pRealMonitorWnd->IsMainStreamOnly();
    const bool bVideo = pItem->IsInTypeSetC();

    if (pWnd == m_pOrgTreeWnd) {
        QDeviceTreeCtrl* pCtrl = pWnd->GetTreeCtrl();
        if (pItem->IsDepartmentB()) {
            if (!m_bShowDisplayMenu || pCtrl == nullptr || pCtrl->IsSecondDoc())
                return false;
            m_pMenu->CreateDisplayMenu(pCtrl->IsShowIp() ? 1 : 0, pCtrl->GetSortOrder(), false,
                                       pCtrl->IsDeviceLevel());
            return true;
        }
        if (bVideo) {
            if (!bGrid)
                return false;
            m_pMenu->CreateChnlMenu((pItem->GetStatus() & 1) != 0, bLocked, true, bMainOnly);
            AddPageCommands(pItem);
            return true;
        }
        if (pItem->IsDevice()) {
            const bool bOnline = pItem->GetStatus() != 0;
            if (bGrid) {
                CTreeMsgTransfer* pWorker = pCtrl != nullptr ? pCtrl->GetTreeMsgTransfer() : nullptr;
                const bool bEncoder = pWorker != nullptr && pWorker->HasEncoderUnit(pItem->GetId().c_str());
                m_pMenu->CreateDevMenu(strId, bOnline, !bLocked && bEncoder);
            } else if (!m_bAlarmOutMode) {
                return false;
            }
            if (m_bAlarmOutMode)
                m_pMenu->CreateAlarmOutMenu(strId, bOnline);
            else if (bOnline)
                AddPageCommands(pItem);
            return true;
        }
        if (pItem->IsDepartment())
            return false;
        m_pMenu->Empty();
        return true;
    }
    if (pWnd == m_pFavTreeWnd) {
        const TreeItemType type = pItem->GetType();
        if (TreeItem::Has(type, TREE_TYPE_FAVOURITE)) {
            m_pMenu->CreateFavRootMenu(true);
            if (m_bFavouriteFiles)
                m_pMenu->AddFavouriteFileCommands();
        } else if (TreeItem::Has(type, TREE_TYPE_DIRECTORY)) {
            m_pMenu->CreateDirMenu(true, true, true);
        } else if (bVideo) {
            if (!bGrid)
                return false;
            m_pMenu->CreateStreamMenu((pItem->GetStatus() & 1) != 0, bLocked, bMainOnly);
            AddPageCommands(pItem);
        } else {
            m_pMenu->Empty();
        }
        return true;
    }
    if (pWnd == m_pHisTreeWnd) {
        if (!bVideo) {
            m_pMenu->Empty();
            return true;
        }
        if (!bGrid)
            return false;
        m_pMenu->CreateHistoryChnlMenu((pItem->GetStatus() & 1) != 0, bLocked, true, bMainOnly);
        AddPageCommands(pItem);
        return true;
    }
    return false;
}

void QDevTreeRClickAction::AddPageCommands(const TreeItem* pItem)
{
    if (!m_bDeviceCommands)
        return;
    if (pItem->IsInTypeSetC())
        m_pMenu->AddChannelCommands();
    else if (pItem->IsDevice())
        m_pMenu->AddDeviceCommands(QString::fromStdString(pItem->GetId()), m_configTool && m_configTool());
}

void QDevTreeRClickAction::OnDevTreeItemRc(TreeItem* pItem, IDevTreeActionWnd* pWnd)
{
    if (!BuildMenu(pItem, pWnd))
        return;
    // pItem is not used past here: the menu runs its own event loop.
    QPointer<QDevTreeRClickAction> self(this);
    QAction* pChosen = RunMenu();
    if (self)
        Dispatch(pChosen);
}

void QDevTreeRClickAction::SetSelectedItems(const QList<TreeItem*>& items)
{
    m_lstSelIds.clear();
    for (const TreeItem* pItem : items)
        if (pItem != nullptr)
            m_lstSelIds.append(pItem->GetId());
}

void QDevTreeRClickAction::OnDevTreeItemRc(TreeItem* pItem, QWidget* pWnd)
{
    if (pWnd == nullptr)
        return;
    for (IDevTreeActionWnd* pActions : {m_pOrgTreeWnd, m_pFavTreeWnd, m_pHisTreeWnd})
        if (pActions != nullptr && pActions->GetWnd() == pWnd) {
            OnDevTreeItemRc(pItem, pActions);
            return;
        }
}

QAction* QDevTreeRClickAction::RunMenu()
{
    if (m_pMenu->isEmpty())
        return nullptr;
    return m_pMenu->exec(QCursor::pos());
}

void QDevTreeRClickAction::Dispatch(const QAction* pChosen)
{
    const int nId = QDevTreeMenu::EntryId(pChosen);
    IDevTreeActionWnd* pOrg = m_pOrgTreeWnd;
    IDevTreeActionWnd* pFav = m_pFavTreeWnd;
    switch (nId) {
        case MenuId::kShowTitle:
        case MenuId::kShowIp:
            if (pOrg != nullptr)
                pOrg->SetShowIp(nId == MenuId::kShowIp);
            break;
        case MenuId::kSortUp:
            if (pOrg != nullptr)
                pOrg->SetSortOrder(2);
            break;
        case MenuId::kSortDown:
            if (pOrg != nullptr)
                pOrg->SetSortOrder(1);
            break;
        case MenuId::kSortDefault:
            if (pOrg != nullptr)
                pOrg->SetSortOrder(0);
            break;
        case MenuId::kShowDevice:
        case MenuId::kHideDevice:
            if (pOrg != nullptr)
                pOrg->RefreshTree(nId == MenuId::kShowDevice);
            break;
        case MenuId::kNewDir:
            if (pFav != nullptr)
                pFav->AddToFavourite(TREE_TYPE_DIRECTORY, QObject::tr("New Directory"), "0", 0);
            break;
        case MenuId::kDelete:
            if (pFav != nullptr)
                pFav->DeleteCurrentItem();
            break;
        case MenuId::kRename: {
            // The clicked item, looked up again: it may have gone while the menu was open.
            QDeviceTreeCtrl* pCtrl = pFav != nullptr && m_pCurWnd == pFav ? pFav->GetTreeCtrl() : nullptr;
            TreeItem* pItem =
                pCtrl != nullptr && !m_strCurId.empty() ? pCtrl->FindItemById(m_strCurId) : nullptr;
            if (pItem != nullptr)
                pFav->EditItem(pItem);
            break;
        }
        case MenuId::kExport:
        case MenuId::kImport:
        case MenuId::kExportExcel:
            if (pFav != nullptr)
                pFav->FavouriteFile(nId);
            break;
        case MenuId::kAddFavourite:
            if (pFav != nullptr)
                pFav->AddItemsToFavourite(m_lstSelIds);
            break;
        case MenuId::kMainStream:
            emit sgnExchangMainStream(m_strChnlId);
            break;
        case MenuId::kAssistStream:
            emit sgnExchangAssistStream(m_strChnlId);
            break;
        case MenuId::kThirdStream:
            emit sgnExchangThirdStream(m_strChnlId);
            break;
        case MenuId::kZeroEncode:
            emit sgnDeviceZeroEncode(m_strDevId);
            break;
        case MenuId::kAlarmOpen:
        case MenuId::kAlarmClose:
            if (const auto* pLink = dynamic_cast<const QAlarmLinkAction*>(pChosen))
                emit sgnDoAlarmLinkAction(pLink->GetChnlId(), nId == MenuId::kAlarmOpen);
            break;
        case MenuId::kAlarmMore:
            emit sgnAlarmLinkActionMore(m_strDevId);
            break;
        case MenuId::kChannelInfo:
            emit sgnShowChnlInfo(m_strChnlId);
            break;
        case MenuId::kDeviceInfo:
            emit sgnDeviceInfoQuery(m_strDevId, m_strDevSn);
            break;
        case MenuId::kDeviceStatus:
            emit sgnDeviceStatusQuery(m_strDevId, m_strDevSn);
            break;
        case MenuId::kReboot:
            emit sgnDeviceReboot(m_strDevId, m_strDevSn);
            break;
        case MenuId::kStartRecording:
            emit sgnOpenManualKinescope(m_strDevId, m_strDevSn);
            break;
        case MenuId::kStopRecording:
            emit sgnCloseManualKinescope(m_strDevId, m_strDevSn);
            break;
        case MenuId::kRecovery:
            emit sgnOpenDeviceContral(m_strDevId, m_strDevSn);
            break;
        case MenuId::kStopRecovery:
            emit sgnCloseDeviceContral(m_strDevId, m_strDevSn);
            break;
        case MenuId::kAlarmReset:
            emit sgnDeviceAlarmReset(m_strDevId, m_strDevSn);
            break;
        case MenuId::kConfigTool:
            emit sgnShowSysConfig(m_strDevId);
            break;
        default:
            break;
    }
}

QTreeWndRClickAction::QTreeWndRClickAction(QObject* pParent, QDevTreeMenu* pMenu)
    : QWndRClickAction(pParent), m_pMenu(OwnMenu(pParent, pMenu))
{
}

QTreeWndRClickAction::~QTreeWndRClickAction()
{
    if (m_pMenu != nullptr && m_pMenu->parent() == nullptr)
        delete m_pMenu;
}

QAction* QTreeWndRClickAction::RunMenu()
{
    return m_pMenu->exec(QCursor::pos());
}

void QTreeWndRClickAction::OnLockTreeWndRC()
{
    if (m_pMenu == nullptr)
        return;
    m_pMenu->CreateLockRecMenu();
    QPointer<QTreeWndRClickAction> self(this);
    const QAction* pChosen = RunMenu();
    if (self && QDevTreeMenu::EntryId(pChosen) == MenuId::kForceUnlock)
        emit sgnForceUnlockRec();
}

}  // namespace DeviceTree
}  // namespace GXM
