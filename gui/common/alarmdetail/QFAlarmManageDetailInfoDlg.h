#pragma once

#include <QString>

#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "client/media/IQuerySubsscriber.h"
#include "client/media/QueryTypes.h"
#include "gui/common/QBmpDialog.h"
#include "gui/common/alarmdetail/AlarmDetailComponents.h"
#include "gui/common/alarmdetail/AlarmDetailInfo.h"

class QLabel;
class QPushButton;

namespace RWSdk {
class IRWSDKEntity;
}

namespace GXM {

class QFAlarmManageDetailDealWithDlg;
class QFAlarmManageDetailListDlg;
class QFAlarmManageDetailPlayDlg;

// An alarm in full: the list pane beside the play pane above the handling
// pane. It asks the platform for the alarm's record files and lists them as
// they come. The alarm centre's form adds the level and the picture page.
class QFAlarmManageDetailInfoDlg : public QBmpDialog, public IQuerySubsscriber {
    Q_OBJECT
public:
    explicit QFAlarmManageDetailInfoDlg(QWidget* pParent = nullptr, bool bCentre = false);
    ~QFAlarmManageDetailInfoDlg() override;

    // -1, keeping nothing, unless the first seven and the query component are
    // given; the snapshot service and the operation log may be missing. The
    // query component is the window's own: Release detaches it.
    int Init(IRealStreamComponent* pStream, IRenderComponent* pRender, IDeviceInfoComponent* pDeviceInfo,
             IPlaybackComponent* pPlayback, ITalkStreamComponent* pTalk, IRecordAccessComponent* pRecord,
             IPtzComponent* pPtz, QSnapPic* pSnap, CQueryImp* pQuery, IOprLogHandleComponent* pOprLog);
    void Release();
    bool IsInitialised() const { return m_pQueryComponent != nullptr; }
    void ResetPanes();
    int SetLinkChannels(const std::vector<std::string>& channelIds);
    void ShowAlarmInfo(const AlarmDetailInfo& alarm);
    // Shows the alarm as the modules open it: reset, links, fields, records.
    void OpenAlarm(const AlarmDetailInfo& alarm);
    const AlarmDetailInfo& AlarmInfo() const { return m_alarmInfo; }
    // The server's answer to a handling of an alarm: the shown one follows it.
    void OnConfirmAlarmResult(const std::string& strAlarmId, int nState, const QString& strIdea, int nResult);
    // A device of the shell was deleted (kind 1).
    void OnChangeDevice(const char* pszDeviceId, int nKind);
    // The modules' live-view settings for the live page.
    void SetWndTitle(const QString& strTitle);
    void SetWndCtrlParam(int nValue);
    void SwitchStream(int nStreamType);
    void SetWndFlagA(bool bFlag);
    void SetWndFlagB(bool bFlag);
    void SetAutoStreamType(bool bAuto);
    void SetWndExtra(void* pValue);
    int SetStreamParam(int nValue);
    // The SDK that carries the live page's talk to a camera's device: 0, or -1 without its talk sender.
    int SetTalkEntity(RWSdk::IRWSDKEntity* pEntity);
    // The folder the live page's local recordings go to.
    void SetRecordPath(const QString& strPath);
    // The longest local recording, in seconds, for the recording component; 0 or less is ignored.
    void SetRecordMaxTime(int nSeconds);
    int RecordMaxTime() const { return m_nRecordMaxSeconds; }

    // IQuerySubsscriber, on the query component's thread.
    void OnQueryInfoNotify(const QueryRecFileSet_t* pSet) override;

    QFAlarmManageDetailListDlg* ListPane() const { return m_pAlarmManageDetailListDlg; }
    QFAlarmManageDetailPlayDlg* PlayPane() const { return m_pAlarmManageDetailPlayDlg; }
    QFAlarmManageDetailDealWithDlg* DealWithPane() const { return m_pAlarmManageAlarmDealWithDlg; }
    QPushButton* CloseButton() const { return m_btnClose; }

signals:
    void sgnAlarmDealWith(int nSender, int nState, QString strIdea, int nLevel);
    void sgnHandleQueryAlarmRecordNotify();

public slots:
    void OnClose();
    void OnHandleQueryAlarmRecordNotify();

private:
    bool m_bCentre;
    CQueryImp* m_pQueryComponent = nullptr;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    QLabel* m_labelTitle = nullptr;
    QPushButton* m_btnClose = nullptr;
    QFAlarmManageDetailListDlg* m_pAlarmManageDetailListDlg = nullptr;
    QFAlarmManageDetailPlayDlg* m_pAlarmManageDetailPlayDlg = nullptr;
    QFAlarmManageDetailDealWithDlg* m_pAlarmManageAlarmDealWithDlg = nullptr;
    AlarmDetailInfo m_alarmInfo;
    IRecordAccessComponent* m_pRecordAccess = nullptr;
    int m_nRecordMaxSeconds = 0;
    std::mutex m_mutex;
    // Answers waiting for the GUI thread, each with the alarm id it answers.
    std::list<QueryRecFileSet_t> m_listQueryResult;
};

}  // namespace GXM
