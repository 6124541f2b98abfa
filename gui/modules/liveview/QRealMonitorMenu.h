#pragma once

#include "gui/common/videogrid/CellRecords.h"

#include <QMap>
#include <QMenu>

namespace GXM {

class IDeviceInfoComponent;

// What the live cell's menu is built from, collected at the right click.
struct RealMonitorMenuState {
    bool bAnyVideo = false;
    int nVideoState = 0;
    bool bLocalRecord = false;
    bool bAudio = false;
    bool bTalk = false;
    int nStreamType = 1;
    int nPlayMode = 0;
    bool bFullScreen = false;
    bool bTourOrPlan = false;
    bool bIvsChannel = false;
    bool bIvsRule = true;
    bool bIvsObject = true;
    bool bFailure = false;
    bool bTalkAllowed = false;
    bool bMasterSlave = false;
    bool bManualTrack = false;
    bool bPointTrack = false;
    QString strChannelId;
    bool bByPreview = false;
    bool bPlatformRecord = false;
    bool bNoStreamSwitch = false;
    Grid::WndInfo record;
};

// The context menu of a live cell, rebuilt from the cell's state on every right click.
class QRealMonitorMenu : public QMenu {
    Q_OBJECT
public:
    QRealMonitorMenu(QWidget* pParent, bool bManualRecord);

    void SetDeviceInfoComponent(IDeviceInfoComponent* pDeviceInfo) { m_pDeviceInfo = pDeviceInfo; }
    void BuildMenu(const RealMonitorMenuState& state);
    int BuildAlarmOutMenu(QMenu* pSubMenu, const QString& strChannelId);
    void LoadStyleSheet();
    // The entry of a command id from the last build; null when it has none.
    QAction* Entry(int nId) const { return m_entries.value(nId, nullptr); }
    // The alarm outputs' submenu of the last build; null when it has none.
    QMenu* AlarmOutMenu() const { return m_pAlarmOutMenu; }
    QAction* StreamTypeEntry() const
    {
        return m_pStreamMenu != nullptr ? m_pStreamMenu->menuAction() : nullptr;
    }

private:
    QAction* Add(QMenu* pMenu, const char* pszText, int nId, const char* pszObject = nullptr);

    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    bool m_bManualRecord = true;
    QMap<int, QAction*> m_entries;
    QMenu* m_pStreamMenu = nullptr;
    QMenu* m_pPlayModeMenu = nullptr;
    QMenu* m_pShareMenu = nullptr;
    QMenu* m_pIvsMenu = nullptr;
    QMenu* m_pTrackMenu = nullptr;
    QMenu* m_pAlarmOutMenu = nullptr;
};

}  // namespace GXM
