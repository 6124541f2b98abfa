#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include <string>

#include "client/media/RenderMsg.h"
#include "gui/common/CellTalk.h"
#include "gui/common/QCommonCtrl/IDrawDescription.h"
#include "gui/common/alarmdetail/AlarmDetailComponents.h"
#include "gui/common/alarmdetail/AlarmDetailInfo.h"

class QAction;
class QCheckBox;
class QMenu;
class QLabel;
class QPushButton;

namespace RWSdk {
class IRWSDKEntity;
}

namespace GXM {

class IIvsDrawComponent;
class QCellVideoSurface;
class QIvsPicRuleDrawer;
class QLocalRecord;
class QPlayBackListener;
class QRealStreamListener;

// One video cell and the line under it that says why it shows no picture.
class QAlarmDetailCell : public QWidget {
    Q_OBJECT
public:
    explicit QAlarmDetailCell(QWidget* pParent = nullptr);
    QCellVideoSurface* Surface() const { return m_pSurface; }
    QWidget* Video() const { return m_pVideo; }
    void SetText(const QString& strText);
    QString Text() const;

private:
    QWidget* m_pVideo = nullptr;
    QCellVideoSurface* m_pSurface = nullptr;
    QLabel* m_pText = nullptr;
};

// The record file page: one cell that plays a record file from the platform,
// with play/pause and stop.
class QAlarmManagePBRClickAction;

// What the playback pane knows of one of its cells; a cleared one has index -1.
struct AlarmCtrlPlaybackWndInfo {
    int nWndIndex = -1;
    int nSessionId = 0;
    int nPort = 0;
    int nPlayStatus = 0;
    int bShowRule = 1;
    int bShowObj = 1;
};

class QFAlarmManagePlaybackDlg : public QWidget {
    Q_OBJECT
public:
    // bStopAtEnd: the cell stops once the file has played out (the alarm centre's form).
    // The object name is set before the style sheet of that name is read.
    explicit QFAlarmManagePlaybackDlg(QWidget* pParent = nullptr, bool bStopAtEnd = false,
                                      const char* pszObjectName = "QFAlarmManagePlaybackDlg");
    ~QFAlarmManagePlaybackDlg() override;

    // -2 without playback or render component.
    int Init(IPlaybackComponent* pPlayback, IRenderComponent* pRender, IDeviceInfoComponent* pDeviceInfo);
    int Release();
    void StopAll();
    void ResetPlayBtn();
    // The session (0 or more); -1 not initialised, -3 the stream was refused,
    // -4 the cell could not play it.
    int OpenRecordFile(const std::string& strCameraId, const RWSdk::RecordQueryItem& file);
    int StopWnd();
    int PlayStatus() const { return m_nPlayStatus; }
    // The playing record's session and play port; 0 while idle.
    int Session() const { return m_nSession; }
    int Port() const { return m_nPort; }
    // Rule and object overlays of records of intelligent-video devices.
    int SetIvsDrawComponent(IIvsDrawComponent* pIvsDraw);
    // Toggle the playing record's overlay (-1: the shown cell, 0): 0, -1 for a
    // cell outside 0..63 or one that does not play (each logged).
    int SetIvsRule(int n);
    int SetIvsObj(int n);
    // Set a cell's overlay flag and tell the overlay component: 0, -1 without it or outside 0..63.
    int SwitchIvsRuleShow(int n, int nShow);
    int SwitchIvsObjShow(int n, int nShow);
    // A copy of cell n's record (only cell 0 is shown; the others stay cleared):
    // 0, -1 outside 0..63 or without a target, logged.
    int GetWndInfo(int n, AlarmCtrlPlaybackWndInfo* pInfo) const;
    int ShowRule() const { return m_nShowRule; }
    int ShowObj() const { return m_nShowObj; }
    // The cell menu: "IVS Cover" with its rule (21) and object (22) entries.
    void FillCellMenu(QMenu* pMenu) const;
    int ExecMenuAction(int nCommand);
    // The alarm-host and door form's (bTwin) generic text has a key of its own.
    static QString ErrorText(int nCode, bool bTwin = false);

    QAlarmDetailCell* Cell() const { return m_pCell; }
    QCheckBox* PlayPauseBox() const { return m_pcbxPlayPause; }
    QPushButton* StopButton() const { return m_pBtnStopPlay; }

signals:
    // Play was pressed with nothing playing.
    void sgnStartPlay();
    // The render component's notices, from its thread.
    void sgnRenderDataNotify(int nNotice, int nPort);
    void sgnRenderControlNotify(bool bPause, int nPort);

private slots:
    void OnBtnStopPlayClicked();
    void OnBtnPlayPauseClicked();
    void OnStreamRunState(int nResult, int nType, int nPlaybackId, int nSession);
    void OnLastPlaybackOver(uint32_t nPlaybackId, uint32_t nSession, int nSource);
    void OnRenderDataNotify(int nNotice, int nPort);
    void OnRenderControlNotify(bool bPause, int nPort);

private:
    void UpdatePlayPauseBtn();
    static int RenderNotify(int nReserved, const RenderMsg* pMsg, void* pUser);

