#include "gui/modules/door/QDoorTreeWnd.h"

#include <QCursor>
#include <QHostAddress>
#include <QMenu>

#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "gui/common/TreeItemType.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/TreeItem.h"
#include "gui/modules/door/DoorInfo.h"
#include "gui/modules/door/QPingDialog.h"

namespace GXM {

namespace {
constexpr int kDoorModule = 15;
constexpr int kDoorUnitType = 7;

bool IsDoorDeviceItem(const TreeItem& item)
{
    return TreeItem::Has(item.GetType(), TREE_TYPE_DOORDEV);
}

bool IsDoorItem(const TreeItem& item)
{
    return TreeItem::Has(item.GetType(), TREE_TYPE_DOOR) ||
           (TreeItem::Has(item.GetType(), TREE_TYPE_CHANNEL) && item.GetUnitType() == kDoorUnitType);
}
}  // namespace

QDoorTreeWnd::QDoorTreeWnd(QWidget* pParent)
    : QBoardTree(
          kDoorModule,
          TREE_TYPE_DEPARTMENT | TREE_TYPE_DEVICE | TREE_TYPE_CHANNEL | TREE_TYPE_DOOR | TREE_TYPE_DOORDEV,
          IsDoorDeviceItem, IsDoorDeviceItem, pParent)
{
}

// The ping window, a child, ends its program as it goes.
QDoorTreeWnd::~QDoorTreeWnd() = default;

void QDoorTreeWnd::CollectDoorDeviceIds(const TreeItem* pItem, QVector<std::string>& deviceIds)
{
    CollectIds(pItem, IsDoorDeviceItem, deviceIds);
}

QStringList QDoorTreeWnd::MenuFor(const TreeItem& item) const
{
    if (IsDoorItem(item)) {
        int nBits = 0;
        // Only an online, closed door without alarms can be opened from here.
        if (m_pDeviceInfo && m_pDeviceInfo->GetChannelState(item.GetId().c_str(), nBits) == 0 && nBits == 4)
            return {tr("OpenLock")};
        return {};
    }
    if (IsDoorDeviceItem(item))
        return {tr("DevicePing")};
    return {};
}

void QDoorTreeWnd::OnTreeItemRClicked(TreeItem* pItem, QWidget*)
{
    if (!pItem)
        return;
    // The menu acts on the item that was right-clicked, named by id and kept by value:
    // a right press need not move the tree's current item.
    const QStringList entries = MenuFor(*pItem);
    if (entries.isEmpty())
        return;
    QMenu menu(this);
    if (IsDoorItem(*pItem)) {
        m_strRDoorId = QString::fromStdString(pItem->GetId());
        menu.addAction(entries.first(), this, &QDoorTreeWnd::OnRMenuOpenDoor);
    } else {
        m_bRDevice = true;
        m_strRDevIp = QString::fromStdString(pItem->GetIp());
        menu.addAction(entries.first(), this, &QDoorTreeWnd::OnMenuDevPing);
    }
    menu.exec(QCursor::pos());
}

int QDoorTreeWnd::OnRMenuOpenDoor()
{
    if (m_strRDoorId.isEmpty())
        return -1;
    emit SgnOprRMenuOpenDoor(m_strRDoorId, DOOR_CMD_OPEN, 0, 0);
    return 0;
}

void QDoorTreeWnd::OnMenuDevPing()
{
    if (m_bRDevice)
        PingDevice(m_strRDevIp);
}

int QDoorTreeWnd::PingDevice(const QString& strIp)
{
    QHostAddress address;
    if (!address.setAddress(strIp)) {
        emit sgnShowNotice(tr("The controller has no valid address to ping."));
        return -1;
    }
    if (!m_pPing)
        m_pPing = new QPingDialog(this);
    // One ping at a time: a second ask brings the running one to the front.
    if (!m_pPing->IsRunning())
        // A bounded ping with the address after "--", so no text can turn into an option.
        m_pPing->Run(address.toString(), m_strPingProgram, {"-c", "4", "-W", "2", "--", address.toString()});
    m_pPing->show();
    m_pPing->raise();
    return 0;
}

}  // namespace GXM
