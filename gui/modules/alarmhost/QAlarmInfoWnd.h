#pragma once

#include <QMap>
#include <QModelIndex>
#include <QString>
#include <QWidget>

#include <cstdint>

#include "gui/common/QAlarmFeed.h"

class QStandardItemModel;
class QTableView;

namespace GXM {

class IAlarmAnalyse;
class IDeviceInfoComponent;
class QAlarmHandleDlg;
class QAlarmSortProxyModel;

// One alarm of the list, as its rows and the handling read it.
struct AHostAlarmInfo {
    int64_t nSequence = 0;
    int nHandleState = 4;
    int nAlarmType = 0;
    int64_t nAlarmTime = 0;
    int nAlarmFlag = 0;
    QString strHandleText;
    QString strChannelId;
    QString strKey;
    QString strDevId;
    QString strDevName;
    QString strChannelName;
};

// The channel index at the end of a channel id, or -1.
int ChannelIndexOf(const QString& strChannelId);

// The lower pane of the alarm-host page: the zones' alarms with their handle
// states, in arrival order under a sorting proxy, at most 200 rows.
class QAlarmInfoWnd : public QWidget {
    Q_OBJECT

public:
    enum { ColIcon, ColAddress, ColName, ColNumber, ColType, ColTime, ColState, ColCount };
    static constexpr int kRowLimit = 200;
    static constexpr int kRowsTrimmed = 100;

    explicit QAlarmInfoWnd(QWidget* pParent = nullptr);
    ~QAlarmInfoWnd() override;

    int Init(IAlarmAnalyse* pAlarm, IDeviceInfoComponent* pDeviceInfo);
    void Release();
    int AddAlarm(const AlarmReportCopy& report);
    int HandleConfirmAlarm(const AlarmConfirmCopy& confirm);
    void ClearAlarms();
    static QString HandleStateName(int nState);
    // The shipped name of an alarm type, or a line naming its number.
    static QString AlarmTypeText(int nAlarmType);

    QTableView* Table() const { return m_tableAlarm; }
    QStandardItemModel* Model() const { return m_pModel; }
    QAlarmSortProxyModel* Proxy() const { return m_pProxy; }
    QAlarmHandleDlg* HandleDlg() const { return m_pHandle; }
    int OrderFlag() const { return m_nOrderFlag; }
    const QMap<QString, AHostAlarmInfo>& Alarms() const { return m_alarms; }

signals:
    void sgnCloseChildWnd();
    // A handling the platform refused or could not take, for the page's notice.
    void sgnShowNotifyMsg(QString strText);

public slots:
    void OnSortByColumn(int nColumn);
    void OnListDoubleClicked(const QModelIndex& index);
    void OnDealWithBtnOkClicked(int nSender, int nState, QString strText, int nLevel);

private:
    void TrimRows();

    IAlarmAnalyse* m_pAlarm = nullptr;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    QTableView* m_tableAlarm = nullptr;
    QStandardItemModel* m_pModel = nullptr;
    QAlarmSortProxyModel* m_pProxy = nullptr;
    QAlarmHandleDlg* m_pHandle = nullptr;
    int m_nSortColumn = 5;
    int m_nOrderFlag = 1;
    QMap<QString, AHostAlarmInfo> m_alarms;
};

}  // namespace GXM