    IPlaybackComponent* m_pPlayback = nullptr;
    IRenderComponent* m_pRender = nullptr;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    QPlayBackListener* m_pListener = nullptr;
    QAlarmDetailCell* m_pCell = nullptr;
    QCheckBox* m_pcbxPlayPause = nullptr;
    QPushButton* m_pBtnStopPlay = nullptr;
    int m_nSession = 0;
    int m_nPort = 0;
    int m_nPlayStatus = 0;  // 0 idle, 1 playing, 2 paused
    bool m_bStopAtEnd;      // the alarm centre's form
    IIvsDrawComponent* m_pIvsDraw = nullptr;
    QAlarmManagePBRClickAction* m_pRClick = nullptr;
    bool m_bIvsAttached = false;
    int m_nShowRule = 1;
    int m_nShowObj = 1;
};

// The live video page: one cell with a linked camera's live video.
// The commands of the playback cell's menu, on the pane's focused cell.
class QAlarmManagePBMenuCmd : public QObject {
    Q_OBJECT
public:
    QAlarmManagePBMenuCmd(QFAlarmManagePlaybackDlg* pPane, QObject* pParent);
    // -1 without a pane or a playing cell.
    virtual int OnIvsRuleCmd();
    virtual int OnIvsObjCmd();

private:
    QFAlarmManagePlaybackDlg* m_pPane;
};

// The right click on the playback cell: its menu, filled from the pane, and the command chosen.
class QAlarmManagePBRClickAction : public QObject {
    Q_OBJECT
public:
    explicit QAlarmManagePBRClickAction(QFAlarmManagePlaybackDlg* pPane);
    // Shows the menu at a screen point and runs the entry chosen; 0 for none.
    int Popup(const QPoint& at);
    QMenu* Menu() const { return m_pMenu; }
    QAlarmManagePBMenuCmd* Command() const { return m_pCmd; }
    // Runs the command of an entry of the menu.
    int Run(QAction* pChosen);

private:
    QFAlarmManagePlaybackDlg* m_pPane;
    QMenu* m_pMenu;
    QAlarmManagePBMenuCmd* m_pCmd;
};

// The button bar under a live video cell of the alarm-host and door form: close only.
class QFAlarmManageRealVideoBtn : public QWidget {
    Q_OBJECT
public:
    explicit QFAlarmManageRealVideoBtn(QWidget* pParent = nullptr)
        : QFAlarmManageRealVideoBtn(pParent, "QTalkMonitorCtrl", "QFAlarmManageRealVideoBtn")
    {
    }
    // Buttons stand right-aligned in the order added.
    void AddButton(QWidget* pButton);
    const QList<QWidget*>& Buttons() const { return m_buttons; }

protected:
    // The bar takes its name and then reads its sheet from that skin folder.
    QFAlarmManageRealVideoBtn(QWidget* pParent, const char* pszFolder, const char* pszName);

private:
    QList<QWidget*> m_buttons;
};

// The alarm centre's bar: close and audio.
class QAlarmManageRealVideoBtn : public QFAlarmManageRealVideoBtn {
    Q_OBJECT
public:
    explicit QAlarmManageRealVideoBtn(QWidget* pParent = nullptr)
        : QFAlarmManageRealVideoBtn(pParent, "QAlarmCtrl", "QAlarmManageRealVideoBtn")
    {
    }
};

class QFAlarmManageRealVideoDlg : public QWidget {
    Q_OBJECT
public:
    // bCentre: the alarm centre's form, whose notices have no toast of their own.
    explicit QFAlarmManageRealVideoDlg(QWidget* pParent = nullptr, bool bCentre = false,
                                       const char* pszObjectName = "QFAlarmManageRealVideoDlg");
    ~QFAlarmManageRealVideoDlg() override;

