#pragma once

#include "Src/msg/AlarmRecords.h"
#include "client/components/IAlarmListener.h"
#include "gui/common/devicetree/QDevTreeWndActions.h"
#include "gui/common/query/QQueryBaseCtrl.h"
#include "gui/common/query/QQuerySubsscriber.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <vector>

class QComboBox;
class QDateTime;
class QLabel;
class QPushButton;
class QTimer;

namespace RWSdk {
class IRWSDKEntity;
}

namespace GXM {

class CTreeMsgTransfer;
class IAlarmAnalyse;
class IDeviceInfoComponent;
class QAlarmManageAlarmOutListDlg;
class QDeviceTreeWndOrg;
class QQueryAlarmImp;
class QQueryCalendarWndHideWithTimeEdit;
class qqueryalarmcondwnd;
class TreeItem;

// The alarm query panel: up to ten channels ticked in the organisation tree,
// a span, an alarm type and a handling state. A search asks the alarm
// component for the records of one channel after the other, a page at a
// time; every request is watched, so a server that does not answer ends the
// search with a reason instead of leaving it hanging.
class QQueryAlarmCtrl : public QQueryBaseCtrl {
    Q_OBJECT
public:
    static constexpr int kMaxChannels = 10;
    static constexpr int kPageSize = 500;
    static constexpr int kWatchMs = 8000;
    // Handling-state masks of the state box; kAllStates asks for every state.
    static constexpr int64_t kAllStates = -1;

    explicit QQueryAlarmCtrl(QWidget* pParent = nullptr);
    ~QQueryAlarmCtrl() override;

    // -1 when one is null; the panel listens to the component and its tree to
    // the worker until UnInit.
    int InitAlarmQuery(IAlarmAnalyse* pAlarm, CTreeMsgTransfer* pTreeWorker);
    // Where a channel's device is looked up: alarm hosts and door controllers
    // keep their alarms apart and are asked for as such.
    void SetDeviceInfo(IDeviceInfoComponent* pDeviceInfo);
    // What switches the alarm outputs a device's menu in the tree offers.
    void SetEntity(RWSdk::IRWSDKEntity* pEntity) { m_pEntity = pEntity; }
    // 2 for a channel of an alarm host or a door controller, else 1.
    int DeviceKind(const QString& strChannelId) const;
    void UnInit() override;

    // The panel interface: the alarm component answers, not the query core,
    // and the period is the calendar window's.
    QQueryBaseImp* CreateQueryImp() override;
    QQueryCondBaseWnd* InitCondWnd() override;
    QQueryCalendarWnd* InitCalendar() override { return m_pCalendarWnd; }
    std::unique_ptr<QueryCondition> CreateQueryCond() override;
    QDeviceTreeWnd* GetTreeWnd() override;
    QPushButton* GetSearchButton() override { return m_pSearch; }
    QPushButton* GetShowButton() override { return m_btnShow; }
    QPushButton* GetHideButton() override { return m_btnHide; }
    // Open: the calendar area with its hide button; collapsed: only the show button.
    void ShowCalendar(bool bShow) override;
    // The base's: the search and the period greyed, the tree emptied until the
    // organisation comes again.
    void SetCtrlEnabled(bool bEnabled) override;
    void OnBnClickedBtnSearch() override { Search(); }

    // Starts a search of the ticked channels; 0 when the first page was asked,
    // -1 for no channel, too many or an empty span, else the component's result.
    int Search();
    bool IsSearching() const { return m_nChannel >= 0; }
    // On by default: a full page asks for the next by itself and a short one
    // moves on to the next channel. Off, each answer waits for QueryNextPage:
    // the alarm centre's history page turns it off and asks for more itself;
    // the default serves a panel used on its own, which no page would page.
    void SetAutoPaging(bool bAuto) { m_bAutoPaging = bAuto; }
    // The current channel's records from nStart, or with 0 the first page of the
    // next channel (the search ends after the last). -1, changing nothing, while
    // an answer is awaited or no search runs; else 0.
    int QueryNextPage(int nStart);
    bool IsPagePending() const;
    // The query page's ask for more: the implementation's next request; 0 whatever it
    // gives, -1 without an implementation.
    int QueryNextAlarm(int nStart);
    // The watch's tick, also for tests: the operator is asked whether to wait on.
    void OnWatchTimeout();
    QQueryAlarmImp* AlarmImp() const { return m_pImp; }

    QDeviceTreeWndOrg* Tree() const { return m_pTree; }
    QQueryCalendarWndHideWithTimeEdit* CalendarWnd() const { return m_pCalendar; }
    QWidget* CalendarArea() const { return m_pCalShow; }
    QWidget* ShowButtonBar() const { return m_pBtnShowBar; }
    // The range searched: the calendar's dates with the editors' times.
    void SetPeriod(const QDateTime& begin, const QDateTime& end);
    QComboBox* TypeBox() const { return m_pType; }
    QComboBox* StateBox() const { return m_pState; }
    qqueryalarmcondwnd* CondWnd() const { return m_pCondWnd; }
    QPushButton* SearchButton() const { return m_pSearch; }
    QTimer* WatchTimer() const { return m_pWatch; }
    QString StatusText() const;
    // Selects the type in the type box; a type the box does not list is added by its number.
    void SetAlarmType(int nAlarmType);
    // Leaves exactly this channel ticked; false when the tree does not hold it.
    bool TickOnly(const QString& strChannelId);

