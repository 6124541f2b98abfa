#include "SweepDialogs.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cstdio>

#include "../AppTestSupport.h"
#include "SweepCheck.h"
#include "client/media/DownloadInfoManager.h"
#include "client/media/IDownloadComponent.h"
#include "gui/app/QAlarmSuspendCtrl.h"
#include "gui/app/QClientInitCtrl.h"
#include "gui/app/QContainManager.h"
#include "gui/app/QHomeLoginInfo.h"
#include "gui/app/QHomeTileRow.h"
#include "gui/app/QInputNewPasswdDlg.h"
#include "gui/app/QKVAClientApp.h"
#include "gui/app/QKVAHomePage.h"
#include "gui/app/QSdkLogin.h"
#include "gui/app/QSingleMainDlg.h"
#include "gui/app/QUnlockDlg.h"
#include "gui/common/QAlarmHandleDlg.h"
#include "gui/common/QAlarmManageAlarmOutListDlg.h"
#include "gui/common/QCommon.h"
#include "gui/common/QCommonCtrl/QEmapTVMatrixWnd.h"
#include "gui/common/QCommonCtrl/QTimeInputDlg.h"
#include "gui/common/QMessageBoxEx.h"
#include "gui/common/QNotifyDlg.h"
#include "gui/common/QTalkMediaTranDlg.h"
#include "gui/common/devicetree/QDevTreeMenu.h"
#include "gui/common/devicetree/QFavouriteAddWnd.h"
#include "gui/common/face/CFaceListDlg.h"
#include "gui/common/face/CMatchListDlg.h"
#include "gui/common/playwnd/QLocalPlayBackWnd.h"
#include "gui/common/playwnd/QLocalPlaybackMenu.h"
#include "gui/common/playwnd/QPlaybackMenu.h"
#include "gui/common/popupplay/QMultiPlaybackCommonctrl.h"
#include "gui/common/popupplay/QPlaybackCommonCtrl.h"
#include "gui/common/popupvideo/QLinkVideoPopup.h"
#include "gui/common/popupvideo/QRealPlayWnd.h"
#include "gui/common/ptz/QAssistantCmdDlg.h"
#include "gui/common/ptz/QCruiseSetDlg.h"
#include "gui/common/ptz/QCruiseTabwndDlg.h"
#include "gui/common/ptz/QFishEyeCtrl.h"
#include "gui/common/ptz/QFocusControlCtrl.h"
#include "gui/common/ptz/QPreSetPosDlg.h"
#include "gui/common/ptz/QPresetposTabwndDlg.h"
#include "gui/common/ptz/QPtzCtrl.h"
#include "gui/common/ptz/QPtzMenuDlg.h"
#include "gui/common/share/CFLSendAlarmListDlg.h"
#include "gui/common/share/QRealMonitorUserNotify.h"
#include "gui/common/smartwnd/CWndSplitStore.h"
#include "gui/common/smartwnd/QCustomSplitDlg.h"
#include "gui/common/snapshot/QSnapPicCtrl.h"
#include "gui/common/snapshot/QUploadPicDlg.h"
#include "gui/common/tvwall/QOpenWndTitleDlg.h"
#include "gui/common/tvwall/QTVWallOpenWndDlg.h"
#include "gui/common/videogrid/QVideoColorAdjustCtrl.h"
#include "gui/modules/alarmcentre/QAlarmLinkCellGrid.h"
#include "gui/modules/alarmcentre/QAlarmLinkControlBtnDlg.h"
#include "gui/modules/alarmcentre/QAlarmLinkCtrl.h"
#include "gui/modules/alarmcentre/QAlarmLinkListShowDlg.h"
#include "gui/modules/alarmcentre/QAlarmLinkVideoWndDlg.h"
#include "gui/modules/alarmcentre/QAlarmManageAlarmDealWithDlgEx.h"
#include "gui/modules/alarmcentre/QAlarmManageAlarmQueryDlg.h"
#include "gui/modules/alarmcentre/QAlarmManageBayPicShowDlg.h"
#include "gui/modules/alarmcentre/QAlarmManageDetailInfoDlg.h"
#include "gui/modules/alarmcentre/QAlarmTableModel.h"
#include "gui/modules/alarmhost/QDefenceDetailWnd.h"
#include "gui/modules/alarmscheme/QAlarmMultiSetPanels.h"
#include "gui/modules/alarmscheme/QAlarmSchemeConfigDlg.h"
#include "gui/modules/alarmscheme/QAlarmSchemeLinkPages.h"
#include "gui/modules/alarmscheme/QAlarmSchemeMainDlg.h"
#include "gui/modules/alarmscheme/QAlarmSchemePages.h"
#include "gui/modules/alarmscheme/QAlarmSchemeSourceDlg.h"
#include "gui/modules/anpr/QANPRForEntrance.h"
#include "gui/modules/anpr/QMiniAnprMonitorWnd.h"
#include "gui/modules/anpr/QPicViewWnd.h"
#include "gui/modules/diagnosis/QDiagnoseHistoryInfo.h"
#include "gui/modules/diagnosis/QPlaybackWnd.h"
#include "gui/modules/diagnosis/QRealWnd.h"
#include "gui/modules/door/QDoorChannelDetailWnd.h"
#include "gui/modules/dynenv/QCtrlOrderSendDlg.h"
#include "gui/modules/dynenv/QDynEnvLinkCtrl.h"
#include "gui/modules/dynenv/QListFilterSelectDlg.h"
#include "gui/modules/dynenv/QSensorOrderDlg.h"
#include "gui/modules/liveview/CIvsFDlg.h"
#include "gui/modules/liveview/QAddDevInfoDlg.h"
#include "gui/modules/liveview/QInstantPlaybackBar.h"
#include "gui/modules/liveview/QLinkVideoWnd.h"
#include "gui/modules/liveview/QMultiVideoPreview.h"
#include "gui/modules/liveview/QRealMonitorMenu.h"
#include "gui/modules/liveview/QSaveTaskCtrl.h"
#include "gui/modules/localres/QPicPreviewCtrl.h"
#include "gui/modules/localres/QResMgrMenu.h"
#include "gui/modules/playback/QCutPosMenu.h"
#include "gui/modules/playback/QDownLoadMgrDlg.h"
#include "gui/modules/playback/QDownloadByDlg.h"
#include "gui/modules/playback/QDownloadByFileWnd.h"
#include "gui/modules/playback/QDownloadByTimeWnd.h"
#include "gui/modules/playback/QDownloadTaskStore.h"
#include "gui/modules/playback/QLocalPlayBackCtrl.h"
#include "gui/modules/playback/QLockDlg.h"
#include "gui/modules/playback/QPopupSplitDlg.h"
#include "gui/modules/playback/QQueryRecordCtrl.h"
#include "gui/modules/playback/QRecFilterWnd.h"
#include "gui/modules/playback/QRecordLockListDlg.h"
#include "gui/modules/playback/QTagDlg.h"
#include "gui/modules/playback/QTagMgrDlg.h"
#include "gui/modules/playback/QTimePlayBackCtrl.h"
#include "gui/modules/playback/QUDSChnlSelTreeWnd.h"
#include "gui/modules/talk/QTMRClickAction.h"
#include "gui/modules/tour/QProjAbsoluteSetDlg.h"
#include "gui/modules/tour/QProjRelativeSetDlg.h"
#include "gui/modules/tour/QTaskBatchPanels.h"
#include "gui/modules/tour/QTaskCtrlManager.h"
#include "gui/modules/tour/QTaskSetDlg.h"
#include "gui/modules/tour/QTaskTableWidgets.h"
#include "gui/modules/tour/QWndSchemeDlg.h"
#include "gui/modules/tvwall/QSetMatrixPlanDlg.h"
#include "gui/modules/tvwall/QTVPlanPages.h"
#include "gui/modules/tvwall/QTVStepDialogs.h"
#include "gui/modules/tvwall/QTVStepTable.h"
#include "gui/modules/tvwall/QTVWallScreenSwitchDlg.h"

