#pragma once

#include "client/media/CPlayback.h"
#include "client/media/CQueryImp.h"
#include "gui/common/IModuleComponent.h"
#include "gui/modules/playback/PendingLockOperation.h"
#include "gui/modules/playback/QRecordTagCtrl.h"

#include <QWidget>

#include <memory>
#include <string>

class QDateTimeEdit;
class QPushButton;
class QTimer;

namespace GXM {

class QPlayBackListener;
class QRecordLockListDlg;

// The record lock page: the locks of the channels picked on the right over a
// span, listed on the left to play or unlock, and a force unlock of whole
// channels (ten at most) for a user of the allowed level.
class QReocrdLockCtrl : public QWidget, public IModuleComponent {
    Q_OBJECT
public:
    static constexpr int kMaxForceChannels = 10;
    // Locks are kept by the centre.
    static constexpr int kCenterSource = 3;

    explicit QReocrdLockCtrl(QWidget* pParent = nullptr);
    ~QReocrdLockCtrl() override;

    int InitComponents(RWSdk::IRWSDKEntity* pEntity, IDeviceInfoComponent* pDeviceInfo,
                       IClientInitComponent* pClientInit, IOprLogHandleComponent* pOprLog,
                       CTreeDataManager* pTree);
    // The locks of the picked channels over the span; -1 without a channel or with an empty span.
    int QueryLocks();

    int Release() override;
    int Disable() override;
    int Enable() override;
    int OnGrantChange() override { return 0; }
    int OnDeviceChange(const char*, int) override { return 0; }
    int OnStatusChange(const char*, int, int) override { return 0; }
    int HandleText(const QString&) override { return 0; }

    QRecordLockListDlg* LockList() const { return m_pLockListDlg; }
    QChannelListWnd* ChannelList() const { return m_pChannels; }
    QDateTimeEdit* BeginEdit() const { return m_pBegin; }
    QDateTimeEdit* EndEdit() const { return m_pEnd; }
    QPushButton* SearchButton() const { return m_pSearch; }
    QPushButton* ForceUnlockButton() const { return m_pForce; }
    QTimer* LockTimer() const { return m_pLockTimer; }
    QPlayBackListener* OwnListener() const { return m_pPlaybackListener; }
    CPlayback* Playback() { return &m_playback; }
    int PendingCount() const { return m_pending.Count(); }
    QStringList Notices() const { return m_notices; }

signals:
    void sgnForceUnlockChnl(std::string szChannelId);
    void sgnShowNotifyDlg(QString strText);
    void sgnPlaySegment(GXM::PlaybackSegment segment);
    void sgnLocksListed(int nCount);

public slots:
    void OnQueryRecordLockNotify(std::shared_ptr<QueryRecLockSet_t> set);
    void OnGeneralJsonTransNotify(int nResult, int nSequence, GXM::IPlaybackListener* pListener);
    void OnUnLockRecordForce();
    int OnLockRecordPlay(GXM::RecordLockItem lock, int nStreamType);
    void ShowNotifyDlg(const QString& strText);
    void OnLockRecTimeOut();

protected:
    void showEvent(QShowEvent* pEvent) override;

private:
    class Subscriber;
    int SendLockOperation(const RecordLockOperation& operation);

    QRecordLockListDlg* m_pLockListDlg = nullptr;
    CPendingLockBook m_pending;
    QTimer* m_pLockTimer = nullptr;
    RWSdk::IRWSDKEntity* m_pEntity = nullptr;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    IClientInitComponent* m_pClientInit = nullptr;
    IOprLogHandleComponent* m_pOprLog = nullptr;
    CPlayback m_playback;
    CQueryImp m_query;
    bool m_bStarted = false;
    QPlayBackListener* m_pPlaybackListener = nullptr;
    std::unique_ptr<Subscriber> m_pSubscriber;
    QNotifyDlg* m_pNotifyDlg = nullptr;
    QChannelListWnd* m_pChannels = nullptr;
    QDateTimeEdit* m_pBegin = nullptr;
    QDateTimeEdit* m_pEnd = nullptr;
    QPushButton* m_pSearch = nullptr;
    QPushButton* m_pForce = nullptr;
    QStringList m_notices;
};

}  // namespace GXM
