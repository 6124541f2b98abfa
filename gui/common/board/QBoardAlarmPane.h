#pragma once

#include <QMap>
#include <QString>
#include <QWidget>

#include "gui/common/AlarmListSupport.h"
#include "gui/common/alarmdetail/AlarmDetailComponents.h"

namespace GXM {

class IAlarmAnalyse;
class QFAlarmManageDetailInfoDlg;
struct AlarmConfirmCopy;
struct AlarmReportCopy;

// The alarm pane under a board page: the components its lists read and the
// detail window a double-clicked alarm opens in, with the page's live settings
// passed on to that window's live page. The module gives the lists.
class QBoardAlarmPane : public QWidget {
    Q_OBJECT

public:
    // A list holds at most this many rows; the oldest go when it is full.
    static constexpr int kRowLimit = 200;
    static constexpr int kRowsTrimmed = 100;

    explicit QBoardAlarmPane(QWidget* pParent = nullptr);
    ~QBoardAlarmPane() override;

    // -1 without the device information, changing nothing.
    int Init(IAlarmAnalyse* pAlarm, IDeviceInfoComponent* pDeviceInfo);
    // As above with the detail's device information, and the detail window
    // gets the components it plays and queries through; the e-map page is
    // kept and not used.
    int Init(IAlarmAnalyse* pAlarm, const AlarmDetailComponents& detail, QObject* pEmap);
    void Release();

    virtual int AddAlarm(const AlarmReportCopy& report) = 0;
    virtual int HandleConfirmAlarm(const AlarmConfirmCopy& confirm) = 0;
    virtual void ClearAlarms() = 0;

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
    // The detail window's local recordings: their longest length and their folder.
    void SetRecordMaxTime(int nSeconds);
    void SetRecordPath(const QString& strPath);
    // The window a double-clicked alarm opens in.
    QFAlarmManageDetailInfoDlg* DetailWnd() const { return m_pDetail; }

signals:
    // A handling the platform refused or could not take, for the page's notice.
    void sgnShowNotifyMsg(QString strText);

public slots:
    // The detail window's handling of the alarm it shows.
    virtual void OnDealWithBtnOkClicked(int nSender, int nState, QString strText, int nLevel) = 0;

protected:
    // Where a handle state's name stands in a list of five: handling,
    // resolved, suggested, ignored, and unhandled for any other state.
    static int HandleStateIndex(int nState);
    // Sends the handling of the alarm the detail window shows, with the
    // pane's own record of it when the pane lists it (a level other than -1
    // goes with it); a handling that cannot go is told with the module's texts.
    void SendShownHandling(const QMap<QString, AlarmListRecord>& alarms, int nState, const QString& strText,
                           int nLevel, const QString& strKeyTooLong, const QString& strNotConnected);
    // The detail window's confirmation of an alarm no list of the pane holds.
    void ConfirmUnlisted(const AlarmConfirmCopy& confirm);
    // A refused handling: the window is told, the operator reads the given text.
    void ConfirmRefused(const AlarmConfirmCopy& confirm, const QString& strText);

    IAlarmAnalyse* m_pAlarm = nullptr;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    QObject* m_pEmap = nullptr;
    QFAlarmManageDetailInfoDlg* m_pDetail = nullptr;
};

}  // namespace GXM
