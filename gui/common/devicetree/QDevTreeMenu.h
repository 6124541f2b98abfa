#pragma once

#include <QAction>
#include <QMenu>
#include <QString>

namespace GXM {

class IDeviceInfoComponent;

// The tree menus live in their own namespace: the live view carries an alarm
// output action of its own under the same class name.
namespace DeviceTree {

// Entry ids; the dispatcher reads them back from the chosen entry's data.
namespace MenuId {
constexpr int kShowTitle = 0;
constexpr int kShowIp = 1;
constexpr int kSortUp = 2;
constexpr int kSortDown = 3;
constexpr int kSortDefault = 4;
constexpr int kShowDevice = 5;
constexpr int kHideDevice = 6;
constexpr int kNewDir = 7;
constexpr int kDelete = 8;
constexpr int kRename = 9;
// The favourites file entries a page may add to the favourites root's menu.
constexpr int kExport = 10;
constexpr int kImport = 11;
constexpr int kExportExcel = 12;
constexpr int kAddFavourite = 13;
constexpr int kMainStream = 14;
constexpr int kAssistStream = 15;
constexpr int kThirdStream = 16;
constexpr int kZeroEncode = 18;
constexpr int kAlarmOpen = 35;
constexpr int kAlarmClose = 36;
constexpr int kAlarmMore = 37;
constexpr int kForceUnlock = 38;
// The device commands a page may add to its menus.
constexpr int kChannelInfo = 40;
constexpr int kDeviceInfo = 41;
constexpr int kDeviceStatus = 42;
constexpr int kReboot = 43;
constexpr int kStartRecording = 44;
constexpr int kStopRecording = 45;
constexpr int kRecovery = 46;
constexpr int kStopRecovery = 47;
constexpr int kAlarmReset = 48;
constexpr int kConfigTool = 49;
}  // namespace MenuId

// An alarm-output switch entry: the channel it switches travels with it.
class QAlarmLinkAction : public QAction {
public:
    QAlarmLinkAction(QObject* pParent, const QString& strChnlId) : QAction(pParent), m_strChnlId(strChnlId) {}
    QString GetChnlId() const { return m_strChnlId; }

private:
    QString m_strChnlId;
};

// The popup of the tree right-click actions; each builder empties it and fills
// it for one situation. Everything a filling creates is owned by the menu.
class QDevTreeMenu : public QMenu {
    Q_OBJECT
public:
    // Alarm-output names are cut to this width in the menu's font.
    static constexpr int kAlarmNameWidth = 120;
    static constexpr int kAlarmEntries = 5;

    explicit QDevTreeMenu(QWidget* pParent = nullptr) : QMenu(pParent) {}

    void SetDeviceInfo(IDeviceInfoComponent* pDeviceInfo) { m_pDeviceInfo = pDeviceInfo; }
    IDeviceInfoComponent* GetDeviceInfo() const { return m_pDeviceInfo; }

    void CreateDisplayMenu(int nShowIp, int nSortOrder, bool bSuppressed, bool bDevicesShown);
    void CreateStreamMenu(bool bOnline, bool bStreamLocked, bool bMainOnly);
    void CreateChnlMenu(bool bOnline, bool bStreamLocked, bool bAddEnabled, bool bMainOnly);
    void CreateHistoryChnlMenu(bool bOnline, bool bStreamLocked, bool bAddEnabled, bool bMainOnly);
    void CreateDirMenu(bool bNewEnabled, bool bDeleteEnabled, bool bRenameEnabled);
    void CreateFavRootMenu(bool bNewEnabled);
    void CreateDevMenu(const QString& strDevId, bool bOnline, bool bEnabled);
    void CreateAlarmOutMenu(const QString& strDevId, bool bOnline);
    void CreateLockRecMenu();
    // Appended to the favourites root's menu: export, import and the spreadsheet export.
    void AddFavouriteFileCommands();
    // Appended to what a builder made: a channel's information entry.
    void AddChannelCommands();
    // Appended for an online device: its information, status and maintenance
    // commands, the configuration tool when there is one, and its alarm
    // outputs in a submenu when it has any.
    void AddDeviceCommands(const QString& strDevId, bool bConfigTool);

    // Empties the menu and frees what the last filling made.
    void Empty();

    // The id an entry carries, -1 for none (no entry, or one that only opens a submenu).
    static int EntryId(const QAction* pAction);

private:
    QAction* AddEntry(QMenu* pMenu, const char* pszText, int nId, const char* pszObjectName = nullptr);
    void AddStreamEntries(bool bOnline, bool bStreamLocked, bool bMainOnly);
    // The alarm-output entries of a device into pTarget; false when it has none.
    bool FillAlarmOutputs(QMenu* pTarget, const QString& strDevId, bool bOnline);

    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
};

}  // namespace DeviceTree

using DeviceTree::QDevTreeMenu;

}  // namespace GXM
