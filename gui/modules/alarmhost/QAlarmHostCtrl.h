#pragma once

#include <QMap>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>

#include "gui/common/board/QBoardPage.h"
#include "gui/modules/alarmhost/AHostInfo.h"
#include "gui/modules/alarmhost/QAlarmHostTreeWnd.h"

namespace RWSdk {
class IRWSDKEntity;
}

namespace GXM {

class QAlarmHostControlWnd;
class QAlarmInfoWnd;
class QAlarmHostShowWnd;
class QAlarmHostTitleControlWnd;

// The alarm-host page: the hosts and zones of the tree's selection on a status
// board with counters. The records live here and are touched on the GUI
// thread only; the device information's listener calls are queued to it.
class QAlarmHostCtrl : public QBoardPage {
    Q_OBJECT

public:
    explicit QAlarmHostCtrl(QWidget* pParent = nullptr);
    ~QAlarmHostCtrl() override;

    // The core components the shell hands the page; -1, leaving the page without
    // listeners, when the device information, the entity, the alarm analysis or
    // the e-map page is missing. Without a door component the page only shows;
    // without a tree-message transfer it makes its own. The log-in and
    // picture-access components are kept and not used.
    int Init(IDeviceInfoComponent* pDeviceInfo, RWSdk::IRWSDKEntity* pEntity, IAlarmAnalyse* pAlarm,
             FModuleComponent* pDoor, IRealStreamComponent* pStream, IRenderComponent* pRender,
             IPlaybackComponent* pPlayback, IPtzComponent* pPtz, IRecordAccessComponent* pRecord,
             IClientInitComponent* pLogin, IPicAccessComponent* pPicAccess, ITalkStreamComponent* pTalk,
             IIvsDrawComponent* pIvsDraw, QObject* pEmap, QSnapPic* pSnap, CQueryImp* pQuery,
             IOprLogHandleComponent* pOprLog, CTreeMsgTransfer* pTreeWorker);
    // The e-map page's alarm-host commands reach the page once, queued; -1 without a page.
    int SetEmapCtrl(QObject* pEmap);

    // FModuleListener, on the door component's worker.
    int OnModuleResult(const FModuleResult* result) override;

    // IModuleComponent: rights changes come from the device information.
    int Release() override;
    int Disable() override;
    int Enable() override;

    const QMapAHostInfo& Hosts() const { return m_hosts; }
    const AHostCountInfo& Counts() const { return m_count; }
    QAlarmHostShowWnd* Board() const { return m_pAHostShowWnd; }
    QAlarmHostTitleControlWnd* TitleBar() const { return m_pAHostTitleControlWnd; }
    QAlarmHostControlWnd* ControlBar() const { return m_pAHostContrWnd; }
    QAlarmHostTreeWnd* TreeWnd() const { return m_pAHostTreeWnd; }
    QAlarmInfoWnd* AlarmWnd() const { return m_pAHostAlarmWnd; }

signals:
    void sgnWSDKbackMsg(QSharedPointer<FModuleResult> result);

public slots:
    void OnSelectTreeItemChanged(QVector<std::string> hostIds, QString strNodeId);
    // One command after the right and status checks; the two values travel unchanged.
    void HandleOperateAlarmHostCtrl(QString strId, int nType, int nOperation, int64_t nFirst,
                                    int64_t nSecond);
    // The map page's command: a host already in the asked arming is told so and nothing is sent.
    void HandleEmapOperate(QString strId, int nType, int nOperation, int64_t nFirst, int64_t nSecond);
    void ShowAlarmHostListType(int nListType);
    // The map page's signal as it carries its values.
    void OnEmapAlarmHostOperate(QString strId, int nType, int nOperation, qint64 nFirst, qint64 nSecond);
    // Recounts from the given map (none gives zeros) and shows the counters.
    void UpdateAllChannelNumInfo(QMapAHostInfo* pHosts);
    void OnBtnClickStretch();
    void OnRefreshCurrentShowView();
    void OnSetItemSelectedByID(QString strId);
    void OnEnableBtn(bool bEnable);

private slots:
    void HandleDevStatusChange(QString strId, int nStatus) override;
    void HandleChnStatusChange(QString strId, int nStatus) override;
    void HandleGroupChange(int nKind, QString strText) override;
    void HandleDeviceChange(int nKind, QString strText, QString strDevId) override;
    void HandleCameraLinkInfoChanged(QString strId) override;
    void OnAlarmHostOperate(int nOperation);
    void OnOperateByRMenuCtrl(QString strId, int nType, int nOperation);
    void DealWithWSDkMsg(QSharedPointer<FModuleResult> result);
    void OnOpenVideoRequest(QString& strZoneId);

private:
    std::unique_ptr<AHostInfo> CreateHost(const std::string& strDevId);
    void ApplyHostStates(AHostInfo& host);
    void ZoneStates(AHostDefenceInfo& zone);
    void ClearHosts();

    FModuleComponent* m_pDoor = nullptr;
    RWSdk::IRWSDKEntity* m_pEntity = nullptr;
    IAlarmAnalyse* m_pAlarm = nullptr;
    // The tree's transfer: the shell's, or one made here when it gave none.
    CTreeMsgTransfer* m_pTreeWorker = nullptr;
    QMapAHostInfo m_hosts;
    AHostCountInfo m_count;
    QString m_strSelectedNode;
    QAlarmHostTitleControlWnd* m_pAHostTitleControlWnd = nullptr;
    QAlarmHostShowWnd* m_pAHostShowWnd = nullptr;
    QAlarmHostControlWnd* m_pAHostContrWnd = nullptr;
    QAlarmHostTreeWnd* m_pAHostTreeWnd = nullptr;
    QAlarmInfoWnd* m_pAHostAlarmWnd = nullptr;
    // The zone whose cameras the linked-video window shows.
    QString m_strLinkSource;
};

}  // namespace GXM

Q_DECLARE_METATYPE(QSharedPointer<GXM::FModuleResult>)
