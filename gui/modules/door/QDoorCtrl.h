#pragma once

#include <QMap>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>

#include "gui/common/board/QBoardPage.h"
#include "gui/modules/door/DoorInfo.h"
#include "gui/modules/door/QDoorAlarmInfoWnd.h"
#include "gui/modules/door/QDoorTreeWnd.h"

namespace RWSdk {
class IRWSDKEntity;
}

class QPushButton;

namespace GXM {

class QBoardPanels;
class QDoorAlarmInfoWnd;
class QDoorFilterControlWnd;
class QDoorStatusShowWnd;

// A door command's answer, copied off the component's worker.
struct DoorCmdResult {
    int nResult = 0;
    QString strChannelId;
};

// The door page: the doors of the tree's selection on a board with counters,
// opened, closed and held through the door component. The records live here
// and are touched on the GUI thread only; listener calls are queued to it.
class QDoorCtrl : public QBoardPage {
    Q_OBJECT

public:
    explicit QDoorCtrl(QWidget* pParent = nullptr);
    ~QDoorCtrl() override;

    // -1, changing nothing, without the device information, the entity or the
    // alarm analysis. Without the door component the page only shows; the
    // video components serve the linked-video and alarm detail windows; the
    // tree follows the given worker, else one of the page's own. The last
    // value is not used.
    int Init(IDeviceInfoComponent* pDeviceInfo, RWSdk::IRWSDKEntity* pEntity, IAlarmAnalyse* pAlarm,
             FModuleComponent* pDoor, IRealStreamComponent* pStream, IRenderComponent* pRender,
             IPlaybackComponent* pPlayback, IPtzComponent* pPtz, IRecordAccessComponent* pRecord,
             IClientInitComponent* pLogin, IPicAccessComponent* pPicAccess, ITalkStreamComponent* pTalk,
             IIvsDrawComponent* pIvsDraw, QObject* pEmap, QSnapPic* pSnap, CQueryImp* pQuery,
             IOprLogHandleComponent* pOprLog, CTreeMsgTransfer* pTreeWorker, int nReserved);
    // The linked-video window plays through these; without them it opens no video.
    int SetVideoComponents(IRealStreamComponent* pStream, IRenderComponent* pRender);
    // The e-map page's door commands reach the page once, queued; -1 without a page.
    int SetEmapCtrl(QObject* pEmap);

    // FModuleListener, on the door component's worker.
    int OnModuleResult(const FModuleResult* result) override;

    // IModuleComponent.
    int Release() override;
    int Disable() override;
    int Enable() override;

    const QMapDoorDevInfo& Devices() const { return m_devices; }
    QDoorStatusShowWnd* Board() const { return m_pShowWnd; }
    QDoorFilterControlWnd* FilterBar() const { return m_pFilterWnd; }
    QDoorTreeWnd* TreeWnd() const { return m_pTreeWnd; }
    QDoorAlarmInfoWnd* AlarmWnd() const { return m_pAlarmWnd; }

signals:
    void sgnWSDKbackMsg(GXM::DoorCmdResult result);
    void sgnQueryCardResult(GXM::DoorCardResult result);

public slots:
    void OnTreeItemClickChange(QVector<std::string> deviceIds, QString strNodeId);
    void OnFilterDoorState(int nFilter);
    void HandleOperateDoorCtrl(QString strId, int nCmd, int64_t nStart, int64_t nEnd);
    // The map page's door command: only opening (5) is taken from it.
    void OnEmapDoorOperate(QString strId, int nCmd, qint64 nStart, qint64 nEnd);
    // A door's unhandled alarms from the alarm list, in key order.
    void OnGetAllUnHandleAlarmInfo(QString strChannelId, std::vector<DoorAlarmInfo>* pAlarms);
    // The open-lock button's action on the board's checked doors.
    void OnBtnClickOpenLock();
    // After the board was resized or scrolled: its cells draw themselves.
    void OnRefreshCurrentShowView();

private slots:
    void HandleDevStatusChange(QString strId, int nStatus) override;
    void HandleChnStatusChange(QString strId, int nStatus) override;
    void HandleGroupChange(int nKind, QString strText) override;
    void HandleDeviceChange(int nKind, QString strText, QString strDevId) override;
    void HandleCameraLinkInfoChanged(QString strId) override;
    void DealWithWSDkMsg(GXM::DoorCmdResult result);
    void OnHandleQueryCardInfo(QString strCardId);
    void OnBtnClickStretch();
    void OnOpenVideoRequest(QString& strChannelId);

private:
    void GetDoorState(const QString& strChnId, int& nOnline, int& nDoor, int& nAlarm);
    std::unique_ptr<DoorDevInfo> CreateDoorDevInfo(const std::string& strDevId);
    // The controller's and its doors' states as read now; false, changing nothing, when unread.
    bool ApplyDeviceStates(DoorDevInfo& device);
    void ClearDoorDevices();
    void RebuildBoard(int nFilter);

    IAlarmAnalyse* m_pAlarm = nullptr;
    FModuleComponent* m_pDoor = nullptr;
    RWSdk::IRWSDKEntity* m_pEntity = nullptr;
    // The tree's worker: the shell's, else the page's own.
    CTreeMsgTransfer* m_pTreeWorker = nullptr;
    QMapDoorDevInfo m_devices;
    QString m_strSelectedNode;
    QDoorFilterControlWnd* m_pFilterWnd = nullptr;
    QDoorStatusShowWnd* m_pShowWnd = nullptr;
    QDoorTreeWnd* m_pTreeWnd = nullptr;
    QDoorAlarmInfoWnd* m_pAlarmWnd = nullptr;
    QPushButton* m_btnShowAlarmList = nullptr;
    // Behind the form: the whole page, the strip along its bottom and the tree's frame.
    QBoardPanels* m_pPanels = nullptr;
};

}  // namespace GXM

Q_DECLARE_METATYPE(GXM::DoorCmdResult)
