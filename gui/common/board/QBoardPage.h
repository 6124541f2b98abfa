#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>

#include "client/components/FModuleComponent.h"
#include "client/components/IAlarmListener.h"
#include "client/data/DeviceInfo/IDeviceInfoListener.h"
#include "gui/common/IModuleComponent.h"
#include "gui/common/QAlarmFeed.h"
#include "gui/common/QNotifyDlg.h"
#include "gui/common/alarmdetail/AlarmDetailComponents.h"

namespace RWSdk {
class IRWSDKEntity;
}

class QLayout;

namespace GXM {

class CTreeMsgTransfer;
class IAlarmAnalyse;
class IClientInitComponent;
class IIvsDrawComponent;
class IPicAccessComponent;
class QBoardAlarmPane;
class QLinkVideoPopup;

// What a module's board page follows: the device kinds whose status notices
// it takes, the one device type whose changes it follows, the alarm types of
// its alarm pane, and whether a device change must name its first text.
struct BoardKinds {
    int nFirstKind = 0;
    int nLastKind = 0;
    int nFollowedType = 0;
    int nFirstAlarm = 0;
    int nLastAlarm = 0;
    bool bChangeNeedsText = false;
    // The record length and folder reach the alarm pane's detail window too.
    bool bPaneRecords = false;
};

// The components the shell hands a board page, in the order the modules'
// Init takes them; none owned.
struct BoardComponents {
    IDeviceInfoComponent* pDeviceInfo = nullptr;
    RWSdk::IRWSDKEntity* pEntity = nullptr;
    IAlarmAnalyse* pAlarm = nullptr;
    FModuleComponent* pDoor = nullptr;
    IRealStreamComponent* pStream = nullptr;
    IRenderComponent* pRender = nullptr;
    IPlaybackComponent* pPlayback = nullptr;
    IPtzComponent* pPtz = nullptr;
    IRecordAccessComponent* pRecord = nullptr;
    IClientInitComponent* pLogin = nullptr;
    IPicAccessComponent* pPicAccess = nullptr;
    ITalkStreamComponent* pTalk = nullptr;
    IIvsDrawComponent* pIvsDraw = nullptr;
    QObject* pEmap = nullptr;
    QSnapPic* pSnap = nullptr;
    CQueryImp* pQuery = nullptr;
    IOprLogHandleComponent* pOprLog = nullptr;
    CTreeMsgTransfer* pTreeWorker = nullptr;

