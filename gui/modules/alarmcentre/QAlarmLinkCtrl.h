#pragma once

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>

#include "client/components/AlarmLinkInfo.h"
#include "client/components/IAlarmListener.h"
#include "gui/common/IModuleComponent.h"
#include "gui/common/QBmpDialog.h"
#include "gui/common/ShareVideoMetaType.h"
#include "gui/modules/alarmcentre/AlarmLinkTypes.h"

class QLabel;
class QPushButton;

namespace RWSdk {
class IRWSDKEntity;
}

namespace GXM {

class CAlarmWavePlayer;
class IAlarmAnalyse;
class IDeviceInfoComponent;
class IPtzComponent;
class ITalkStreamComponent;
class IIvsDrawComponent;
class IOprLogHandleComponent;
class IRealStreamComponent;
class IRenderComponent;
class QAlarmLinkControlBtnDlg;
class QAlarmLinkListShowDlg;
class QAlarmLinkVideoWndDlg;
class QAlarmSound;

// The linkage window: comes to the front when an alarm arrives whose scheme
// links videos or alarm outputs, plays the alarm's sound, and hands the alarm
// to its source list, which opens the linked videos in the video grid and
// switches the linked outputs; the bottom bar drives split, locks and sound.
class QAlarmLinkCtrl : public QBmpDialog, public CAlarmListenerBase, public IModuleComponent {
    Q_OBJECT
public:
    explicit QAlarmLinkCtrl(QWidget* pParent = nullptr);
    ~QAlarmLinkCtrl() override;

    // Every component at once, all or nothing: -1, changing nothing, when any but the device
    // information is missing; else listens to the alarm analysis and hands the panes theirs.
    int Init(RWSdk::IRWSDKEntity* pEntity, IRealStreamComponent* pStream, IRenderComponent* pRender,
             ITalkStreamComponent* pTalk, IPtzComponent* pPtz, IAlarmAnalyse* pAlarm,
             IDeviceInfoComponent* pInfo, IOprLogHandleComponent* pOprLog, IIvsDrawComponent* pIvsDraw);
    // Listens to the alarm analysis; -1 without it. With the setters below it lets the shell bring
    // up the window piece by piece, so that the alarms are still listed and spoken where the video
    // components cannot start.
    int Init(IAlarmAnalyse* pAlarm);
    // What the panes play and switch through; they must outlive the window.
    // 0, or -1 when the stream, render or device data is missing (the list
    // then still lists the alarms).
    // The operation log, when given, hears each linked video the window opens.
    int SetVideoComponents(IRealStreamComponent* pStream, IRenderComponent* pRender,
                           IDeviceInfoComponent* pInfo, IOprLogHandleComponent* pOprLog = nullptr);
    // The platform the outputs are switched through and the presets driven by.
    void SetPlatform(RWSdk::IRWSDKEntity* pEntity, IPtzComponent* pPtz);
    // The video window's talk to a cell's device.
    int SetTalkComponent(ITalkStreamComponent* pTalk, RWSdk::IRWSDKEntity* pEntity);
    // Rule and object overlays on the cells of intelligent-video devices.
    int SetIvsDrawComponent(IIvsDrawComponent* pIvsDraw);
    // The shell's multicast setting, the option of the linked-video grid; -1 without the grid.
    Q_INVOKABLE int SetVideoGridOption(bool bOption);

    int Release() override;
    int Disable() override;
    int Enable() override;
    int OnGrantChange() override;
    int OnDeviceChange(const char* pszId, int nKind) override;
    int OnStatusChange(const char* pszId, int nKind, int) override;
    int HandleText(const QString&) override { return 0; }

    int OnAlarmNotify(AlarmLinkInfo* info) override;

    QAlarmLinkListShowDlg* ListPanel() const { return m_pAlarmLinkListShowDlg; }
    QAlarmLinkVideoWndDlg* VideoPanel() const { return m_pAlarmLinkVideoWndDlg; }
    QAlarmLinkControlBtnDlg* ButtonBar() const { return m_pAlarmLinkControlBtnDlg; }
    QPushButton* CloseButton() const { return m_btnClose; }
    // The wave file the last alarm played, empty when it spoke or played nothing.
    QString PlayingSoundFile() const { return m_strPlaying; }
    // The text the last spoken alarm said, and how many times texts were handed to the voice.
    QString SpokenText() const { return m_strSpoken; }
    int SpokenCount() const { return m_nSpoken; }
    bool WavePlaying() const;

    // Alarms waiting for the GUI thread, and those a flood dropped.
    static constexpr size_t kWaitLimit = 5000;
    size_t Waiting() const;
    qint64 Dropped() const;

signals:
    void sgnDisconnectCms();
    void sgnReConnectCms();
    void sgnChangeGrant();
    void sgnChangeDevice(QString strId, int nKind);
    void sgnChangeStatus(QString strId, int nKind);
    void sgnSoundOpen();
    void sgnSoundClosed();
    void sgnShowAlarmMgr();
    // A linked video's channel the operator opens in the live view.
    void sgnOpenLinkVideo(QString strChannelId);
    // A linked video to share, the window as its source.
    void sgnAlarmSendChannelID(QWidget* pSource, QVector<RWSdk::ShareVideoInfo> records, int nCount);

public slots:
    void OnSendAlarmChannelID(QString strChannelId, int nStreamType, int nVideoState);
    void OnHandleAlarmNotify(GXM::AlarmLinkInfoPtr info);
    void OnDealALarmSound(bool bSelf);
    void OnDealALarmSound();
    void OnAlarmMgrBtnClicked();
    void OnBtnClose();
    void OnShowAlarmLink();

private:
    void OnAlarmsWaiting();
    void PlayAlarmSound(const AlarmLinkInfo& info);
    void StopSounds();

    IAlarmAnalyse* m_pAlarm = nullptr;
    // Cleared by Release, so a call that races it is not queued.
    std::atomic<bool> m_bListening{true};
    mutable std::mutex m_waitMutex;
    std::deque<AlarmLinkInfoPtr> m_waiting;
    bool m_bPosted = false;
    qint64 m_nDropped = 0;
    QPushButton* m_btnClose = nullptr;
    QAlarmLinkVideoWndDlg* m_pAlarmLinkVideoWndDlg = nullptr;
    QAlarmLinkListShowDlg* m_pAlarmLinkListShowDlg = nullptr;
    QAlarmLinkControlBtnDlg* m_pAlarmLinkControlBtnDlg = nullptr;
    QAlarmSound* m_pAlarmSound = nullptr;
    std::unique_ptr<CAlarmWavePlayer> m_pWave;
    QString m_strPlaying;
    QString m_strSpoken;
    int m_nSpoken = 0;
    bool m_bOffline = false;
    bool m_bPlaced = false;
};

}  // namespace GXM
