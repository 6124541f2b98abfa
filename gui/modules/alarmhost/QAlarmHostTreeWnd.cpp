#include "gui/modules/alarmhost/QAlarmHostTreeWnd.h"

#include <QCursor>
#include <QMenu>

#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "gui/common/TreeItemType.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/TreeItem.h"

namespace GXM {

namespace {
constexpr int kAlarmHostModule = 12;
constexpr int kZoneUnitType = 3;

bool IsHostItem(const TreeItem& item)
{
    return TreeItem::Has(item.GetType(), TREE_TYPE_ALARMHOST);
}

// A department's click also collects the recorders among its devices.
bool IsCollectedItem(const TreeItem& item)
{
    return IsHostItem(item) || TreeItem::Has(item.GetType(), TREE_TYPE_DVR);
}

bool IsZoneItem(const TreeItem& item)
{
    return TreeItem::Has(item.GetType(), TREE_TYPE_AHOST_ALARMIN) ||
           (TreeItem::Has(item.GetType(), TREE_TYPE_CHANNEL) && item.GetUnitType() == kZoneUnitType);
}
}  // namespace

QAlarmHostTreeWnd::QAlarmHostTreeWnd(QWidget* pParent)
    : QBoardTree(kAlarmHostModule,
                 TREE_TYPE_DEPARTMENT | TREE_TYPE_DEVICE | TREE_TYPE_CHANNEL | TREE_TYPE_ALARMHOST,
                 IsHostItem, IsCollectedItem, pParent)
{
}

QAlarmHostTreeWnd::~QAlarmHostTreeWnd() = default;

void QAlarmHostTreeWnd::SelectItemById(const QString& strId)
{
    m_pTree->LocateItem(strId.toUtf8().left(63).toStdString());
}

bool QAlarmHostTreeWnd::HoldsHost(const QString& strId) const
{
    const TreeItem* pItem = strId.isEmpty() ? nullptr : m_pTree->FindItemById(strId.toStdString());
    return pItem && IsHostItem(*pItem);
}

bool QAlarmHostTreeWnd::HoldsZone(const QString& strId) const
{
    const TreeItem* pItem = strId.isEmpty() ? nullptr : m_pTree->FindItemById(strId.toStdString());
    return pItem && IsZoneItem(*pItem);
}

void QAlarmHostTreeWnd::CollectHostIds(const TreeItem* pItem, QVector<std::string>& hostIds)
{
    CollectIds(pItem, IsCollectedItem, hostIds);
}

void QAlarmHostTreeWnd::OnTreeItemRClicked(TreeItem* pItem, QWidget*)
{
    if (!pItem || !m_pDeviceInfo)
        return;
    // The menu acts on the item that was right-clicked, named by id: a right
    // press need not move the tree's current item.
    const std::string strId = pItem->GetId();
    QMenu menu(this);
    if (IsHostItem(*pItem)) {
        m_strRDevId = strId;
        int nStatus = 0;
        if (m_pDeviceInfo->GetDeviceState(strId.c_str(), nStatus) != 0 || nStatus == 0 || nStatus == 2)
            return;
        if (nStatus == 16)
            menu.addAction(tr("Arm"), this, &QAlarmHostTreeWnd::OnMenuArm);
        if (nStatus == 8)
            menu.addAction(tr("DisArm"), this, &QAlarmHostTreeWnd::OnMenuDisArm);
        menu.addAction(tr("CancelAlarm"), this, &QAlarmHostTreeWnd::OnMenuCancelAlarm);
    } else if (IsZoneItem(*pItem)) {
        m_strRChnId = strId;
        std::string strDevId;
        int nBits = 0, nStatus = 0;
        if (m_pDeviceInfo->GetDevIdByChnlId(strId, strDevId) != 0 ||
            m_pDeviceInfo->GetChannelState(strId.c_str(), nBits) != 0 ||
            m_pDeviceInfo->GetDeviceState(strDevId.c_str(), nStatus) != 0)
            return;
        // Both labels send the same command; the label only shows the present state.
        menu.addAction((nBits & 8) ? tr("CancelBypass") : tr("Bypass"), this,
                       &QAlarmHostTreeWnd::OnMenuBypass);
    } else {
        return;
    }
    menu.exec(QCursor::pos());
}

void QAlarmHostTreeWnd::OnMenuArm()
{
    if (!m_strRDevId.empty())
        emit SgnRMenuControl(QString::fromStdString(m_strRDevId), 1, 1);
}

void QAlarmHostTreeWnd::OnMenuDisArm()
{
    if (!m_strRDevId.empty())
        emit SgnRMenuControl(QString::fromStdString(m_strRDevId), 1, 2);
}

void QAlarmHostTreeWnd::OnMenuCancelAlarm()
{
    if (!m_strRDevId.empty())
        emit SgnRMenuControl(QString::fromStdString(m_strRDevId), 1, 6);
}

void QAlarmHostTreeWnd::OnMenuBypass()
{
    if (!m_strRChnId.empty())
        emit SgnRMenuControl(QString::fromStdString(m_strRChnId), 2, 3);
}

}  // namespace GXM
