/*
 * Builds a live cell's right-click menu from a state snapshot and registers its commands under
 * numeric ids. BuildMenu first adds the entries and submenus, then enables, greys or checks them
 * through Entry for one of three cases: tour or preview, playing, or idle. The later pass
 * overrides states set while adding, so the order matters. Add feeds the id map that Entry reads,
 * whose pointers hold good until the next build. BuildAlarmOutMenu fills the alarm output submenu
 * and needs the device component set beforehand.
 */
#include "gui/modules/liveview/QRealMonitorMenu.h"

#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "gui/common/AlarmOutputs.h"
#include "gui/common/QCommon.h"
#include "gui/common/QSkinPalette.h"
#include "gui/modules/liveview/QAlarmLinkAction.h"

#include <QFontMetrics>
#include <QIcon>

#include <string>
#include <vector>

namespace GXM {

namespace {

const size_t kAlarmOutShown = 5;

void SetEnabled(QAction* pAction, bool bEnabled)
{
    if (pAction != nullptr)
        pAction->setEnabled(bEnabled);
}

void CheckOne(QAction* pAction)
{
    if (pAction != nullptr) {
        pAction->setCheckable(true);
        pAction->setChecked(true);
    }
}

// An entry's line icon; lit in the accent while what it switches is on.
void SetIcon(QAction* pAction, const char* pszName, bool bOn)
{
    if (pAction == nullptr)
        return;
    const QString strPath = QString(":/liveview/icons/%1.svg").arg(pszName);
    const QSize size(16, 16);
    const auto picture = [&](QSkinPalette::Tint tint) {
        return QSkinPalette::TintedSvg(strPath, size, QSkinPalette::TintColor(tint));
    };
    QIcon icon;
    icon.addPixmap(picture(bOn ? QSkinPalette::TintActive : QSkinPalette::TintNormal), QIcon::Normal);
    icon.addPixmap(picture(bOn ? QSkinPalette::TintActive : QSkinPalette::TintHover), QIcon::Active);
    icon.addPixmap(picture(QSkinPalette::TintDisabled), QIcon::Disabled);
    pAction->setIcon(icon);
}

// The entry of a fish-eye display mode (0 1P ... 5 raw) by its command id; 0 for none.
int DisplayModeEntry(int nDisplay)
{
    static const int kEntries[] = {49, 50, 51, 52, 67, 66};
    // View 3 gives 67 and view 5 gives 66. A value outside the table gives 0, an id no entry
    // carries, so Entry returns null and CheckOne skips it.
    return nDisplay >= 0 && nDisplay < 6 ? kEntries[nDisplay] : 0;
}

}  // namespace

QRealMonitorMenu::QRealMonitorMenu(QWidget* pParent, bool bManualRecord)
    : QMenu(pParent), m_bManualRecord(bManualRecord)
{
}

// Puts the id in the action's data and in the map, which keeps one action per id: a second Add
// with the same id in one build would replace the first in Entry's answers.
QAction* QRealMonitorMenu::Add(QMenu* pMenu, const char* pszText, int nId, const char* pszObject)
{
    QAction* pAction = pMenu->addAction(QObject::tr(pszText));
    pAction->setData(nId);
    if (pszObject != nullptr)
        pAction->setObjectName(pszObject);
    m_entries.insert(nId, pAction);
    return pAction;
}

void QRealMonitorMenu::BuildMenu(const RealMonitorMenuState& s)
{
    if (!isEmpty())
        clear();
    // The clear above deletes actions this menu owns, so pointers kept from the last build must go
    // before anything looks them up.
    m_entries.clear();
    const bool bPlaying = s.nVideoState == Grid::OpenVideo_Result_Complete;
    const Grid::WndInfo& r = s.record;

    m_pTrackMenu = addMenu(QObject::tr("MasterSlave Track"));
    Add(m_pTrackMenu, "Start ManualTrack", 33);
    Add(m_pTrackMenu, "Start MSPointTrack", 34);
    addSeparator();
    SetIcon(Add(this, "Close Video", 1, "MENU_CLOSE_VIDEO"), "close", false);
    Add(this, "Close All Video", 2, "MENU_CLOSE_ALL_VIDEO");
    addSeparator();
    m_pShareMenu = addMenu(QObject::tr("SendAlarmInfo"));
    m_pShareMenu->menuAction()->setObjectName("MENU_SEND_ALARM_INFO");
    m_pShareMenu->menuAction()->setData(24);
    m_entries.insert(24, m_pShareMenu->menuAction());
    SetIcon(m_pShareMenu->menuAction(), "share", false);
    Add(m_pShareMenu, "Share this video", 64, "MENU_SHARE_VIDEO_ONE");
    Add(m_pShareMenu, "Share all video", 65, "MENU_SHARE_VIDEO_ALL");
    m_pShareMenu->menuAction()->setEnabled(bPlaying);
    SetEnabled(Entry(64), bPlaying);
    SetEnabled(Entry(65), bPlaying);
    SetIcon(Add(this, "Start Record", 3, "MENU_RECORD"), "record", false);
    QAction* pManual = Add(this, "Start Record Manual", 39, "MENU_RECORD");
    SetIcon(pManual, "record", false);
    pManual->setVisible(m_bManualRecord);
    // For an id without '@', a running platform recording enables the entry whatever the stream
    // type; otherwise the type must be 1 or 2, so type 3 alone greys it. The playing branch below
    // leaves this as set here.
    pManual->setEnabled(!s.strChannelId.contains('@') &&
                        (s.bPlatformRecord || s.nStreamType == 1 || s.nStreamType == 2));
    SetIcon(Add(this, "Capture Picture", 4, "MENU_CAPTURE_PIC"), "snapshot", false);
    Add(this, "Continue Capture Picture", 5, "MENU_CON_CAPTURE_PIC");
    addSeparator();
    m_pStreamMenu = addMenu(QObject::tr("Stream Type"));
    m_pStreamMenu->menuAction()->setObjectName("MENU_STREAM_TYPE");
    Add(m_pStreamMenu, "Main Stream", 6, "MENU_MAIN_STREAM");
    Add(m_pStreamMenu, "Assist Stream", 7, "MENU_ASSIST_STREAM");
    Add(m_pStreamMenu, "Third Stream", 35, "MENU_THIRD_STREAM");
    m_pStreamMenu->menuAction()->setEnabled(!s.bNoStreamSwitch);
    m_pPlayModeMenu = addMenu(QObject::tr("Play Mode"));
    m_pPlayModeMenu->menuAction()->setObjectName("MENU_QUALITY");
    Add(m_pPlayModeMenu, "Quality", 8, "MENU_QUALITY_STREAMEREALTIME");
    Add(m_pPlayModeMenu, "Smooth", 9, "MENU_QUALITY_STREAMEFILE");
    Add(m_pPlayModeMenu, "Poise", 25, "MENU_QUALITY_STREAMEPOISE");
    Add(m_pPlayModeMenu, "UserDefine", 32, "MENU_QUALITY_STREAMEUSER");
    Add(this, "VideoAdjust", 23, "MENU_ADJUST");
    addSeparator();
    const bool bFishAllowed = !s.bByPreview && !s.bTourOrPlan && bPlaying;
    QMenu* pFit = addMenu(QObject::tr("Fisheye_FitMode"));
    Add(pFit, "Fisheye_FitMode_Wall", 40);
    Add(pFit, "Fisheye_FitMode_Top", 41);
    Add(pFit, "Fisheye_FitMode_Terra", 48);
    // Capability bit 1 opens the fish-eye menus and bit 2 the ElcFocus entry: a value of 3 allows
    // both, 2 only the focus.
    const bool bFit = bFishAllowed && (r.nCapability & 1) != 0;
    pFit->menuAction()->setEnabled(bFit);
    // The mount in use is the checked one.
    static const int kMountEntries[] = {40, 41, 48};
    // The range test keeps a mount outside 0 to 2 from indexing past the table; mount 2 checks
    // entry 48.
    if (bFit && r.nFisheyeMount >= 0 && r.nFisheyeMount < 3)
        CheckOne(Entry(kMountEntries[r.nFisheyeMount]));
    QMenu* pDisplay = addMenu(QObject::tr("Fisheye_DisplayMode"));
    Add(pDisplay, "Fisheye_DisplayMode_Origial", 66);
    Add(pDisplay, "Fisheye_DisplayMode_1Par", 49);
    Add(pDisplay, "Fisheye_DisplayMode_2Par", 50);
    Add(pDisplay, "Fisheye_DisplayMode_OneThree", 67);
    Add(pDisplay, "Fisheye_DisplayMode_1Region", 51);
    Add(pDisplay, "Fisheye_DisplayMode_4Region", 52);
    // The display modes also need fish-eye mode 1, while ElcFocus below is checked in mode 2, so
    // this submenu is grey whenever the focus entry is checked.
    const bool bDisplay = bFishAllowed && (r.nCapability & 1) != 0 && r.nFisheyeMode == 1;
    pDisplay->menuAction()->setEnabled(bDisplay);
    if (bDisplay) {
        SetEnabled(Entry(50), r.nFisheyeMount != 0);
        CheckOne(Entry(DisplayModeEntry(r.nFisheyeView)));
    }
    const bool bFocus = bFishAllowed && (r.nCapability & 2) != 0;
    QAction* pFocus = Add(this, "ElcFocus", 53);
    pFocus->setEnabled(bFocus);
    if (bFocus && r.nFisheyeMode == 2)
        CheckOne(pFocus);
    addSeparator();
    SetIcon(Add(this, "Start Audio", 17, "MENU_AUDIO"), "audio", false);
    SetIcon(Add(this, "Start Talk", 18, "MENU_TALK"), "talk", false);
    addSeparator();
    m_pIvsMenu = addMenu(QObject::tr("IVS Cover"));
    Add(m_pIvsMenu, "IVS Rule", 21);
    Add(m_pIvsMenu, "IVS Object", 22);
    addSeparator();
    SetIcon(Add(this, "Pause Video Task", 54, "MENU_PAUSE_TASK"), "task-pause", false);
    Add(this, "Save Video Task", 19, "MENU_SAVE_TASK");
    addSeparator();
    // Created without being added, because its place in the menu depends on the count its filling
    // returns. A result below 1 means nothing was put in it, so it is deleted and a grey entry
    // stands in.
    QMenu* pAlarmOut = new QMenu(QObject::tr("Alarm output control"), this);
    m_pAlarmOutMenu = nullptr;
    if (BuildAlarmOutMenu(pAlarmOut, s.strChannelId) < 1) {
        delete pAlarmOut;
        addAction(QObject::tr("Alarm output control"))->setEnabled(false);
    } else {
        addMenu(pAlarmOut);
        m_pAlarmOutMenu = pAlarmOut;
    }
    addSeparator();
    QMenu* pFavorite = addMenu(QObject::tr("Add To Favorite"));
    pFavorite->menuAction()->setObjectName("MENU_ADD_TO_FAVORITE");
    pFavorite->menuAction()->setData(55);
    m_entries.insert(55, pFavorite->menuAction());
    Add(pFavorite, "Add One", 56, "MENU_ADD_TO_FAVORITE_ONE")->setEnabled(bPlaying);
    Add(pFavorite, "Add All", 57, "MENU_ADD_TO_FAVORITE_ALL");
    pFavorite->menuAction()->setEnabled(bPlaying);
    addSeparator();
    Add(this, s.bFullScreen ? "Exit Full Screen" : "Full Screen", 20, "MENU_FULL_SCREEN");

    SetEnabled(Entry(2), s.bAnyVideo);
    SetEnabled(Entry(19), s.bAnyVideo && !s.bByPreview);
    // A failed open keeps the entry enabled even in state 0, so the cell can still be closed. The
    // tour and preview branch below replaces this default.
    SetEnabled(Entry(1), s.bFailure || s.nVideoState != 0);
    m_pTrackMenu->menuAction()->setVisible(s.bMasterSlave);

    const QList<int> media = {3, 39, 17, 18, 23};
    // Shared by the tour or preview branch and the idle one. It uses the submenu pointers set
    // above, so it can run only after they are built. A master-slave cell's track menu stays
    // visible but grey.
    auto disableMedia = [&] {
        for (int nId : media)
            SetEnabled(Entry(nId), false);
        m_pStreamMenu->menuAction()->setEnabled(false);
        SetEnabled(Entry(6), false);
        SetEnabled(Entry(7), false);
        m_pPlayModeMenu->menuAction()->setEnabled(false);
        SetEnabled(Entry(9), false);
        m_pIvsMenu->menuAction()->setEnabled(false);
        if (s.bMasterSlave) {
            m_pTrackMenu->menuAction()->setVisible(true);
            m_pTrackMenu->menuAction()->setEnabled(false);
        }
    };
    // Tested before playing, so a tour cell that plays still gets this restricted set: capture and
    // pause stay available, closing does not. A preview can be closed but has no capture.
    if (s.bTourOrPlan || s.bByPreview) {
        SetEnabled(Entry(4), bPlaying && !s.bByPreview);
        SetEnabled(Entry(5), bPlaying && !s.bByPreview);
        SetEnabled(Entry(1), s.bByPreview);
        SetEnabled(Entry(2), s.bByPreview);
        m_pShareMenu->setEnabled(!s.bByPreview);
        SetEnabled(Entry(19), false);
        disableMedia();
        const bool bPause = s.bTourOrPlan && bPlaying;
        SetEnabled(Entry(54), bPause);
        // The id stays 54 when the text turns to Resume, so a receiver must tell pausing from
        // resuming by the task's state, not by the id.
        if (bPause && r.byTaskPause != 0) {
            Entry(54)->setText(QObject::tr("Resume Video Task"));
            SetIcon(Entry(54), "task-pause", true);
        }
    } else if (bPlaying) {
        SetEnabled(Entry(23), true);
        SetEnabled(Entry(54), false);
        // Running functions get a Stop text and a lit icon under their unchanged ids. Entry is
        // used without a null test here because these ids are added in every build.
        if (s.bLocalRecord) {
            Entry(3)->setText(QObject::tr("Stop Record"));
            SetIcon(Entry(3), "record", true);
        }
        if (s.bPlatformRecord) {
            Entry(39)->setText(QObject::tr("Stop Record Manual"));
            SetIcon(Entry(39), "record", true);
        }
        if (s.bAudio) {
            Entry(17)->setText(QObject::tr("Stop Audio"));
            SetIcon(Entry(17), "audio", true);
        }
        if (s.bTalk) {
            Entry(18)->setText(QObject::tr("Stop SoundTalk"));
            SetIcon(Entry(18), "talk", true);
        }
        // Values outside the named ones fall to the last choice: stream type 3 checks 35, and play
        // mode 3 checks 32.
        CheckOne(Entry(s.nStreamType == 1 ? 6 : s.nStreamType == 2 ? 7 : 35));
        CheckOne(Entry(s.nPlayMode == 0 ? 8 : s.nPlayMode == 1 ? 9 : s.nPlayMode == 2 ? 25 : 32));
        if (s.bIvsChannel) {
            Entry(21)->setCheckable(true);
            Entry(21)->setChecked(s.bIvsRule);
            Entry(22)->setCheckable(true);
            Entry(22)->setChecked(s.bIvsObject);
        } else {
            m_pIvsMenu->menuAction()->setEnabled(false);
        }
        SetEnabled(Entry(18), s.bTalkAllowed);
        if (s.bMasterSlave) {
            m_pTrackMenu->menuAction()->setVisible(true);
            m_pTrackMenu->menuAction()->setEnabled(true);
            // Each kind of tracking locks the other's entry: with only point tracking on, 33 is
            // grey while 34 stays usable and checked.
            SetEnabled(Entry(33), !s.bPointTrack);
            SetEnabled(Entry(34), !s.bManualTrack);
            if (s.bManualTrack)
                CheckOne(Entry(33));
            if (s.bPointTrack)
                CheckOne(Entry(34));
        }
    } else {
        SetEnabled(Entry(54), false);
        SetEnabled(Entry(4), false);
        SetEnabled(Entry(5), false);
        disableMedia();
    }
}

// Returns the number of outputs listed for the device, not the number shown. A missing component,
// an empty id or a failed device lookup also gives 0, and then nothing has been added.
int QRealMonitorMenu::BuildAlarmOutMenu(QMenu* pSubMenu, const QString& strChannelId)
{
    if (m_pDeviceInfo == nullptr || pSubMenu == nullptr || strChannelId.isEmpty())
        return 0;
    DeviceInfo device;
    if (m_pDeviceInfo->GetDeviceInfoByChnlId(strChannelId.toStdString().c_str(), device) != 0 ||
        device.m_strId.empty())
        return 0;
    const std::vector<std::string> outputs = ListAlarmOutputs(m_pDeviceInfo, device.m_strId);
    const QFontMetrics metrics(font());
    // The limit counts positions in the list, so an output whose channel lookup fails still uses
    // up one of the five places.
    for (size_t i = 0; i < outputs.size() && i < kAlarmOutShown; ++i) {
        ChannelInfo channel;
        if (m_pDeviceInfo->GetChannelBaseInfo(outputs[i].c_str(), channel) != 0)
            continue;
        // Shortened to 120 pixels in this menu's font for display only; the actions carry the full
        // output id.
        const QString strName =
            metrics.elidedText(QString::fromStdString(channel.m_strName), Qt::ElideRight, 120);
        QMenu* pOutput = pSubMenu->addMenu(strName);
        const QString strId = QString::fromStdString(outputs[i]);
        auto* pOpen = new QAlarmLinkAction(QObject::tr("Open"), strId, this);
        // Set directly rather than through Add, because 36 and 37 repeat for each output and the
        // map would keep only the last.
        pOpen->setData(36);
        pOutput->addAction(pOpen);
        if (AlarmOutputClosable(channel)) {
            auto* pClose = new QAlarmLinkAction(QObject::tr("Close"), strId, this);
            pClose->setData(37);
            pOutput->addAction(pClose);
        }
    }
    // Five outputs fit without this entry; with seven, the first five places are used and the
    // entry stands for the rest.
    if (outputs.size() > kAlarmOutShown)
        Add(pSubMenu, "More...", 38);
    return int(outputs.size());
}

void QRealMonitorMenu::LoadStyleSheet()
{
    LoadModuleStyleSheet(this, "QPlayerWnd", objectName());
}

}  // namespace GXM
