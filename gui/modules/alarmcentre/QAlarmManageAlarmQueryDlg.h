#pragma once

#include <QWidget>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "gui/common/query/QQueryAlarmCtrl.h"
#include "gui/modules/alarmcentre/Alarm_Info.h"

namespace RWSdk {
class IRWSDKEntity;
}

class QLabel;
class QPushButton;
class QTableView;

namespace GXM {

class IDeviceInfoComponent;
class QAlarmManageAlarmDealWithDlgEx;
class QAlarmManageTableView;
class QAlarmTableModel;
class QCheckBoxHeader;
class QQueryAlarmCtrl;
namespace DeviceTree {
class QDevTreeRClickAction;
class QDevTreeWndActions;
}  // namespace DeviceTree

// The alarm history: channels ticked in the query panel's tree over a period,
// asked of the alarm server by the panel in pages; the rows gather here.
class QAlarmManageAlarmQueryDlg : public QWidget {
    Q_OBJECT
public:
    explicit QAlarmManageAlarmQueryDlg(QWidget* pParent = nullptr);
    ~QAlarmManageAlarmQueryDlg() override;

    // Leaves this channel the only one ticked; false while the tree does not hold it.
    bool SetChannel(const QString& strChannelId);
    void SetPeriod(const QDateTime& begin, const QDateTime& end);
    // 0 asks for every type.
    void SetAlarmType(int nAlarmType);
    // Empties the table for a new search.
    void OnQueryStarted();
    // One page of answers (records oldest first); nResult not 0 is a failure.
    void OnQueryResult(int nResult, const std::vector<AlarmInfoPtr>& records);
    void SetQueryEnabled(bool bEnable);
    QAlarmTableModel* Model() const { return m_pModel; }
    QQueryAlarmCtrl* Panel() const { return m_pPanel; }
    QPushButton* QueryButton() const;
    // A device's alarm outputs are switched from the tree's right-click menu through these.
    void SetOutputContext(RWSdk::IRWSDKEntity* pEntity, IDeviceInfoComponent* pDeviceInfo);
    DeviceTree::QDevTreeRClickAction* TreeMenu() const { return m_pPanel->TreeAction(); }
    DeviceTree::QDevTreeWndActions* TreeActions() const { return m_pPanel->TreeActions(); }
    // The outputs a device has past the menu's, in the list dialog.
    void OnAlarmLinkActionMore(const QString& strDeviceId);
    // A confirmed handling of one of the results: its row shows the state and is unticked.
    bool UpdateDealWithState(const std::string& strAlarmId, int nState, const QString& strText);
    QAlarmManageTableView* View() const { return m_pView; }
    // Where the next page of the search starts: 0 for the next channel.
    int NextStart() const { return m_nNextStart; }
    // Up to this many rows the search goes on by itself; past them, and after
    // a full page, the next page waits for the table to be scrolled to its end.
    static constexpr int kAutoRows = 500;
    QAlarmManageAlarmDealWithDlgEx* DealWithDialog() const { return m_pDealWithDlg; }

signals:
    // The ticked results (or the one whose process icon was clicked) with the chosen state and remark.
    void sgnDealWith(int nSender, int nState, std::vector<AlarmInfoPtr> alarms, QString strText);
    // A row was double-clicked: its alarm in full.
    void sgnDbClickedAlarmInfo(GXM::AlarmInfoPtr info);

protected:
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    // The columns share the table's width past 600 pixels.
    void FitColumns();
    void OnBatchDealWith();
    void ShowDealWithDlg(int nSender, const AlarmInfoPtr& alarm);
    void OnDealWithChosen(int nSender, int nState, const QString& strText);
    void UpdateSelection();
    // The paging of a search: what the answer's count says of its channel.
    void OnPageAnswered(const QString& strChannelId, int nFirst, int nCount);
    void OnScrollBarValueChanged(int nValue);
    void ShowNotifyDlg(const QString& strText);
    void ShowCount();

    QQueryAlarmCtrl* m_pPanel = nullptr;
    QLabel* m_pStatus = nullptr;
    QAlarmManageTableView* m_pView = nullptr;
    QCheckBoxHeader* m_pHeader = nullptr;
    QLabel* m_pSelectNum = nullptr;
    QAlarmManageAlarmDealWithDlgEx* m_pDealWithDlg = nullptr;
    int m_nNextStart = 0;
    QAlarmTableModel* m_pModel = nullptr;
    std::vector<AlarmInfoPtr> m_records;
    // The ids of the rows of this search.
    std::set<std::string> m_shownIds;
    RWSdk::IRWSDKEntity* m_pEntity = nullptr;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
};

}  // namespace GXM