using namespace GXM;

namespace sweep {

namespace {

// A dialog the case makes and owns, over the page.
using Open = std::function<QWidget*(QKVAClientApp&, QWidget*, std::unique_ptr<QWidget>*)>;

// Turns a plain factory into an opener: the widget made is both what the case owns and what is
// returned. The widget is usually a Qt child of the page as well. Deleting it through the slot
// takes it off the page's child list, so that is fine, but the slot has to be emptied before the
// page is destroyed, or the widget would be deleted twice.
Open Own(std::function<QWidget*(QKVAClientApp&, QWidget*)> make)
{
    // The factory is captured by value, since the opener is stored in the table and called long
    // after this function has returned.
    return [make](QKVAClientApp& app, QWidget* pPage, std::unique_ptr<QWidget>* pOwned) -> QWidget* {
        // The new widget is made before reset() deletes whatever the slot held, so for a moment
        // both exist if the slot is used again without being emptied.
        pOwned->reset(make(app, pPage));
        return pOwned->get();
    };
}

// The cast gives null when no module stands under this key or when it has another type. The tour
// openers use the result straight away, so they rely on the tour page having been brought up
// first, which ShowPage does by waiting until the module exists and is visible.
QTaskCtrlManager* Tours(QKVAClientApp& app)
{
    return qobject_cast<QTaskCtrlManager*>(app.Module("GXM::QTaskCtrlManager"));
}

// A menu the case builds, over the page.
template <class T>
Open Menu(std::function<void(T*)> build)
{
    // Works like Own, but makes the menu itself and leaves only the filling to the caller, so a
    // case is one call on the menu. The menu is not popped up here; it comes back filled and it is
    // up to the caller to show it.
    return [build](QKVAClientApp&, QWidget* pPage, std::unique_ptr<QWidget>* pOwned) -> QWidget* {
        auto* pMenu = new T(pPage);
        // The menu is filled before the slot takes it, so the caller never gets a half-built one.
        // A menu that fills itself in its constructor is given an empty function here, as the cut
        // menu and the linkage cell menu are.
        build(pMenu);
        pOwned->reset(pMenu);
        return pMenu;
    };
}

// A panel of the camera functions and the dialog it opens, the panel owned by the dialog's case.
template <class T>
Open PtzDialog()
{
    // Slot and return value differ here: the case owns the camera panel, while the dialog is what
    // gets looked at. The dialog is built on the panel, so the panel has to live as long as the
    // dialog does, and putting the dialog into the slot instead would leave the panel behind on
    // the page after the case.
    return [](QKVAClientApp&, QWidget* pPage, std::unique_ptr<QWidget>* pOwned) -> QWidget* {
        auto* pPanel = new QPtzCtrl(pPage);
        pOwned->reset(pPanel);
        auto* pDialog = new T(pPanel);
        return pDialog;
    };
}

// The first alarm of the alarm centre's real-time table, as the demo pushed it.
AlarmInfoPtr FirstAlarm(QWidget* pPage)
{
    // Stays null when the wait runs out without an alarm. Both callers test for that and then show
    // their dialog without one, so a slow or silent demo costs the content of the dialog but not
    // the case.
    AlarmInfoPtr alarm;
    apptest::WaitFor([&] {
        // The table is found by the type of its model, not by an object name. Views without a
        // model or with another kind of model drop out through the cast, which gives null for
        // them, and the row count is checked before row 0 is read. The search starts afresh on
        // each try, so a view created or filled during the wait is still found.
        for (auto* pView : pPage->findChildren<QAbstractItemView*>())
            if (auto* pModel = qobject_cast<QAlarmTableModel*>(pView->model());
                pModel && pModel->rowCount() > 0) {
                // The pointer is copied out through the captured reference, so the result does not
                // depend on the row still being there when the dialog is filled.
                alarm = pModel->At(0);
                return true;
            }
        return false;
    });
    return alarm;
}

// One store for the whole run, made on first use. The custom split dialog is handed its address,
// so it has to outlive any such dialog; a store local to the opener would be gone as soon as the
// dialog was returned. Whatever one dialog puts in it is still there for the next.
CWndSplitStore& SplitStore()
{
    static CWndSplitStore store;
    return store;
}

// Record files of the demo's day, one in each download state.
QDownloadByDlg* DownloadByWithFiles(QWidget* pParent)
{
    auto* pDialog = new QDownloadByDlg(pParent);
    // Six entries, to match the six states set on the model further down. A change to one count
    // needs the same change to the other.
    std::vector<RWSdk::RecordQueryItem> files(6);
    // Eight in the morning of today in local time, as seconds since the epoch, cut to 32 bits to
    // match the arithmetic on the record times below.
    const int32_t nDay = int32_t(QDateTime(QDate::currentDate(), QTime(8, 0)).toSecsSinceEpoch());
    // Each record starts an hour after the one before and lasts half an hour: file 0 runs 08:00 to
    // 08:30, file 1 09:00 to 09:30 and file 5 13:00 to 13:30. The remainder makes nValue1 go 0, 1,
    // 2, 0, 1, 2, so each of the three values shows up twice.
    for (size_t n = 0; n < files.size(); ++n) {
        files[n].nValue1 = int32_t(n % 3);
        files[n].nBeginTime = nDay + int32_t(n) * 3600;
        files[n].nEndTime = files[n].nBeginTime + 1800;
        files[n].nValue2 = 2048;
        // Gives rec00.zav to rec05.zav. The size comes from the field itself, so a longer name
        // would be cut and still end in a null byte; this holds only while szFileName is an array
        // and not a pointer.
        std::snprintf(files[n].szFileName, sizeof files[n].szFileName, "rec%02zu.zav", n);
    }
    // The records are in ascending order, so the begin of the first and the end of the last span
    // them all, here 08:00 to 13:30.
    pDialog->SetPlayCtrlInfo(0, QStringLiteral("1000001$1$0$0"), QStringLiteral("Lobby Camera"),
                             QDownloadByDlg::kSourceDevice, 1, files.front().nBeginTime,
                             files.back().nEndTime);
    pDialog->SetRecordFiles(QStringLiteral("Head Office NVR"), files);
    // One number per file, in the order of the files, set after the files so that there are rows
    // for the states to belong to.
    pDialog->FilePage()->Model()->SetStates({0, 1, 2, 3, 4, 5});
    return pDialog;
}

// A download component that only hands out ids: the by-time rows' states come
// from the reports the sample makes.
class IdsOnlyDownloads : public IDownloadComponent {
public:
    // The two by-time calls for a single channel are the only downloads that succeed here, as they
    // are what the by-time sample starts. The arguments are ignored: nothing is fetched, no file
    // is written and the listener is not kept.
    int DownloadDeviceStreamByTime(const char*, int64_t, int64_t, const char*, int64_t, int,
                                   IDownloadListener*, int, bool, const char*, const char*, int) override
    {
        // Counting up before returning makes the first id 1. This counter is shared with the
        // centre variant and with NewDownloadId, so no two of them hand out the same number and
        // none gives 0 or -1.
        return ++m_nId;
    }
    int DownloadCenterStreamByTime(const char*, int64_t, int64_t, const char*, int64_t, int,
                                   IDownloadListener*, int, bool, const char*, const char*, int) override
    {
        return ++m_nId;
    }
    int DownloadCenterStreamByFile(const char*, const RWSdk::PlaybackSourceInfo*, const char*, int64_t, int,
                                   IDownloadListener*, bool, const char*, const char*, int) override
    {
        // Downloads by file get no id. The value cannot be mistaken for a real one, since the
        // counter starts at 1.
        return -1;
    }
    int DownloadDeviceStreamByFile(const char*, const RWSdk::PlaybackSourceInfo*, const char*, int64_t, int,
                                   IDownloadListener*, bool, const char*, const char*, int) override
    {
        return -1;
    }
    // This overload takes several channels and time spans at once and is refused like the by-file
    // calls; the sample starts its rows through the single-channel one.
    int DownloadDeviceStreamByTime(const std::vector<std::string>&, int, const std::vector<int64_t>&,
                                   const std::vector<int64_t>&, const char*, int64_t, int, IDownloadListener*,
                                   int, int) override
    {
        return -1;
    }
    int DownloadDeviceStreamByFile(const char*, const char*, int, int, const char*, int64_t,
                                   const RWSdk::PlaybackSourceInfo*, int, IDownloadListener*, int) override
    {
        return -1;
    }
    // The control calls report 0 and change nothing, so buttons wired to them can be pressed
    // without a state moving. A state changes only when the sample reports it to the dialog.
    int StopDownload(int, bool) override { return 0; }
    int PauseDownload(int) override { return 0; }
    int ContinueDownload(int) override { return 0; }
    int StopAllDownload() override { return 0; }
    int PauseAllDownload() override { return 0; }
    int ContinueAllDownload() override { return 0; }
    int ReDownload(int, IDownloadListener*, int) override { return -1; }
    // Listeners are neither stored nor called. No progress report can therefore come in later and
    // overwrite the states the sample has set.
    int AddListen(IDownloadListener*, bool) override { return 0; }
    int DeleteListen(IDownloadListener*) override { return 0; }
    int Init(IPlaybackComponent*) override { return 0; }
    int UnInit() override { return 0; }
    DownloadInfoMap GetDownloadInfos() override { return {}; }
    int DetachComponent() override { return 0; }
    // Both lists are read from the same manager object that GetDownloadInfoManager gives out, so
    // an entry written through that pointer turns up here as well. The maps are returned by value,
    // and changing a returned copy has no effect on the component.
    PlayBackCtrlDownloadMap GetDownloadInfoList() override { return m_infos.m_infos; }
    PlayBackCtrlDownloadMap GetDownloadInfoList2() override { return m_infos.m_infos2; }
    // Points into this object, so it is valid only as long as the component is. The one instance
    // is a function static for that reason among others.
    DownloadInfoManager* GetDownloadInfoManager() override { return &m_infos; }
    int GetDownloadQueryId(int) override { return 0; }
    int SetCountMarkedFiles(bool) override { return 0; }
    int SetCutFileSize(int) override { return 0; }
    // Takes its number from the same counter as the downloads, which leaves gaps in the ids seen
    // by either side. Ids should be compared for equality and not expected to be consecutive.
    int NewDownloadId() override { return ++m_nId; }

private:
    DownloadInfoManager m_infos;
    // The last id handed out; 0 means none yet. It is not reset between dialogs, as the instance
    // is shared by all of them.
    int m_nId = 0;
};

// The by-time page of yesterday's query with a row in each state: the first
// new, the others started and then reported waiting, downloading, paused,
// finished and failed.
QDownloadByDlg* DownloadByTimeWithRows(QWidget* pParent)
{
    // Static because the dialog and its manager are given the address and live on after this
    // function returns. The id counter goes on from one dialog to the next, which is why the ids
    // are read back from the rows below and not assumed to start at 1.
    static IdsOnlyDownloads component;
    // The folder is made on first use and removed, with anything in it, when the program ends. As
    // a local it would be deleted on return and leave the dialog with a path that no longer
    // exists.
    static QTemporaryDir folder;
    auto* pDialog = new QDownloadByDlg(pParent);
    // The manager is built on the dialog, not on the page, since it is needed only for as long as
    // the dialog is. Component, manager and folder are all in place before StartDownload is called
    // further down.
    auto* pManager = new QDownLoadMgrDlg(pDialog);
    pManager->SetComponents(&component);
    pDialog->SetComponents(&component);
    pDialog->SetManager(pManager);
    pDialog->SetDownloadPath(folder.path());
    // Yesterday and not today, so the whole span from 08:00 to 14:00 lies in the past at whatever
    // hour the sweep runs.
    const QDate day = QDate::currentDate().addDays(-1);
    pDialog->SetQueryDate(day.year(), day.month(), day.day());
    const int64_t nDay = QDateTime(day, QTime(8, 0)).toSecsSinceEpoch();
    const QString strChannel = QStringLiteral("1000001$1$0$0");
    const int nRows = 6;
    // A single record covers the whole span: six hours, 6 * 3600 = 21600 seconds, from 08:00 to
    // 14:00. Each row's half hour then falls inside recorded time.
    std::vector<RWSdk::RecordQueryItem> files(1);
    files[0].nBeginTime = int32_t(nDay);
    files[0].nEndTime = int32_t(nDay + nRows * 3600);
    files[0].nValue2 = 2048;
    pDialog->SetPlayCtrlInfo(0, strChannel, QStringLiteral("Lobby Camera"), QDownloadByDlg::kSourceDevice, 1,
                             files[0].nBeginTime, files[0].nEndTime);
    pDialog->SetRecordFiles(QStringLiteral("Head Office NVR"), files);
    QDownloadByTimeWnd* pPage = pDialog->TimePage();
    // Row n covers the first half of hour n: row 0 is 08:00 to 08:30, row 2 is 10:00 to 10:30 and
    // row 5 is 13:00 to 13:30, the last one still inside the record's end at 14:00.
    for (int n = 0; n < nRows; ++n) {
        // The page starts with one row of its own, so only five are added for six in all. Adding
        // one for row 0 as well would leave a spare row at the end with no times set.
        if (n > 0)
            pPage->AddRow();
        pPage->BeginEdit(n)->setDateTime(QDateTime::fromSecsSinceEpoch(nDay + n * 3600));
        pPage->EndEdit(n)->setDateTime(QDateTime::fromSecsSinceEpoch(nDay + n * 3600 + 1800));
        // Row 0 is left unticked so that starting the download passes it by and it stays new; rows
        // 1 to 5 are ticked.
        pPage->SetRowTicked(n, n > 0);
    }
    // Has to come after the ticks and times and before the reports: it is here that the ticked
    // rows get their ids from the component, and the loop below addresses its reports by those
    // ids.
    pDialog->StartDownload();
    // One state for each started row, so there must be nRows - 1 of them. Row n takes entry n - 1:
    // row 1 is waiting, row 4 finished and row 5 failed.
    const int kStates[] = {QDownloadTask::kWaiting, QDownloadTask::kDownloading, QDownloadTask::kPaused,
                           QDownloadTask::kFinished, QDownloadTask::kFailed};
    for (int n = 1; n < nRows; ++n) {
        const int nState = kStates[n - 1];
        // Takes the place of the reports a real component would send. Channel, id and file name
        // together say which download is meant, so they are the same values the row was started
        // with. The finished row is given 100 percent and the others 25, so a partly filled
        // progress shows next to a full one.
        pDialog->UpdateDownloadState(strChannel, pPage->RowDownloadId(n), pDialog->FileName(),
                                     nState == QDownloadTask::kFinished ? 100 : 25, nState, 1024);
    }
    // Brings the filled tab to the front, so the sweep sees these rows and not another tab of the
    // same dialog.
    pDialog->Tabs()->setCurrentIndex(QDownloadByDlg::kTabByTime);
    return pDialog;
}

// The manager with a task in each state, as a store of an earlier run brings them.
QDownLoadMgrDlg* DownloadManagerWithTasks(QWidget* pParent)
{
    // Kept until the program ends, since the manager works on with the store file in it after this
    // function returns. A second call writes to the same file name, so two managers opened this
    // way would share one store.
    static QTemporaryDir folder;
    QList<QDownloadTask> tasks;
    const int64_t nDay = QDateTime(QDate::currentDate(), QTime(8, 0)).toSecsSinceEpoch();
    // Six tasks for five states: finished comes twice, the second time as the last row.
    for (int nState : {QDownloadTask::kWaiting, QDownloadTask::kDownloading, QDownloadTask::kPaused,
                       QDownloadTask::kFinished, QDownloadTask::kFailed, QDownloadTask::kFinished}) {
        QDownloadTask task;
        // The size of the list before the task is appended serves as its index, so the names run
        // from task0.zav to task5.zav. Only the paths are made up here; no such files are written,
        // not even for the finished tasks.
        task.strFile = folder.filePath(QStringLiteral("task%1.zav").arg(tasks.size()));
        task.strChannelId = QStringLiteral("1000001$1$0$0");
        task.strChannelName = QStringLiteral("Lobby Camera");
        task.strDeviceName = QStringLiteral("Head Office NVR");
        task.nRecordType = tasks.size() % 3;
        // Uses the same index: task 0 begins at 08:00 and task 2 at 10:00, each lasting half an
        // hour. The record type above goes 0, 1, 2 and round again.
        task.nBegin = nDay + tasks.size() * 3600;
        task.nEnd = task.nBegin + 1800;
        task.nTotalKB = 4096;
        // Amount and percentage are set separately and have to agree: 1024 of 4096 KB is 25
        // percent, 4096 of 4096 is 100. A change to the total needs both looked at again.
        task.nDoneKB = nState == QDownloadTask::kFinished ? 4096 : 1024;
        task.nProgress = nState == QDownloadTask::kFinished ? 100 : 25;
        task.nState = nState;
        tasks << task;
    }
    const QString strStore = folder.filePath(QStringLiteral("downloads.json"));
    // The tasks are written out before the manager is pointed at the file. They reach it by way of
    // the store, so the sample also goes through saving and loading and not just through the
    // list's display.
    QDownloadTaskStore(strStore).Save(tasks);
    auto* pManager = new QDownLoadMgrDlg(pParent);
    pManager->SetStore(strStore);
    return pManager;
}

}  // namespace

// The table is built once, on the first call, and the same one is returned by reference from then
// on. It holds functions and no widgets: building it opens nothing, and texts translated inside an
// opener are looked up when the window is opened, in the language in force at that moment. The
// page key has to be one that ShowPage understands, either "home" or a module's name, and case
// names repeat across pages, so only the two together tell a case apart.
const std::vector<DialogCase>& Dialogs()
{
    static const std::
        vector<DialogCase>
            dialogs =
                {
                    // The shell's own: the tool bar's and the home page's.
                    {"home", "change password", Own([](QKVAClientApp& app, QWidget* p) {
                         return new QInputNewPasswdDlg(app.LoginComponent()->Component(), p);
                     })},
                    {"home", "unlock", Own([](QKVAClientApp& app, QWidget* p) {
                         return new QUnlockDlg(app.LoginComponent()->Component(), p);
                     })},
                    {"home", "log-in information",
                     Own([](QKVAClientApp&, QWidget* p) { return new QHomeLoginInfo(p); })},
                    {"home", "alarm counts",
                     Own([](QKVAClientApp&, QWidget* p) { return new QAlarmSuspendCtrl(p); })},
                    {"home", "notice", Own([](QKVAClientApp&, QWidget* p) {
                         auto* pNotice = new QNotifyDlg(p);
                         // The notice is given a line of text so that it has something to lay out.
                         // The text is looked up under the context it is translated in, as a
                         // literal would stay in one language.
                         pNotice->AddNotifyText(
                             QCoreApplication::translate("QObject", "Warning information"));
                         return pNotice;
                     })},
                    // The live view's.
                    {"GXM::QRealMonitorCtrl", "custom split", Own([](QKVAClientApp&, QWidget* p) {
                         return new QCustomSplitDlg(&SplitStore(), p, 64);
                     })},
                    {"GXM::QRealMonitorCtrl", "picture colours",
                     Own([](QKVAClientApp&, QWidget* p) { return new QVideoColorAdjustCtrl(p); })},
                    {"GXM::QRealMonitorCtrl", "save task",
                     Own([](QKVAClientApp&, QWidget* p) { return new QSaveTaskCtrl(p); })},
                    {"GXM::QRealMonitorCtrl", "talk",
                     Own([](QKVAClientApp&, QWidget* p) { return new QTalkMediaTranDlg(p); })},
                    {"GXM::QRealMonitorCtrl", "multi-video preview",
                     Own([](QKVAClientApp&, QWidget* p) { return new QMultiVideoPreview(p); })},
                    {"GXM::QRealMonitorCtrl", "alarm outputs",
                     Own([](QKVAClientApp&, QWidget* p) { return new QAlarmManageAlarmOutListDlg(p); })},
                    {"GXM::QRealMonitorCtrl", "linked video",
                     Own([](QKVAClientApp&, QWidget* p) { return new QLinkVideoWnd(p, 1); })},
                    {"GXM::QRealMonitorCtrl", "add device",
                     Own([](QKVAClientApp&, QWidget* p) { return new QAddDevInfoDlg(p); })},
                    {"GXM::QRealMonitorCtrl", "TV wall",
                     Own([](QKVAClientApp&, QWidget* p) { return new QEmapTVMatrixWnd(p); })},
                    {"GXM::QRealMonitorCtrl", "time input",
                     Own([](QKVAClientApp&, QWidget* p) { return new QTimeInputDlg(p); })},
                    {"GXM::QRealMonitorCtrl", "favourite",
                     Own([](QKVAClientApp&, QWidget* p) { return new QFavouriteAddWnd(p); })},
                    {"GXM::QRealMonitorCtrl", "favourite folder",
                     Own([](QKVAClientApp&, QWidget* p) { return new QFavouriteAddDirWnd(p); })},
                    {"GXM::QRealMonitorCtrl", "snapshot",
                     Own([](QKVAClientApp&, QWidget* p) { return new QSnapPicCtrl(p); })},
                    {"GXM::QRealMonitorCtrl", "picture upload",
                     Own([](QKVAClientApp&, QWidget* p) { return new QUploadPicDlg(p); })},
                    {"GXM::QRealMonitorCtrl", "share video",
                     Own([](QKVAClientApp&, QWidget* p) { return new QRealMonitorUserNotify(p); })},
                    {"GXM::QRealMonitorCtrl", "send alarm",
                     Own([](QKVAClientApp&, QWidget* p) { return new CFLSendAlarmListDlg(p); })},
                    {"GXM::QRealMonitorCtrl", "cruise",
                     Own([](QKVAClientApp&, QWidget* p) { return new QCruiseTabwndDlg(p); })},
                    {"GXM::QRealMonitorCtrl", "presets",
                     Own([](QKVAClientApp&, QWidget* p) { return new QPresetposTabwndDlg(p); })},
                    {"GXM::QRealMonitorCtrl", "cell menu", Own([](QKVAClientApp&, QWidget* p) {
                         auto* pMenu = new QRealMonitorMenu(p, true);
                         // What the menu offers follows from this state, so it is filled in first:
                         // a picture is showing and the cell has a channel of the demo. A state
                         // left at its defaults would describe a cell with nothing in it.
                         RealMonitorMenuState state;
                         state.bAnyVideo = true;
                         state.nVideoState = 1;
                         state.strChannelId = "DEMO-NVR-01$1$0$0";
                         pMenu->BuildMenu(state);
                         return pMenu;
                     })},
                    // The playback page's.
                    {"GXM::QTimePlayBackCtrl", "download manager",
                     Own([](QKVAClientApp&, QWidget* p) { return DownloadManagerWithTasks(p); })},
                    {"GXM::QTimePlayBackCtrl", "download by",
                     Own([](QKVAClientApp&, QWidget* p) { return DownloadByWithFiles(p); })},
                    {"GXM::QTimePlayBackCtrl", "download by time",
                     Own([](QKVAClientApp&, QWidget* p) { return DownloadByTimeWithRows(p); })},
                    {"GXM::QTimePlayBackCtrl", "record lock",
                     Own([](QKVAClientApp&, QWidget* p) { return new QLockDlg(p); })},
                    {"GXM::QTimePlayBackCtrl", "record filter",
                     Own([](QKVAClientApp&, QWidget* p) { return new QRecFilterWnd(p); })},
                    {"GXM::QTimePlayBackCtrl", "channel choice",
                     Own([](QKVAClientApp&, QWidget* p) { return new QUDSChnlSelTreeWnd(p); })},
                    {"GXM::QTimePlayBackCtrl", "add tag",
                     Own([](QKVAClientApp&, QWidget* p) { return new QTagDlg(p, 0); })},
                    {"GXM::QTimePlayBackCtrl", "cell menu", Own([](QKVAClientApp&, QWidget*) {
                         // Made without a parent, unlike most of the others, so the owner slot is
                         // the only thing that deletes it.
                         auto* pMenu = new QPlaybackMenu;
                         PlaybackMenuState state;
                         state.bAnyPlaying = true;
                         state.nPlayStatus = 1;
                         pMenu->BuildMenu(state);
                         return pMenu;
                     })},
                    {"GXM::QReocrdLockCtrl", "locked records",
                     Own([](QKVAClientApp&, QWidget* p) { return new QRecordLockListDlg(p); })},
                    {"GXM::QRecordTagCtrl", "tags",
                     Own([](QKVAClientApp&, QWidget* p) { return new QTagMgrDlg(p); })},
                    {"GXM::QLocalResMgrCtrl", "local player",
                     Own([](QKVAClientApp&, QWidget* p) { return new QLocalPlayBackWnd(p); })},
                    {"GXM::QLocalResMgrCtrl", "picture preview",
                     Own([](QKVAClientApp&, QWidget* p) { return new QPicPreviewCtrl(p); })},
                    // The alarm centre's.
                    {"GXM::QAlarmManageCtrl", "linkage control bar",
                     Own([](QKVAClientApp&, QWidget* p) { return new QAlarmLinkControlBtnDlg(p); })},
                    {"GXM::QAlarmManageCtrl", "linkage list",
                     Own([](QKVAClientApp&, QWidget* p) { return new QAlarmLinkListShowDlg(p); })},
                    {"GXM::QAlarmManageCtrl", "alarm query",
                     Own([](QKVAClientApp&, QWidget* p) { return new QAlarmManageAlarmQueryDlg(p); })},
                    {"GXM::QAlarmManageCtrl", "alarm handling",
                     Own([](QKVAClientApp&, QWidget* p) { return new QAlarmHandleDlg(p); })},
                    {"GXM::QAlarmManageCtrl", "alarm detail",
                     Own(
                         [](QKVAClientApp&, QWidget* p) {
                             auto* pDlg = new QAlarmManageDetailInfoDlg(p);
                             // Looks in the page that was passed in, so the alarm centre has to be
                             // showing its table. This dialog is given the alarm itself, while the
                             // dealing dialog below is given the shared pointer.
                             if (AlarmInfoPtr alarm = FirstAlarm(p))
                                 pDlg->SetAlarm(*alarm);
                             return pDlg;
                         })},
                    {"GXM::QAlarmManageCtrl", "bay pictures",
                     Own([](QKVAClientApp&, QWidget* p) { return new QAlarmManageBayPicShowDlg(p); })},
                    {"GXM::QAlarmManageCtrl", "alarm dealing",
                     Own(
                         [](QKVAClientApp&, QWidget* p) {
                             auto* pDlg = new QAlarmManageAlarmDealWithDlgEx(p);
                             if (AlarmInfoPtr alarm = FirstAlarm(p))
                                 pDlg->SetAlarmInfo(alarm);
                             return pDlg;
                         })},
                    // Tours and projects.
                    {"GXM::QTaskCtrlManager", "tour scheme",
                     Own([](QKVAClientApp&, QWidget* p) { return new QWndSchemeDlg(p); })},
                    {"GXM::QTaskCtrlManager", "move items",
                     Own([](QKVAClientApp&, QWidget* p) { return new QMoveItemToOtherWnd(p); })},
                    // The TV wall's.
                    {"GXM::QTVMatrixTaskCtrl", "TV-wall plan",
                     Own([](QKVAClientApp&, QWidget* p) { return new QSetMatrixPlanDlg(p); })},
                    {"GXM::QTVMatrixTaskCtrl", "TV-wall relative plan",
                     Own([](QKVAClientApp&, QWidget* p) { return new QTVPlanRelativeTimeDlg(p); })},
                    {"GXM::QTVMatrixTaskCtrl", "TV-wall fixed plan",
                     Own([](QKVAClientApp&, QWidget* p) { return new QTVPlanFixedTimeDlg(p); })},
                    {"GXM::QTVMatrixTaskCtrl", "TV-wall window",
                     Own([](QKVAClientApp&, QWidget* p) { return new QTVWallOpenWndDlg(p); })},
                    {"GXM::QTVMatrixTaskCtrl", "TV-wall window count",
                     Own([](QKVAClientApp&, QWidget* p) { return new QTVWallSetOpenWndNumDlg(p); })},
                    {"GXM::QTVMatrixTaskCtrl", "TV-wall task save",
                     Own([](QKVAClientApp&, QWidget* p) { return new QTaskSaveDlg(p); })},
                    {"GXM::QTVMatrixTaskCtrl", "TV-wall screen switch",
                     Own([](QKVAClientApp&, QWidget* p) { return new QTVWallScreenSwitchDlg(p); })},
                    {"GXM::QTVMatrixTaskCtrl", "TV-wall plan running",
                     Own(
                         [](QKVAClientApp&, QWidget* p) {
                             auto* pPlan = new QTVPlanThumbnail(p, 0);
                             pPlan->SetPlanName(QStringLiteral("1"));
                             // The running look is a state of the thumbnail that is set from
                             // outside, so no plan has to be started for it.
                             pPlan->SetRunning(true);
                             return pPlan;
                         })},
                    {"GXM::QTVMatrixTaskCtrl", "TV-wall add tile under the pointer",
                     Own(
                         [](QKVAClientApp&, QWidget* p) {
                             auto* pPlan = new QTVPlanThumbnail(p, 0);
                             // Stands in for moving the real pointer, which would depend on the
                             // window system and the position of the window. sendEvent delivers at
                             // once and does not take the event over, so it may live on the stack,
                             // and the tile has already changed its look when it is returned.
                             QEvent enter(QEvent::Enter);
                             QCoreApplication::sendEvent(pPlan, &enter);
                             return pPlan;
                         })},
                    // The other pages'.
                    {"GXM::QVideoDiagnoseCtrl", "diagnosis history",
                     Own([](QKVAClientApp&, QWidget* p) { return new QDiagnoseHistoryInfo(p); })},
                    {"GXM::QDoorCtrl", "door detail",
                     Own([](QKVAClientApp&, QWidget* p) { return new QDoorChannelDetailWnd(p); })},
                    {"GXM::QAlarmHostCtrl", "zone detail",
                     Own([](QKVAClientApp&, QWidget* p) { return new QDefenceDetailWnd(p); })},
                    {"GXM::QDynamicEnvironmentCtrl", "on/off control",
                     Own([](QKVAClientApp&, QWidget* p) { return new QCtrlOrderSendDlg(p, nullptr); })},
                    {"GXM::QDynamicEnvironmentCtrl", "pie order",
                     Own(
                         [](QKVAClientApp&, QWidget* p) {
                             // The dialog gets a bare pointer and a count, so the array is static
                             // to be still there once the opener has returned. The 6 passed with
                             // it has to match the array's length. Should the dialog change the
                             // order in place, the next opening starts from the changed one.
                             static int order[6] = {0, 1, 2, 3, 4, 5};
                             return new QSensorOrderDlg(p, order, 6);
                         })},
                    {"GXM::QDynamicEnvironmentCtrl", "list filter",
                     Own(
                         [](QKVAClientApp&, QWidget* p) {
                             // The five texts are looked up in the context of the page the dialog
                             // belongs to, so they read the same as on the page. This happens at
                             // each opening and not when the table is built.
                             return new QListFilterSelectDlg(
                                 p,
                                 {QCoreApplication::translate("GXM::QDynamicEnvironmentCtrl", "All"),
                                  QCoreApplication::translate("GXM::QDynamicEnvironmentCtrl",
                                                              "Upper limit alarm"),
                                  QCoreApplication::translate("GXM::QDynamicEnvironmentCtrl",
                                                              "Lower limit alarm"),
                                  QCoreApplication::translate("GXM::QDynamicEnvironmentCtrl",
                                                              "Upper upper limit alarm"),
                                  QCoreApplication::translate("GXM::QDynamicEnvironmentCtrl",
                                                              "Lower lower limit alarm")},
                                 3);
                         })},
                    {"GXM::QANPRMonitorCtrl", "picture view",
                     Own([](QKVAClientApp&, QWidget* p) { return new QPicViewWnd(p); })},
                    // The wizard over the scheme list, as its "new" brings it up: its pages (the scheme, its
                    // alarm
                    // sources, its links) are the stack walked.
                    {"GXM::QAlarmSchemeMainDlg", "scheme wizard",
                     [](QKVAClientApp&, QWidget* p, std::unique_ptr<QWidget>* pOwned) -> QWidget* {
                         // The wizard is not made here: it is already a child of the page and has
                         // to be found there. That is why this case cannot go through Own, which
                         // would give the slot a widget that belongs to the page and have it
                         // deleted after the first use.
                         auto* pMain = qobject_cast<QAlarmSchemeMainDlg*>(p);
                         auto* pWizard = p->findChild<QAlarmSchemeConfigDlg*>();
                         // Both are checked before anything is shown, so a failed case leaves the
                         // page as it was and the slot empty.
                         if (pMain == nullptr || pWizard == nullptr)
                             return nullptr;
                         // Goes through the page's own switch and not through show() on the
                         // wizard, so that the page and the call that undoes this later agree on
                         // what is visible.
                         pMain->OnSetConfigDlgVisible(true);
                         pWizard->raise();
                         // Gone with the case: the list again.
                         pOwned->reset(new QWidget);
                         // The widget in the slot is an empty marker that is never shown; its
                         // destruction is the signal that the case is over. The main dialog is
                         // given as the context of the connection, so if it is destroyed first,
                         // the connection goes with it and the function is not called on a dead
                         // page.
                         QObject::connect(pOwned->get(), &QObject::destroyed, pMain,
                                          [pMain] { pMain->OnSetConfigDlgVisible(false); });
                         return pWizard;
                     }},
                    // Camera functions, as the live view's side panel shows them.
                    {"GXM::QRealMonitorCtrl", "PTZ panel",
                     Own([](QKVAClientApp&, QWidget* p) { return new QPtzCtrl(p); })},
                    {"GXM::QRealMonitorCtrl", "preset dialog", PtzDialog<QPreSetPosDlg>()},
                    {"GXM::QRealMonitorCtrl", "cruise dialog", PtzDialog<QCruiseSetDlg>()},
                    {"GXM::QRealMonitorCtrl", "camera menu dialog", PtzDialog<QPtzMenuDlg>()},
                    {"GXM::QRealMonitorCtrl", "assistant dialog", PtzDialog<QAssistantCmdDlg>()},
                    {"GXM::QRealMonitorCtrl", "fish-eye panel",
                     Own([](QKVAClientApp&, QWidget* p) { return new QFishEyeCtrl(p); })},
                    {"GXM::QRealMonitorCtrl", "focus panel",
                     Own([](QKVAClientApp&, QWidget* p) { return new QFocusControlCtrl(p); })},
                    {"GXM::QRealMonitorCtrl", "instant playback bar",
                     Own([](QKVAClientApp&, QWidget* p) { return new QInstantPlaybackBar(p); })},
                    {"GXM::QRealMonitorCtrl", "face alarms",
                     Own([](QKVAClientApp&, QWidget* p) { return new CIvsFDlg(p); })},
                    {"GXM::QRealMonitorCtrl", "face list",
                     Own([](QKVAClientApp&, QWidget* p) { return new CFaceListDlg(p); })},
                    {"GXM::QRealMonitorCtrl", "face matches",
                     Own([](QKVAClientApp&, QWidget* p) { return new CMatchListDlg(p); })},
                    {"GXM::QRealMonitorCtrl", "linked video popup",
                     Own([](QKVAClientApp&, QWidget* p) { return new QLinkVideoPopup(p); })},
                    {"GXM::QRealMonitorCtrl", "tree menu of a channel",
                     Menu<QDevTreeMenu>(
                         [](QDevTreeMenu* pMenu) { pMenu->CreateChnlMenu(true, false, true, false); })},
                    {"GXM::QRealMonitorCtrl", "tree menu of a device",
                     Menu<QDevTreeMenu>(
                         [](QDevTreeMenu* pMenu) { pMenu->CreateDevMenu("DEMO-NVR-01", true, true); })},
                    {"GXM::QRealMonitorCtrl", "tree menu of a folder",
                     Menu<QDevTreeMenu>([](QDevTreeMenu* pMenu) { pMenu->CreateDirMenu(true, true, true); })},
                    {"GXM::QRealMonitorCtrl", "tree display menu",
                     Menu<QDevTreeMenu>(
                         [](QDevTreeMenu* pMenu) { pMenu->CreateDisplayMenu(1, 0, false, true); })},
                    {"GXM::QRealMonitorCtrl", "tree stream menu",
                     Menu<QDevTreeMenu>(
                         [](QDevTreeMenu* pMenu) { pMenu->CreateStreamMenu(true, false, false); })},
                    {"GXM::QRealMonitorCtrl", "tree favourites menu",
                     Menu<QDevTreeMenu>([](QDevTreeMenu* pMenu) { pMenu->CreateFavRootMenu(true); })},
                    // Playback's other windows.
                    {"GXM::QTimePlayBackCtrl", "local files",
                     Own([](QKVAClientApp&, QWidget* p) { return new QLocalPlayBackCtrl(p); })},
                    {"GXM::QTimePlayBackCtrl", "split choice",
                     Own([](QKVAClientApp&, QWidget* p) { return new QPopupSplitDlg(p); })},
                    {"GXM::QTimePlayBackCtrl", "cut menu", Menu<QCutPosMenu>([](QCutPosMenu*) {})},
                    {"GXM::QTimePlayBackCtrl", "local file menu",
                     Menu<QLocalPlaybackMenu>(
                         [](QLocalPlaybackMenu* pMenu) { pMenu->BuildMenu(1, true, true, true); })},
                    {"GXM::QEmapCtrl", "popup playback",
                     Own([](QKVAClientApp&, QWidget* p) { return new QPlaybackCommonCtrl(1, 100, 100, p); })},
                    {"GXM::QEmapCtrl", "popup playback of several",
                     Own([](QKVAClientApp&, QWidget* p) { return new QMultiPlaybackCommonctrl(1, p); })},
                    {"GXM::QLocalResMgrCtrl", "resource menu",
                     Menu<QResMgrMenu>([](QResMgrMenu* pMenu) { pMenu->BuildMenu(false); })},
                    {"GXM::QTalkMonitorCtrl", "cell menu",
                     Menu<QTalkMonitorMenu>(
                         [](QTalkMonitorMenu* pMenu) { pMenu->UpdateMenu(true, true, true); })},
                    {"GXM::QEmapCtrl", "live popup",
                     Own(
                         [](QKVAClientApp&, QWidget* p) {
                             return new QRealPlayWnd(1, nullptr, nullptr, nullptr, p);
                         })},
                    // The alarm linkage window and its parts.
                    {"GXM::QAlarmManageCtrl", "linkage window",
                     [](QKVAClientApp& app, QWidget*, std::unique_ptr<QWidget>*) -> QWidget* {
                         // As a linked alarm of the demo brings it up, with the alarm in it.
                         QWidget* pLink = app.Module("GXM::QAlarmLinkCtrl");
                         if (pLink == nullptr || !apptest::WaitFor([&] { return pLink->isVisible(); }, 60000))
                             return nullptr;
                         return pLink;
                     }},
                    {"GXM::QAlarmManageCtrl", "linkage videos",
                     Own([](QKVAClientApp&, QWidget* p) { return new QAlarmLinkVideoWndDlg(p); })},
                    {"GXM::QAlarmManageCtrl", "linkage cell menu",
                     Menu<QAlarmLinkRMMenu>([](QAlarmLinkRMMenu*) {})},
                    // Tours and projects: the editors the list opens.
                    {"GXM::QTaskCtrlManager", "tour editor",
                     Own(
                         [](QKVAClientApp& app, QWidget* p) {
                             // The editor works on the component of the running tour module, and
                             // the device information comes from there too. It is set before the
                             // channels are added. The two channels are on different devices of
                             // the demo, so the list does not show the same device twice.
                             auto* pEditor = new QTaskSetDlg(Tours(app)->Component(), p);
                             pEditor->SetDeviceInfo(Tours(app)->DeviceInfo());
                             pEditor->AddChannel(0, "DEMO-NVR-01$1$0$1", 15);
                             pEditor->AddChannel(1, "DEMO-IPC-01$1$0$0", 20);
                             return pEditor;
                         })},
                    {"GXM::QTaskCtrlManager", "project by time of day",
                     Own(
                         [](QKVAClientApp& app, QWidget* p) {
                             auto* pDlg = new QProjAbsoluteSetDlg(Tours(app)->Component(), p);
                             // Puts the editor into the state of a fresh project; without it the
                             // dialog would open with no project to show.
                             pDlg->NewProject();
                             return pDlg;
                         })},
                    {"GXM::QTaskCtrlManager", "project by spin time",
                     Own(
                         [](QKVAClientApp& app, QWidget* p) {
                             // A new project with a task in it, by its name in either language.
                             auto* pDlg = new QProjRelativeSetDlg(Tours(app)->Component(), p);
                             pDlg->NewProject();
                             // AddTask tells by its result whether the name was known, so the
                             // second name is tried only when the first was not. The result of the
                             // second is not looked at: if neither is known, the dialog is still
                             // shown, with an empty project.
                             if (!pDlg->AddTask(QStringLiteral("Car park"), 5))
                                 pDlg->AddTask(QStringLiteral("停车场"), 5);
                             return pDlg;
                         })},
                    {"GXM::QTaskCtrlManager", "batch stream type",
                     Own([](QKVAClientApp&, QWidget* p) { return new QMultiSetStreamTypeDlg(p); })},
                    {"GXM::QTaskCtrlManager", "batch stay",
                     Own([](QKVAClientApp&, QWidget* p) { return new QMultiDealWith(p); })},
                    {"GXM::QTaskCtrlManager", "batch delete",
                     Own([](QKVAClientApp&, QWidget* p) { return new QMultiDelete(p); })},
                    {"GXM::QTaskCtrlManager", "tour editor menu",
                     Menu<QTaskSetMenu>([](QTaskSetMenu* pMenu) { pMenu->BuildMenu(); })},
                    // The TV wall's step panels.
                    {"GXM::QTVMatrixTaskCtrl", "TV-wall batch stream type",
                     Own([](QKVAClientApp&, QWidget* p) { return new QMultiSetStreamTypeDlgTV(p); })},
                    {"GXM::QTVMatrixTaskCtrl", "TV-wall batch stay",
                     Own([](QKVAClientApp&, QWidget* p) { return new QMultiDealWithTV(p); })},
                    {"GXM::QTVMatrixTaskCtrl", "TV-wall batch delete",
                     Own([](QKVAClientApp&, QWidget* p) { return new QMultiDeleteTV(p); })},
                    {"GXM::QTVMatrixTaskCtrl", "TV-wall batch OSD",
                     Own([](QKVAClientApp&, QWidget* p) { return new QMulitSetOsdEnableDlg(p); })},
                    {"GXM::QTVMatrixTaskCtrl", "TV-wall one-key change",
                     Own([](QKVAClientApp&, QWidget* p) { return new QOneKeyChangeDlg(p); })},
                    {"GXM::QTVMatrixTaskCtrl", "TV-wall PTZ",
                     Own([](QKVAClientApp&, QWidget* p) { return new QEyeControlDlg(p); })},
                    {"GXM::QTVMatrixTaskCtrl", "TV-wall window title",
                     Own([](QKVAClientApp&, QWidget* p) { return new QOpenWndTitleDlg(p); })},
                    // The other pages' popups.
                    {"GXM::QVideoDiagnoseCtrl", "live popup",
                     Own([](QKVAClientApp&, QWidget* p) { return new QRealWnd(p); })},
                    {"GXM::QVideoDiagnoseCtrl", "playback popup",
                     Own([](QKVAClientApp&, QWidget* p) { return new QPlaybackWnd(p); })},
                    {"GXM::QDynamicEnvironmentCtrl", "linked video",
                     Own([](QKVAClientApp&, QWidget* p) { return new QDynEnvLinkCtrl(p); })},
                    {"GXM::QANPRMonitorCtrl", "entrance window",
                     Own([](QKVAClientApp&, QWidget* p) { return new QANPRForEntrance(p, 100, 100); })},
                    {"GXM::QANPRMonitorCtrl", "small monitor",
                     Own([](QKVAClientApp&, QWidget* p) { return new QMiniAnprMonitorWnd(p, 100, 100); })},
                    {"GXM::QAlarmSchemeMainDlg", "batch time template",
                     Own([](QKVAClientApp&, QWidget* p) { return new QAlarmMultiSetAlarmTemDlg(p); })},
                    {"GXM::QAlarmSchemeMainDlg", "batch status",
                     Own([](QKVAClientApp&, QWidget* p) { return new QAlarmMultiSetSattusDlg(p); })},
                    // The box is walked by the answerer the sweep gives the shell's page services.
                    {"home", "message box",
                     [](QKVAClientApp& app, QWidget* pPage, std::unique_ptr<QWidget>*) {
                         // The call comes back only after the box has been answered, so there is
                         // no window left to return or own. The page is returned in its place
                         // because null would count as a window that did not come up.
                         ShowMessageBoxEx(
                             app.MainWindow(),
                             QCoreApplication::translate("QObject", "Device have not talk right!"), 3);
                         return pPage;
                     }},
                    {"home", "log-in dialog",
                     Own([](QKVAClientApp&, QWidget*) { return new QClientInitCtrl; })},
                };
    return dialogs;
}

// Returns the page with the given key once it is visible, or null when it does not get there in
// time. The main window stands for "home" and is returned as it is, without a check that it is
// visible.
QWidget* ShowPage(QKVAClientApp& app, const QString& strPage)
{
    if (strPage == "home")
        return app.MainWindow();
    QWidget* pModule = app.Module(strPage);
    // A page already showing is left alone. Clicking its tile again could open something further
    // or change the state a former case left it in.
    if (pModule != nullptr && pModule->isVisible())
        return pModule;
    // Three ways are tried in turn: the tab of a module that is already open, then the tile on the
    // home page, and last a plain show() for a module that has neither. With no module and no tile
    // nothing is done here, and the wait below runs out and gives null. FindTile fills in the row
    // and the tile's place in it, and both are used only if it reports success.
    QHomeTileRow* pRow = nullptr;
    int nTile = -1;
    // An open module's tab comes forward (the live-view tile would open a further live view).
    if (pModule != nullptr && app.Container()->ShowModuleByWidget(pModule) == 0)
        pModule->show();
    else if (app.HomePage()->FindTile(strPage, &pRow, &nTile))
        pRow->ClickTile(nTile);
    else if (pModule != nullptr)
        pModule->show();
    // The module is asked for again on each try, since a click on a tile may create it only later,
    // and the pointer from before the click can be null. The captured pModule is updated along the
    // way, so what is returned below is the module the wait ended on.
    if (!apptest::WaitFor([&] {
            pModule = app.Module(strPage);
            return pModule != nullptr && pModule->isVisible();
        }))
        return nullptr;
    return pModule;
}

// Fills a page with data before its windows are opened. Only the playback page needs it; for any
// other key this returns at once. There is no result: when a step fails, the page is left as far
// as it got and the sweep goes on with it.
void PreparePage(QKVAClientApp&, const QString& strPage, QWidget* pPage)
{
    if (strPage != "GXM::QTimePlayBackCtrl")
        return;
    // A day of one channel's records: each window's row titled with its channel.
    auto* pPlayback = qobject_cast<QTimePlayBackCtrl*>(pPage);
    // The channel is tried repeatedly, as the device list may still be loading when the page first
    // shows. Selecting has an effect as well as a result, so the wait ends with the channel
    // selected.
    if (pPlayback == nullptr ||
        !apptest::WaitFor([&] { return pPlayback->SelectChannel("DEMO-NVR-01$1$0$1"); }))
        return;
    QQueryRecordCtrl* pEntry = pPlayback->QueryEntry();
    // The source is chosen before the times are entered, so that nothing a change of source might
    // do to the form can undo them.
    pEntry->SourceButton(2)->click();
    // Read once and used for both ends, so the span is exactly 86400 seconds, the last 24 hours,
    // and cannot come out a second longer if the clock ticks between the two fields.
    const qint64 nNow = QDateTime::currentSecsSinceEpoch();
    pEntry->BeginEdit()->setDateTime(QDateTime::fromSecsSinceEpoch(nNow - 86400));
    pEntry->EndEdit()->setDateTime(QDateTime::fromSecsSinceEpoch(nNow));
    // The spy is set up before the click. A search that answers during the click itself would
    // otherwise have sent its signal before anyone was counting, and the wait below would run to
    // its limit.
    QSignalSpy found(pPlayback, &QTimePlayBackCtrl::sgnRecordsFound);
    pEntry->QueryButton()->click();
    // Lets the records arrive before the page is looked at. The outcome is ignored on purpose of
    // the flow: a search without an answer in time only means a page without records.
    apptest::WaitFor([&] { return found.count() > 0; });
}

// Tells the check which widget classes may cut their text short without it counting against them.
// Classes are named by strings, so renaming one in the client is not noticed by the compiler, and
// its name has to be changed here too. A class belongs on this list only if the whole text can
// still be read somewhere, such as in the tool tip.
void AllowPartEliding(SweepCheck& check)
{
    // A label that shows its text elided to its width, the whole text in its tool tip.
    check.AllowEliding("QZRLabel");
    check.AllowEliding("QZRLineEdit");
    // A picture button cuts its text with an ellipsis and shows it whole as its tool tip.
    check.AllowEliding("PixmapButtonEx");
    // But the main window's page tabs: they are as wide as their texts.
    check.RefuseElidingWhere("moduleTab");
}

}  // namespace sweep
