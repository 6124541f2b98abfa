/*
 * Builds the right-click menu for an item of the channel lists and turns the chosen entry into a
 * signal with the item's ids. OnDevTreeItemRc calls BuildMenu, which stores the ids in
 * m_strChannel and m_strDevice and refills the one menu the object keeps; the menu's triggered
 * signal then leads to Run, which reads the ids back. SetActionContext has to come first, as an
 * item of an unknown list gets no menu.
 */
#include "gui/modules/liveview/QDevTreeRClickAction.h"

#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "gui/common/videogrid/QChannelListWnd.h"

#include <QCursor>
#include <QFileInfo>
#include <QMenu>

namespace GXM {

QDevTreeRClickAction::QDevTreeRClickAction(QObject* pParent, QObject*) : QWndRClickAction(pParent)
{
    m_pMenu = new QMenu;
    m_pMenu->setObjectName("QDevTreeMenu");
    // The clear() in BuildMenu removes the entries but not this connection, so one connect serves
    // the menus built later.
    connect(m_pMenu, &QMenu::triggered, this, &QDevTreeRClickAction::Run);
}

// The menu has no parent widget; it goes with the action.
QDevTreeRClickAction::~QDevTreeRClickAction()
{
    delete m_pMenu;
}

void QDevTreeRClickAction::SetActionContext(QChannelListWnd* pOrg, QChannelListWnd* pFav,
                                            QChannelListWnd* pHistory)
{
    m_pOrg = pOrg;
    m_pFav = pFav;
    m_pHistory = pHistory;
}

// Asked again for each menu with device entries, so a tool that appears later is noticed without a
// restart.
bool QDevTreeRClickAction::ConfigToolPresent() const
{
    if (!m_locateTool)
        return false;
    const QFileInfo tool(m_locateTool());
    return tool.isFile() && tool.isExecutable();
}

// The command travels in the action's data, so translating the text does not affect Run.
void QDevTreeRClickAction::AddEntry(Command eCommand, const char* pszText)
{
    QAction* pAction = m_pMenu->addAction(tr(pszText));
    pAction->setData(int(eCommand));
}

// Separators carry no data and read as 0, which no command uses. The pointer is good until the
// next BuildMenu, whose clear() deletes the actions.
QAction* QDevTreeRClickAction::ActionOf(Command eCommand) const
{
    for (QAction* pAction : m_pMenu->actions()) {
        if (pAction->data().toInt() == int(eCommand))
            return pAction;
    }
    return nullptr;
}

QMenu* QDevTreeRClickAction::BuildMenu(QTreeWidgetItem* pItem, QChannelListWnd* pList)
{
    // Cleared before the checks, so that a refused item leaves no entries or ids of an earlier
    // one.
    m_pMenu->clear();
    m_strChannel.clear();
    m_strDevice.clear();
    if (pItem == nullptr || pList == nullptr || (pList != m_pOrg && pList != m_pFav && pList != m_pHistory))
        return nullptr;
    m_strChannel = QChannelListWnd::ChannelOf(pItem);
    m_strDevice = QChannelListWnd::DeviceOf(pItem);
    if (m_strChannel.isEmpty() && !QChannelListWnd::IsDeviceItem(pItem))
        return nullptr;
    // If the lookup fails or no component is set, the device id stays empty and the menu ends
    // after the channel entries.
    if (!m_strChannel.isEmpty() && m_strDevice.isEmpty() && m_pDeviceInfo != nullptr) {
        DeviceInfo device;
        const QByteArray id = m_strChannel.toUtf8();
        if (m_pDeviceInfo->GetDeviceInfoByChnlId(id.constData(), device) == 0)
            m_strDevice = QString::fromStdString(device.m_strId);
    }
    if (!m_strChannel.isEmpty()) {
        AddEntry(kMainStream, "Main Stream");
        AddEntry(kAssistStream, "Assist Stream");
        AddEntry(kThirdStream, "Third Stream");
        AddEntry(kChannelInfo, "Channel Info");
    }
    if (!m_strDevice.isEmpty()) {
        if (!m_pMenu->isEmpty())
            m_pMenu->addSeparator();
        AddEntry(kDeviceInfo, "Device Info");
        AddEntry(kDeviceStatus, "Device Status");
        AddEntry(kPreview, "Multi-video Preview");
        m_pMenu->addSeparator();
        AddEntry(kReboot, "Reboot Device");
        AddEntry(kStartRecording, "Start Manual Recording");
        AddEntry(kStopRecording, "Stop Manual Recording");
        AddEntry(kRecovery, "Device Recovery");
        AddEntry(kStopRecovery, "Stop Recovery");
        AddEntry(kAlarmReset, "Alarm Reset");
        // Without the outside tool the entry would only fail.
        if (ConfigToolPresent())
            AddEntry(kConfigTool, "Device Configuration");
    }
    // Empty for a device item without an id.
    return m_pMenu->isEmpty() ? nullptr : m_pMenu;
}

// popup returns at once and the choice comes later through Run, which is why the ids are kept in
// members. A widget of another type casts to null and is refused.
void QDevTreeRClickAction::OnDevTreeItemRc(QTreeWidgetItem* pItem, QWidget* pList)
{
    if (QMenu* pMenu = BuildMenu(pItem, qobject_cast<QChannelListWnd*>(pList)))
        pMenu->popup(QCursor::pos());
}

void QDevTreeRClickAction::Run(QAction* pAction)
{
    if (pAction == nullptr)
        return;
    // The ids of the item the menu was built for.
    const QString strChannel = m_strChannel;
    // Copies, because a slot may build the menu again and change the members while the signal is
    // being emitted.
    const QString strDevice = m_strDevice;
    const QString strSecond;
    switch (pAction->data().toInt()) {
        case kMainStream:
            emit sgnExchangMainStream(strChannel);
            break;
        case kAssistStream:
            emit sgnExchangAssistStream(strChannel);
            break;
        case kThirdStream:
            emit sgnExchangThirdStream(strChannel);
            break;
        case kChannelInfo:
            emit sgnShowChnlInfo(strChannel);
            break;
        case kDeviceInfo:
            emit sgnDeviceInfoQuery(strDevice, strSecond);
            break;
        case kDeviceStatus:
            emit sgnDeviceStatusQuery(strDevice, strSecond);
            break;
        case kReboot:
            emit sgnDeviceReboot(strDevice, strSecond);
            break;
        case kStartRecording:
            emit sgnOpenManualKinescope(strDevice, strSecond);
            break;
        case kStopRecording:
            emit sgnCloseManualKinescope(strDevice, strSecond);
            break;
        // The two recovery entries go out as the DeviceContral signals, and the preview entry as
        // sgnDeviceZeroEncode.
        case kRecovery:
            emit sgnOpenDeviceContral(strDevice, strSecond);
            break;
        case kStopRecovery:
            emit sgnCloseDeviceContral(strDevice, strSecond);
            break;
        case kAlarmReset:
            emit sgnDeviceAlarmReset(strDevice, strSecond);
            break;
        case kPreview:
            emit sgnDeviceZeroEncode(strDevice);
            break;
        case kConfigTool:
            emit sgnShowSysConfig(strDevice);
            break;
        default:
            break;
    }
}

}  // namespace GXM
