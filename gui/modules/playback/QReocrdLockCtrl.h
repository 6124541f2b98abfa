#pragma once

#include "gui/modules/playback/StdStringMetaType.h"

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
class QQueryLockRecCondWnd;
class QQueryRecordLockCtrl;
class QRecordLockListDlg;

// The record lock page: the locks of the channels picked on the right over a
// span, listed on the left to play or unlock, and a force unlock of whole
// channels (ten at most) for a user of the allowed level.
class QReocrdLockCtrl : public QRecordMarkPage, public IModuleComponent {
    Q_OBJECT
public:
    static constexpr int kMaxForceChannels = 10;
    // Locks are kept by the centre.
    static constexpr int kCenterSource = 3;

    explicit QReocrdLockCtrl(QWidget* pParent = nullptr);
    ~QReocrdLockCtrl() override;

    // The shell's components, borrowed; -1 when one is null (nothing kept).
    int InitComponents(RWSdk::IRWSDKEntity* pEntity, IDeviceInfoComponent* pDeviceInfo,
                       CQueryComponent* pQuery, IOprLogHandleComponent* pOprLog,
                       IPlaybackComponent* pPlayback, IClientInitComponent* pClientInit,
                       IRenderComponent* pRender, QSnapPic* pSnap, CTreeMsgTransfer* pTreeWorker);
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
    QPushButton* ForceUnlockButton() const { return m_pForce; }
    QQueryLockRecCondWnd* LockCondition() const { return m_pLockCond; }
    QQueryRecordLockCtrl* QueryPanel() const { return m_pLockPanel; }
    QTimer* LockTimer() const { return m_pLockTimer; }
    QPlayBackListener* OwnListener() const { return m_pPlaybackListener; }
    int PendingCount() const { return m_pending.Count(); }

signals:
    void sgnForceUnlockChnl(std::string szChannelId);
    void sgnShowNotifyDlg(QString strText);
    void sgnPlaySegment(GXM::PlaybackSegment segment);
    void sgnLocksListed(int nCount);

public slots:
    void OnQueryRecordLockNotify(std::shared_ptr<const QueryRecLockSet_t> set);
    void OnGeneralJsonTransNotify(int nResult, int nSequence, GXM::IPlaybackListener* pListener);
    void OnUnLockRecordForce();
    int OnLockRecordPlay(GXM::RecordLockItem lock, int nStreamType);
    void ShowNotifyDlg(const QString& strText);
    void OnLockRecTimeOut();

protected:
    void OnLockSet(std::shared_ptr<QueryRecLockSet_t> set) override { OnQueryRecordLockNotify(set); }

private:
    int SendLockOperation(const RecordLockOperation& operation);

    QRecordLockListDlg* m_pLockListDlg = nullptr;
    CPendingLockBook m_pending;
    QTimer* m_pLockTimer = nullptr;
    QPlayBackListener* m_pPlaybackListener = nullptr;
    QPushButton* m_pForce = nullptr;
    QQueryLockRecCondWnd* m_pLockCond = nullptr;
    QQueryRecordLockCtrl* m_pLockPanel = nullptr;
};

}  // namespace GXM