    // What the alarm pane's detail window takes of them.
    AlarmDetailComponents Detail() const
    {
        return {pStream, pRender, pDeviceInfo, pPlayback, pTalk, pRecord, pPtz, pSnap, pQuery, pOprLog};
    }
};

// A board page: a tree of devices, a board of the selection and an alarm pane.
// The listeners' calls are copied and queued to the GUI thread, where the
// module's slots handle them; the linked-video window and the alarm pane take
// the page's live settings; notices go to the shell's window. The components
// reach it through its interface pointers, so qt_metacast is never asked for
// the interface names.
class QBoardPage : public QWidget,
                   public CAlarmListenerBase,
                   public IDeviceInfoListener,
                   public FModuleListener,
                   public IModuleComponent {
    Q_OBJECT

public:
    QBoardPage(const BoardKinds& kinds, QWidget* pParent);
    ~QBoardPage() override;

    // The notice window the page's texts are shown in (the program's); 0.
    int SetNotifyDlg(QNotifyDlg* pNotify);
    QNotifyDlg* NotifyDlg() const { return m_pNotifyDlg.data(); }
    QLinkVideoPopup* LinkVideoWnd() const { return m_pLinkVideoWnd; }

    // IAlarmListener, on the alarm analysis' thread: the module's alarm types
    // and their confirmations are copied to the GUI thread; -1 for none, and
    // for a confirmation of another type.
    int OnADSReportAlarm(RWSdk::ADSReportAlarmMsg* pMsg) override;
    int OnConfirmAlarm(RWSdk::ConfirmAlarmMsg* pMsg) override;

    // FModuleListener, on the door component's worker.
    int OnCameraLinkChanged(const char* text) override;

    // IDeviceInfoListener, on core threads.
    int OnStatusChange(const std::string& id, int statusKind, int status) override;
    int OnGroupChange(int changeKind, const std::string& depCode) override;
    int OnDeviceChange(int kind, const std::string& text, const std::string& devId, const std::string&,
                       const std::string&) override;
    int OnGrantChange() override;

    // IModuleComponent: what the page takes no part in.
    int OnDeviceChange(const char*, int) override { return 0; }
    int OnStatusChange(const char*, int, int) override { return 0; }
    int OnGroupChange(int, const QString&) override { return 0; }
    int HandleText(const QString&) override { return 0; }

signals:
    // The shell closes the video of a deleted device.
    void sgnCloseVideo(const char* pszDeviceId, GXM::IDeviceInfoComponent* pDeviceInfo);
    void sgnDevStatusChange(QString strId, int nStatus);
    void sgnChnStatusChange(QString strId, int nStatus);
    void sgnGroupChange(int nKind, QString strText);
    void sgnDeviceChange(int nKind, QString strText, QString strDevId);
    void sgnGrantChange();
    void sgnCameraLinkInfoChanged(QString strId);
    // A camera device changed (1 deleted) or is to be read again for its status.
    void sgnVideoDevChange(QString strDevId, int nKind);
    void sgnVideoDevStatusChange(QString strDevId, int nKind);
    // The module's alarms and their confirmations, copied on the core thread.
    void sgnADSReportAlarmNotify(GXM::AlarmReportCopy report);
    void sgnConfirmAlarm(GXM::AlarmConfirmCopy confirm);

public slots:
    // The local settings of the linked-video window (and of the alarm detail
    // window's live page), as the shell hands them on.
    void SetAutoAdapt(bool bOn);
    void SetStreamType(int nType);
    int SetMultiCast(bool bOn);
    void SetConnectType(int nType);
    void SetDelayTime(int nTime);
    void SetPtzBtnShow(bool bShown);
    void SetPlayMode(int nMode);
    void SetShowFPS(bool bOn);
    void SetShowErrorInfo(bool bOn);
    void SetRecordMaxTime(int nSeconds);
    void SetRecordPath(const QString& strPath);

protected slots:
    // The module's answers to the queued notices.
    virtual void HandleDevStatusChange(QString strId, int nStatus) = 0;
    virtual void HandleChnStatusChange(QString strId, int nStatus) = 0;
    virtual void HandleGroupChange(int nKind, QString strText) = 0;
    virtual void HandleDeviceChange(int nKind, QString strText, QString strDevId) = 0;
    virtual void HandleCameraLinkInfoChanged(QString strId) = 0;
    // Linked cameras the new rights forbid stop playing, and the board starts
    // over; after the release (no linked-video window) nothing changes.
    void HandleGrantChange();
    void HandleADSAlarmNotify(GXM::AlarmReportCopy report);
    void HandleConfirmAlarm(GXM::AlarmConfirmCopy confirm);
    // The linked-video window (and the alarm detail's live video) follow camera devices.
    void HandleVideoDevChange(QString strDevId, int nKind);
    void HandleVideoDevStatusChange(QString strDevId, int nKind);
    void OnCloseRealPlay(int nId);
    void HandleShowNotifyMsg(QString strText);

protected:
    // The id of the channel's device; empty without the device information or
    // when the channel cannot be read.
    QString DeviceOfChannel(const QString& strChnId) const;
    // The module's alarm pane, made in its constructor: its notices are the
    // page's, and its detail window closes the video of a deleted device.
    void SetAlarmPane(QBoardAlarmPane* pPane);
    // The page's form: the title row above the board, the row under it and the
    // alarm pane on the left, the tree on the right as wide as the operator drags it.
    void LayOutBoard(QLayout* pTitleRow, int nTitleGap, QWidget* pBoard, QLayout* pUnderRow, QWidget* pTree);
    // The tree's worker: the given one, else one of the page's own over the
    // entity; nullptr when that one does not start.
    CTreeMsgTransfer* TreeWorkerFor(CTreeMsgTransfer* pGiven, RWSdk::IRWSDKEntity* pEntity);
    // A worker of the page's own asks for the organisation again, since the
    // log-in loaded it before the worker listened; false when it cannot ask.
    bool AskOrganisation(RWSdk::IRWSDKEntity* pEntity);
    // The alarm pane and the linked-video window start with the page's
    // components, which the page keeps as the shell handed them. The alarm
    // pane takes the analysis, its detail window the components it plays and
    // queries through. The linked-video window: -1 when one but the operation
    // log is missing. What is given is set up all the same: a tool whose
    // component is missing stays off, and without stream and render nothing
    // plays. The window draws no rule overlays and names no operator of its
    // own, so the IVS-draw and log-in components only count as given.
    int StartPanes(const BoardComponents& components);

    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    // The linked-video window, a child of the page; m_pLinkVideo is it until a release forgets it.
    QLinkVideoPopup* m_pLinkVideoWnd = nullptr;
    QLinkVideoPopup* m_pLinkVideo = nullptr;
    // The worker the page made when the shell gave none.
    std::unique_ptr<CTreeMsgTransfer> m_pOwnWorker;

private:
    const BoardKinds m_kinds;
    // Kept as the shell handed them; the windows that use them were given theirs at the start.
    BoardComponents m_components;
    QBoardAlarmPane* m_pPane = nullptr;
    QAlarmFeed* m_pAlarmFeed = nullptr;
    QPointer<QNotifyDlg> m_pNotifyDlg;
};

}  // namespace GXM
