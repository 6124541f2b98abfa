#pragma once

#include <QMap>
#include <QModelIndex>
#include <QString>
#include <QWidget>

#include <cstdint>

#include "gui/common/AlarmListSupport.h"
#include "gui/common/QAlarmFeed.h"

class QStandardItemModel;
class QTableView;

namespace GXM {

class CQueryImp;
class IAlarmAnalyse;
class IDeviceInfoComponent;
class IOprLogHandleComponent;
class IPlaybackComponent;
class IPtzComponent;
class IRealStreamComponent;
class IRecordAccessComponent;
class IRenderComponent;
class ITalkStreamComponent;
class QSnapPic;
class QFAlarmManageDetailInfoDlg;
class QAlarmSortProxyModel;

using AHostAlarmInfo = AlarmListRecord;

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
    // As above, and the detail window gets the components it plays and
    // queries through; the e-map page is kept and not used.
    int Init(IAlarmAnalyse* pAlarm, IDeviceInfoComponent* pDeviceInfo, IRealStreamComponent* pStream,
             IRenderComponent* pRender, IPlaybackComponent* pPlayback, ITalkStreamComponent* pTalk,
             IRecordAccessComponent* pRecord, IPtzComponent* pPtz, QSnapPic* pSnap, CQueryImp* pQuery,
             IOprLogHandleComponent* pOprLog, QObject* pEmap);
    void Release();
    int AddAlarm(const AlarmReportCopy& report);
    int HandleConfirmAlarm(const AlarmConfirmCopy& confirm);
    void ClearAlarms();
    static QString HandleStateName(int nState);

    QTableView* Table() const { return m_tableAlarm; }
    QStandardItemModel* Model() const { return m_pModel; }
    QAlarmSortProxyModel* Proxy() const { return m_pProxy; }
    // The page's live settings, each for the detail window's live page:
    // the transport (-1 without a detail window, else 0), the stream, the
    // information and failure texts of the cell, the automatic stream choice,
    // the play mode and multicast.
    int SetConnectType(int nType);
    void SetStreamType(int nType);
    void SetShowFPS(bool bOn);
    void SetShowErrorInfo(bool bOn);
    void SetAutoAdapt(bool bOn);
    void SetPlayMode(int nMode);
    int SetMultiCast(bool bOn);
    // The window a double-clicked alarm opens in.
    QFAlarmManageDetailInfoDlg* DetailWnd() const { return m_pDetail; }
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
    QObject* m_pEmap = nullptr;
    QFAlarmManageDetailInfoDlg* m_pDetail = nullptr;
    int m_nSortColumn = 5;
    int m_nOrderFlag = 1;
    QMap<QString, AHostAlarmInfo> m_alarms;
};

}  // namespace GXM