    int Init(IRealStreamComponent* pStream, IRenderComponent* pRender, IDeviceInfoComponent* pDeviceInfo);
    // The live cell's tools: the snapshot service pictures the cell, the PTZ
    // component points the dome at a place of the picture, the operation log
    // records the opens and the steering. Talk and local recording are kept
    // for the host; a missing one leaves its tool off.
    void SetTools(ITalkStreamComponent* pTalk, IRecordAccessComponent* pRecord, IPtzComponent* pPtz,
                  QSnapPic* pSnap, IOprLogHandleComponent* pOprLog);
    // A picture of the playing cell through the snapshot service: 0, or -1
    // without a picture or a service. The result is told when it is written.
    int Snapshot();
    // Points the playing dome at (x, y) of the cell: 0, or -1 without PTZ,
    // a picture or the operator's PTZ right.
    int CentreAt(const QPoint& at);
    // The folder local recordings of the cell go to; an empty one keeps recording off.
    void SetRecordPath(const QString& strPath) { m_strRecordPath = strPath; }
    // Starts or stops a local recording of the playing camera: 0, or -1 without a
    // picture, a recording component or a folder.
    int ToggleRecord();
    bool IsRecording() const { return m_nRecord != 0; }
    // The SDK whose sender carries the operator's voice to the camera's device; without
    // it the talk stays off.
    int SetTalkEntity(RWSdk::IRWSDKEntity* pEntity);
    // Starts or stops a talk with the playing camera's device: 0, or -1 when it cannot
    // start (the reason is told).
    int ToggleTalk();
    bool IsTalking() const { return m_talk.IsOn(); }
    // The cell's menu as a right click at that point of the cell fills it; the
    // centre's offers the overlays only.
    QMenu* CellMenu(const QPoint& at);
    ITalkStreamComponent* TalkComponent() const { return m_pTalk; }
    IRecordAccessComponent* RecordComponent() const { return m_pRecord; }
    void Release();
    // The stream's session, or -1. Without the right to view, the camera stays
    // asked for and opens once the right is given.
    int OpenRealVideo(const std::string& strChannelId, int nFlag);
    // The operator's close: the camera is no longer asked for.
    void CloseVideo();
    void CloseAllVideo() { CloseVideo(); }
    // A device was deleted (kind 1): its video closes.
    void OnChangeDevice(const char* pszDeviceId, int nKind);
    // A device went off or on line: its camera closes, and opens again.
    void OnStatusChange(const char* pszDeviceId);
    // The user's rights changed: the camera asked for opens again under them.
    void ChangeGrant();
    QString Channel() const { return m_strChannel; }
    QString Wanted() const { return m_strWanted; }
    bool IsBound() const { return m_bBound; }
    // The overlays of an analysis camera's live video, switched from the
    // cell menu's "IVS Cover": kind 1 the rules, 2 the objects. -1 while no
    // overlay is drawn on the video.
    int SetIvsDrawComponent(IIvsDrawComponent* pIvsDraw);
    int SwitchIvsShow(int nKind);
    bool IsIvsAttached() const { return m_bIvsAttached; }
    bool IvsShown(int nKind) const { return (nKind == 1 ? m_nShowRule : m_nShowObj) == 1; }
    // The stream asked for: the main one (1), or with automatic choice off and
    // type 2 set, the sub-stream where the channel's unit has one. A playing
    // video moves to the stream chosen; without a sub-stream it stays and says so.
    void SwitchStream(int nStreamType);
    void SetAutoStreamType(bool bAuto) { m_bAutoStreamType = bAuto; }
    int StreamType() const { return m_nStreamType; }
    // The stream type the last open asked for.
    int OpenedStreamType() const { return m_nOpenedType; }
    // The transport of the live streams: 0, -1 without a live-stream component.
    int SetStreamParam(int nValue);
    // The caption over the cell; an empty text keeps the one shown.
    void SetWndTitle(const QString& strTitle);
    QString WndTitle() const { return m_strTitle; }
    // The multicast setting: streams opened from now on come unframed.
    int SetLiveWndFlag(bool bFlag);
    bool LiveWndFlag() const { return m_bStreamFlag; }
    // Options of the live window kept for its opens; the second decides
    // whether the cell shows why it has no picture.
    void SetWndFlagA(bool bFlag) { m_bWndFlagA = bFlag; }
    void SetWndFlagB(bool bFlag);
    bool WndFlagA() const { return m_bWndFlagA; }
    bool WndFlagB() const { return m_bShowTexts; }
    void SetWndCtrlParam(int nValue) { m_nCtrlParam = nValue; }
    void SetWndExtra(void* pValue) { m_pExtra = pValue; }
    int WndCtrlParam() const { return m_nCtrlParam; }
    void* WndExtra() const { return m_pExtra; }
    QLabel* TitleLabel() const { return m_pTitle; }

