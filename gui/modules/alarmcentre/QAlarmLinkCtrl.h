#pragma once

#include <atomic>

#include "client/components/IAlarmListener.h"
#include "gui/common/IModuleComponent.h"
#include "gui/common/QBmpDialog.h"
#include "gui/common/ShareVideoMetaType.h"
#include "gui/modules/alarmcentre/Alarm_Info.h"

class QCheckBox;
class QHBoxLayout;
class QListWidget;
class QPushButton;

namespace GXM {

class IAlarmAnalyse;
class IDeviceInfoComponent;
class IRealStreamComponent;
class IRenderComponent;
class QAlarmIntake;
class QRealPlayWnd;

// The linkage window: alarms that matched a scheme with linked videos, newest
// first; the chosen one's linked videos play in the window (the first four),
// and a link opens its channel in the live view.
class QAlarmLinkCtrl : public QBmpDialog, public IAlarmListener, public IModuleComponent {
    Q_OBJECT
public:
    static constexpr int kListLimit = 200;

    explicit QAlarmLinkCtrl(QWidget* pParent = nullptr);
    ~QAlarmLinkCtrl() override;

    int Init(IAlarmAnalyse* pAlarm);
    // What the window plays the linked videos through; they must outlive it.
    // 0, or -1 when one is missing (the window then only lists the links).
    int SetVideoComponents(IRealStreamComponent* pStream, IRenderComponent* pRender,
                           IDeviceInfoComponent* pInfo);

    int Release() override;
    int Disable() override;
    int Enable() override;
    int OnGrantChange() override { return 0; }
    int OnDeviceChange(const char* pszId, int) override { return pszId ? 0 : -1; }
    int OnStatusChange(const char*, int, int) override { return 0; }
    int HandleText(const QString&) override { return 0; }

    int OnAlarmNotify(AlarmLinkInfo* info) override;
    int OnSaveAlarmScheme(int, int64_t, const char*) override { return 0; }
    int OnDelAlarmScheme(int, int64_t, const char*) override { return 0; }
    int OnUpdateTimeTemplate(AlarmCtrl_Notify_MsgType_e, int, const char*) override { return 0; }
    int OnUpdateAlarmScheme(AlarmCtrl_Notify_MsgType_e, int64_t, const char*, const char*) override
    {
        return 0;
    }
    int OnQueryIvsbPicData(RWSdk::QueryIvsbAlarmPicMsg*) override { return 0; }

    QListWidget* AlarmList() const { return m_pAlarms; }
    QListWidget* LinkList() const { return m_pLinks; }
    QCheckBox* LockBox() const { return m_pLock; }
    QPushButton* ShareButton() const { return m_pShare; }
    QRealPlayWnd* Video() const { return m_pVideo; }
    // Opens the linked video of this row of the link list.
    void OpenLink(int nRow);
    // Offers the linked video of this row to other operators; -1 for no such row.
    int ShareLink(int nRow);

signals:
    void sgnSoundOpen();
    void sgnOpenLinkVideo(QString strChannelId);
    // A linked video to share, the window as its source.
    void sgnAlarmSendChannelID(QWidget* pSource, QVector<RWSdk::ShareVideoInfo> records, int nCount);

public slots:
    void OnDealALarmSound();

private:
    void OnAlarmsWaiting();
    void OnAlarmChosen(int nRow);
    void CloseVideos();

    IAlarmAnalyse* m_pAlarm = nullptr;
    // Cleared by Release, so a call that races it is not queued.
    std::atomic<bool> m_bListening{true};
    QAlarmIntake* m_pIntake = nullptr;
    QListWidget* m_pAlarms = nullptr;
    QListWidget* m_pLinks = nullptr;
    QCheckBox* m_pLock = nullptr;
    QPushButton* m_pShare = nullptr;
    QHBoxLayout* m_pPanes = nullptr;
    QRealPlayWnd* m_pVideo = nullptr;
    std::vector<AlarmInfoPtr> m_shown;  // newest first, as the list
    bool m_bDisabled = false;
    bool m_bSound = true;
    bool m_bPlaced = false;
};

}  // namespace GXM