    // Alarm types the type box offers, from the shipped type list of the
    // language (1 Chinese, 2 English), or the built-in names without one:
    // types the alarm server keeps elsewhere are left out.
    static std::vector<int> OfferedAlarmTypes(int nLanguage);
    // Switches an alarm output of the tree's menu; 0 when the request went out.
    int OnDoAlarmLinkAction(const QString& strChannelId, bool bOpen);
    // The device's other outputs, past those its menu lists.
    void OnAlarmLinkActionMore(const QString& strDeviceId);
    DeviceTree::QDevTreeRClickAction* TreeAction() const { return m_pTreeAction; }
    DeviceTree::QDevTreeWndActions* TreeActions() { return &m_treeActions; }
    QAlarmManageAlarmOutListDlg* OutputListDlg() const { return m_pOutputs; }

    // The alarm component's answer, copied by the panel's subscriber on the
    // component's thread and handed over here; -1 when there is none, or when it is
    // dropped (a late answer of an earlier search, or one of a cancelled search).
    int OnQueryAlarm(GXM::QueryAlarmMsgPtr pMsg);
    // Where the alarm component answers the panel's searches.
    QQuerySubsscriber* AlarmSubscriber() const { return m_pAlarmSubscriber; }

signals:
    // A search's first page was asked.
    void sgnSearchStarted();
    // One page of a channel's records.
    void sgnAlarmsFound(QString strChannelId, std::vector<RWSdk::AlarmInfo> records);
    // The same for device alarms, which the server answers in the device layout.
    void sgnDeviceAlarmsFound(QString strChannelId, std::vector<RWSdk::AlarmInfoEx> records);
    // Every answer to the page asked last, after its records: its channel, the
    // start it was asked from and how many records it held (of kPageSize asked).
    void sgnPageAnswered(QString strChannelId, int nFirst, int nCount);
    // The search ended: 0 and the number of records, or a negative result.
    void sgnSearchFinished(int nResult, int nTotal);
    // "More..." of a device's alarm outputs was chosen in the tree.
    void SgnAlarmLinkActionMore(QString strDevId);
    // The answer of the request asked last, as the alarm component gave it.
    void SgnAlarmQueryNotify(GXM::QueryAlarmMsgPtr pNotifyMsg);

private:
    // False for an answer that is stale or of a cancelled search: it is dropped.
    bool OnPage(const QString& strChannelId, int nSequence, int nFirst, int nResult,
                std::vector<RWSdk::AlarmInfo> records, std::vector<RWSdk::AlarmInfoEx> deviceRecords);
    void NextChannel();
    void Finish(int nResult, const QString& strText);
    void SetStatus(const QString& strText);

    void KeepTicks();
    void OnTreeRClicked(TreeItem* pItem);

    IAlarmAnalyse* m_pAlarm = nullptr;
    RWSdk::IRWSDKEntity* m_pEntity = nullptr;
    DeviceTree::QDevTreeWndActions m_treeActions;
    DeviceTree::QDevTreeRClickAction* m_pTreeAction = nullptr;
    QAlarmManageAlarmOutListDlg* m_pOutputs = nullptr;
    // What the operator ticked, ticked again when the organisation is read anew.
    QStringList m_ticked;
    QQueryAlarmImp* m_pImp = nullptr;
    QQuerySubsscriber* m_pAlarmSubscriber = nullptr;
    // The answer being handled, passed on once it is the one asked for.
    QueryAlarmMsgPtr m_pAnswer;
    qqueryalarmcondwnd* m_pCondWnd = nullptr;
    // The channel being searched, -1 between searches.
    int m_nChannel = -1;
    bool m_bAutoPaging = true;
    int m_nTotal = 0;

    QDeviceTreeWndOrg* m_pTree = nullptr;
    QQueryCalendarWndHideWithTimeEdit* m_pCalendar = nullptr;
    QWidget* m_pCalShow = nullptr;
    QWidget* m_pBtnShowBar = nullptr;
    QComboBox* m_pType = nullptr;
    QComboBox* m_pState = nullptr;
    QPushButton* m_pSearch = nullptr;
    QLabel* m_pStatus = nullptr;
    QTimer* m_pWatch = nullptr;
};

}  // namespace GXM

Q_DECLARE_METATYPE(std::vector<RWSdk::AlarmInfo>)
Q_DECLARE_METATYPE(std::vector<RWSdk::AlarmInfoEx>)