    QAlarmDetailCell* Cell() const { return m_pCell; }
    QPushButton* CloseButton() const { return m_pBtnClose; }
    QCheckBox* SoundBox() const { return m_pBtnVoice; }
    QFAlarmManageRealVideoBtn* ButtonBar() const { return m_pBtnMgr; }
    // Switches the playing video's sound: 0, -1 when nothing plays.
    int SwitchSound();
    bool SoundOn() const { return m_bSound; }

signals:
    // A notice of the live window for its host.
    void sgnshowNotify(QString strText);

public slots:
    // Shows a notice (the alarm-host and door form only): 0, or -1 when none is shown.
    int OnShowRecordResult(QString strText);

private slots:
    void OnGetStreamResult(int nResult, long nSession, long nKey);

private:
    void CloseStreams();
    void UpdateSoundBox();
    int ChooseStreamType(const std::string& strChannelId) const;
    bool SubStreamOffered(const std::string& strChannelId) const;
    int OpenStream(const std::string& strChannelId, int nStreamType);
    // Why the cell has no picture, while the window shows such texts.
    void CellText(const QString& strText);
    void AttachIvs();
    void FillLinkageMenu();

    IRealStreamComponent* m_pStream = nullptr;
    IRenderComponent* m_pRender = nullptr;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    QRealStreamListener* m_pListener = nullptr;
    int m_nKey;
    bool m_bCentre;
    QAlarmDetailCell* m_pCell = nullptr;
    QFAlarmManageRealVideoBtn* m_pBtnMgr = nullptr;
    QPushButton* m_pBtnClose = nullptr;
    QCheckBox* m_pBtnVoice = nullptr;
    bool m_bSound = false;
    QString m_strChannel;
    QString m_strWanted;
    int m_nSession = 0;
    int m_nPort = 0;
    bool m_bBound = false;
    int m_nStreamType = 1;
    bool m_bAutoStreamType = true;
    int m_nOpenedType = 0;
    QLabel* m_pTitle = nullptr;
    QString m_strTitle;
    // Only the alarm-host and door form tells its results from here.
    bool m_bNotices = false;
    bool m_bStreamFlag = false;
    bool m_bWndFlagA = false;
    bool m_bShowTexts = true;
    int m_nCtrlParam = 0;
    void* m_pExtra = nullptr;
    ITalkStreamComponent* m_pTalk = nullptr;
    IRecordAccessComponent* m_pRecord = nullptr;
    IPtzComponent* m_pPtz = nullptr;
    QSnapPic* m_pSnap = nullptr;
    IOprLogHandleComponent* m_pOprLog = nullptr;
    IIvsDrawComponent* m_pIvsDraw = nullptr;
    bool m_bIvsAttached = false;
    int m_nShowRule = 1;
    int m_nShowObj = 1;
    int m_nSnapsPending = 0;
    QLocalRecord* m_pRecorder = nullptr;
    QString m_strRecordPath;
    int m_nRecord = 0;
    void StopTalk();
    // The pane's words for its talk's refusals.
    static CellTalkTexts TalkTexts();
    CCellTalk m_talk;
    QMenu* m_pCellMenu = nullptr;
};

// The alarm picture page: the downloaded picture of the alarm, saved on request.
class QFAlarmManagePicShowDlg : public QWidget, public IDrawDescription {
    Q_OBJECT
public:
    // Larger pictures are not decoded.
    static constexpr int kMaxPixels = 8192 * 8192;
    static constexpr qint64 kMaxBytes = 64 * 1024 * 1024;

    // bLogFailure: a failed download is logged (the alarm centre's form).
    explicit QFAlarmManagePicShowDlg(QWidget* pParent = nullptr,
                                     const char* pszObjectName = "QFAlarmManagePicShowDlg",
                                     bool bLogFailure = false);

    void ResetPicture();
    // The finished download: 0 and the local file, or the failure's code.
    void QueryPicDataResultNotify(int nResult, const QString& strLocalPath);
    // Writes the picture's bytes unchanged; 0, or -1.
    int SavePicture(const QString& strPath) const;
    bool HasPicture() const { return !m_bytes.isEmpty(); }
    bool PictureLoaded() const { return !m_image.isNull(); }

    QLabel* PictureArea() const { return m_labelPic; }
    QPushButton* SaveButton() const { return m_btnSave; }
    // Draws the alarm's rule and objects over the picture while checked.
    QCheckBox* RuleBox() const { return m_cbxRule; }
    bool ShowRule() const { return m_bShowRule; }
    void SetDescription(const QString& strText) override;

protected:
    void paintEvent(QPaintEvent* pEvent) override;

private slots:
    void OnBtnSaveClick();
    void OnBtnRuleClicked();

private:
    QCheckBox* m_cbxRule = nullptr;
    bool m_bShowRule = false;
    QIvsPicRuleDrawer* m_pDrawer = nullptr;
    QLabel* m_labelPic = nullptr;
    QLabel* m_labelDescription = nullptr;
    QPushButton* m_btnSave = nullptr;
    bool m_bLogFailure;
    QByteArray m_bytes;
    QImage m_image;
    // The picture at the size it was last drawn: scaled again only when that changes.
    QImage m_scaled;
};

}  // namespace GXM
