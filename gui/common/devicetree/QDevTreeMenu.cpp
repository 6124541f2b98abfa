#include "gui/common/devicetree/QDevTreeMenu.h"

#include <QFontMetrics>

#include <string>
#include <vector>

#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/data/GXMRecords.h"

namespace GXM {
namespace DeviceTree {

namespace {

const int kUnitAlarmOut = 4;
const int kUnitPowerEnv = 10;
const int kRightAlarmOut = 128;
// Power and environment outputs; the first kind (a door) can only be opened.
const int kPowerEnvFirst = 1850;
const int kPowerEnvLast = 1867;

struct AlarmOutput {
    std::string strId;
    std::string strName;
    int nType = 0;
};

std::string ChannelId(const std::string& strDev, int nUnitType, int nUnit, int nChannel)
{
    return strDev + "$" + std::to_string(nUnitType) + "$" + std::to_string(nUnit) + "$" +
           std::to_string(nChannel);
}

std::vector<AlarmOutput> CollectAlarmOutputs(IDeviceInfoComponent* pInfo, const std::string& strDev)
{
    std::vector<AlarmOutput> outputs;
    const int nOutputs = pInfo->GetUnitChannelCount(strDev.c_str(), kUnitAlarmOut, 0);
    for (int i = 0; i < nOutputs; ++i) {
        ChannelInfo channel;
        const std::string strId = ChannelId(strDev, kUnitAlarmOut, 0, i);
        if (pInfo->GetChannelBaseInfo(strId.c_str(), channel) == 0 &&
            pInfo->IsRight(strId.c_str(), kRightAlarmOut, kUnitAlarmOut))
            outputs.push_back({strId, channel.m_strName, channel.m_nChannelType});
    }
    int nUnits = 0;
    if (pInfo->GetUnitCount(strDev.c_str(), kUnitPowerEnv, nUnits) != 0)
        nUnits = 0;
    for (int u = 0; u < nUnits; ++u) {
        const int nChannels = pInfo->GetUnitChannelCount(strDev.c_str(), kUnitPowerEnv, u);
        for (int c = 0; c < nChannels; ++c) {
            ChannelInfo channel;
            const std::string strId = ChannelId(strDev, kUnitPowerEnv, u, c);
            if (pInfo->GetChannelBaseInfo(strId.c_str(), channel) == 0 &&
                channel.m_nChannelType >= kPowerEnvFirst && channel.m_nChannelType <= kPowerEnvLast)
                outputs.push_back({strId, channel.m_strName, channel.m_nChannelType});
        }
    }
    return outputs;
}

}  // namespace

int QDevTreeMenu::EntryId(const QAction* pAction)
{
    if (pAction == nullptr || !pAction->data().isValid())
        return -1;
    bool bOk = false;
    const int nId = pAction->data().toInt(&bOk);
    return bOk ? nId : -1;
}

void QDevTreeMenu::Empty()
{
    if (!isEmpty())
        clear();
    // Submenus are children, not actions of this menu: clear() leaves them.
    qDeleteAll(findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly));
}

QAction* QDevTreeMenu::AddEntry(QMenu* pMenu, const char* pszText, int nId, const char* pszObjectName)
{
    QAction* pAction = pMenu->addAction(QObject::tr(pszText));
    pAction->setData(nId);
    if (pszObjectName != nullptr)
        pAction->setObjectName(QString::fromLatin1(pszObjectName));
    return pAction;
}

void QDevTreeMenu::CreateDisplayMenu(int nShowIp, int nSortOrder, bool bSuppressed, bool bDevicesShown)
{
    if (bSuppressed)
        return;
    Empty();
    QAction* pTitle = AddEntry(this, "Show Title", MenuId::kShowTitle);
    QAction* pIp = AddEntry(this, "Show Ip", MenuId::kShowIp);
    pTitle->setCheckable(true);
    pIp->setCheckable(true);
    pTitle->setVisible(bDevicesShown);
    pIp->setVisible(bDevicesShown);
    if (bDevicesShown)
        addSeparator();
    QAction* pUp = AddEntry(this, "Sort Up", MenuId::kSortUp);
    QAction* pDown = AddEntry(this, "Sort Down", MenuId::kSortDown);
    QAction* pDefault = AddEntry(this, "Sort Default", MenuId::kSortDefault);
    for (QAction* pSort : {pUp, pDown, pDefault})
        pSort->setCheckable(true);
    if (bDevicesShown)
        AddEntry(this, "Hide Device", MenuId::kHideDevice);
    else
        AddEntry(this, "Show Device", MenuId::kShowDevice);
    pTitle->setChecked(nShowIp == 0);
    pIp->setChecked(nShowIp != 0);
    pDown->setChecked(nSortOrder == 1);
    pUp->setChecked(nSortOrder == 2);
    pDefault->setChecked(nSortOrder != 1 && nSortOrder != 2);
}

void QDevTreeMenu::AddStreamEntries(bool bOnline, bool bStreamLocked, bool bMainOnly)
{
    QAction* pExchange = addAction(QObject::tr("Exchange Stream"));
    pExchange->setObjectName(QStringLiteral("MENU_STREAM_TYPE"));
    auto* pSub = new QMenu(this);
    pExchange->setMenu(pSub);
    AddEntry(pSub, "Main Stream", MenuId::kMainStream, "MENU_MAIN_STREAM");
    AddEntry(pSub, "Assist Stream", MenuId::kAssistStream, "MENU_ASSIST_STREAM")->setEnabled(!bMainOnly);
    AddEntry(pSub, "Third Stream", MenuId::kThirdStream, "MENU_THIRD_STREAM")->setEnabled(!bMainOnly);
    pExchange->setEnabled(bOnline && !bStreamLocked);
}

void QDevTreeMenu::CreateStreamMenu(bool bOnline, bool bStreamLocked, bool bMainOnly)
{
    Empty();
    AddStreamEntries(bOnline, bStreamLocked, bMainOnly);
}

void QDevTreeMenu::CreateChnlMenu(bool bOnline, bool bStreamLocked, bool bAddEnabled, bool bMainOnly)
{
    CreateStreamMenu(bOnline, bStreamLocked, bMainOnly);
    AddEntry(this, "Add to Favourite", MenuId::kAddFavourite)->setEnabled(bAddEnabled);
}

void QDevTreeMenu::CreateHistoryChnlMenu(bool bOnline, bool bStreamLocked, bool bAddEnabled, bool bMainOnly)
{
    CreateChnlMenu(bOnline, bStreamLocked, bAddEnabled, bMainOnly);
}

void QDevTreeMenu::CreateDirMenu(bool bNewEnabled, bool bDeleteEnabled, bool bRenameEnabled)
{
    Empty();
    AddEntry(this, "New", MenuId::kNewDir)->setEnabled(bNewEnabled);
    AddEntry(this, "Delete", MenuId::kDelete)->setEnabled(bDeleteEnabled);
    addSeparator();
    AddEntry(this, "Rename", MenuId::kRename)->setEnabled(bRenameEnabled);
}

void QDevTreeMenu::CreateFavRootMenu(bool bNewEnabled)
{
    Empty();
    AddEntry(this, "New", MenuId::kNewDir)->setEnabled(bNewEnabled);
}

void QDevTreeMenu::CreateDevMenu(const QString&, bool bOnline, bool bEnabled)
{
    Empty();
    if (bOnline)
        AddEntry(this, "Multi video preview", MenuId::kZeroEncode)->setEnabled(bEnabled);
}

void QDevTreeMenu::CreateAlarmOutMenu(const QString& strDevId, bool bOnline)
{
    Empty();
    if (m_pDeviceInfo == nullptr)
        return;
    if (!FillAlarmOutputs(this, strDevId, bOnline))
        addAction(QObject::tr("No Alarm output chanel"))->setEnabled(false);
}

bool QDevTreeMenu::FillAlarmOutputs(QMenu* pTarget, const QString& strDevId, bool bOnline)
{
    if (m_pDeviceInfo == nullptr)
        return false;
    const std::vector<AlarmOutput> outputs = CollectAlarmOutputs(m_pDeviceInfo, strDevId.toStdString());
    const QFontMetrics metrics(pTarget->font());
    for (size_t i = 0; i < outputs.size() && i < kAlarmEntries; ++i) {
        const AlarmOutput& output = outputs[i];
        ChannelInfo now;
        // The organisation may have changed since the channel was listed.
        if (m_pDeviceInfo->GetChannelBaseInfo(output.strId.c_str(), now) != 0)
            continue;
        const QString strName =
            metrics.elidedText(QString::fromStdString(output.strName), Qt::ElideRight, kAlarmNameWidth);
        // A channel name is outside text: an ampersand must not become a shortcut.
        QAction* pEntry = pTarget->addAction(QString(strName).replace('&', QStringLiteral("&&")));
        auto* pSub = new QMenu(pTarget);
        pEntry->setMenu(pSub);
        const QString strId = QString::fromStdString(output.strId);
        auto* pOpen = new QAlarmLinkAction(pSub, strId);
        pOpen->setText(QObject::tr("Open"));
        pOpen->setData(MenuId::kAlarmOpen);
        pSub->addAction(pOpen);
        if (output.nType != kPowerEnvFirst) {
            auto* pClose = new QAlarmLinkAction(pSub, strId);
            pClose->setText(QObject::tr("Close"));
            pClose->setData(MenuId::kAlarmClose);
            pSub->addAction(pClose);
        }
        pEntry->setEnabled(bOnline);
    }
    if (outputs.size() > static_cast<size_t>(kAlarmEntries))
        AddEntry(pTarget, "More...", MenuId::kAlarmMore)->setEnabled(bOnline);
    return !outputs.empty();
}

void QDevTreeMenu::AddFavouriteFileCommands()
{
    addSeparator();
    AddEntry(this, "Export", MenuId::kExport, "MENU_FAV_EXPORT");
    AddEntry(this, "Import", MenuId::kImport, "MENU_FAV_IMPORT");
    AddEntry(this, "Export to Excel", MenuId::kExportExcel, "MENU_FAV_EXCEL");
}

void QDevTreeMenu::AddChannelCommands()
{
    if (!isEmpty())
        addSeparator();
    AddEntry(this, "Channel Info", MenuId::kChannelInfo, "MENU_CHANNEL_INFO");
}

void QDevTreeMenu::AddDeviceCommands(const QString& strDevId, bool bConfigTool)
{
    if (!isEmpty())
        addSeparator();
    AddEntry(this, "Device Info", MenuId::kDeviceInfo, "MENU_DEVICE_INFO");
    AddEntry(this, "Device Status", MenuId::kDeviceStatus, "MENU_DEVICE_STATUS");
    addSeparator();
    AddEntry(this, "Reboot Device", MenuId::kReboot);
    AddEntry(this, "Start Manual Recording", MenuId::kStartRecording);
    AddEntry(this, "Stop Manual Recording", MenuId::kStopRecording);
    AddEntry(this, "Device Recovery", MenuId::kRecovery);
    AddEntry(this, "Stop Recovery", MenuId::kStopRecovery);
    AddEntry(this, "Alarm Reset", MenuId::kAlarmReset);
    // Without the outside tool the entry would only fail.
    if (bConfigTool)
        AddEntry(this, "Device Configuration", MenuId::kConfigTool);
    // A plain submenu of this menu: Empty() frees it with the others.
    auto* pOutputs = new QMenu(this);
    if (FillAlarmOutputs(pOutputs, strDevId, true)) {
        addSeparator();
        QAction* pEntry = addAction(QObject::tr("Alarm Output"));
        pEntry->setObjectName(QStringLiteral("MENU_ALARM_OUTPUT"));
        pEntry->setMenu(pOutputs);
    } else {
        delete pOutputs;
    }
}

void QDevTreeMenu::CreateLockRecMenu()
{
    Empty();
    AddEntry(this, "Force Unlock", MenuId::kForceUnlock, "LockRec_Force");
}

}  // namespace DeviceTree
}  // namespace GXM
