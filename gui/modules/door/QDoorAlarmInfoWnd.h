#pragma once

#include <QMap>
#include <QModelIndex>
#include <QString>
#include <QWidget>

#include <vector>

#include <cstdint>

#include "gui/common/AlarmListSupport.h"
#include "gui/common/QAlarmFeed.h"
#include "gui/common/board/QBoardAlarmPane.h"

class QPushButton;
class QStandardItemModel;
class QTabWidget;
class QTableView;

namespace GXM {

class QAlarmSortProxyModel;

using DoorAlarmInfo = AlarmListRecord;

// A card holder's answer, copied off the door component's worker.
struct DoorCardResult {
    int nResult = 0;
    QString strCardId;
    QString strName;
    QString strMobile;
    QString strPhone;
};

// The door page's alarm pane: every door alarm, the door open and close
// events, the door-magnet alarms and the open-too-long alarms in four tabs;
// card events are completed with their holder once the platform answers.
class QDoorAlarmInfoWnd : public QBoardAlarmPane {
    Q_OBJECT

public:
    enum { TableAll, TableOpenClose, TableMagnet, TableTimeOut, TableCount };
    enum { ColIcon, ColAddress, ColName, ColNumber, ColType, ColTime, ColOperator, ColContact };

    explicit QDoorAlarmInfoWnd(QWidget* pParent = nullptr);
    ~QDoorAlarmInfoWnd() override;

    // -1 no report is no longer possible here; -2 an alarm that ends; 0 otherwise.
    int AddAlarm(const AlarmReportCopy& report) override;
    // Passes the confirmation on to OnHandleConfirmAlarmNotify; 0.
    int HandleConfirmAlarm(const AlarmConfirmCopy& confirm) override;
    void HandleQueryCardResult(const DoorCardResult& result);
    void ClearAlarms() override;
    void EnableAlarmList(bool bEnable);
    // Appends, in key order, the unhandled alarms of the channel from the all-alarms table.
    void GetAllUnHandleAlarmInfo(const QString& strChannelId, std::vector<DoorAlarmInfo>* pAlarms) const;
    static QString HandleStateName(int nState);
    static int StateColumn(int nTable) { return nTable <= TableOpenClose ? 8 : 6; }
    // The type table of an alarm type (1 open and close, 2 magnet, 3 time-out).
    static int TypeTable(int nAlarmType);

    QTableView* Table(int nTable) const { return m_tables[nTable].pView; }
    QStandardItemModel* Model(int nTable) const { return m_tables[nTable].pModel; }
    QTabWidget* Tabs() const { return m_ntab; }
    const QMap<QString, DoorAlarmInfo>& Alarms(int nTable) const { return m_tables[nTable].alarms; }
    const QMap<QString, QString>& PendingCards() const { return m_cards; }

signals:
    void SgnClicedShowDoorAlarmInfo();
    // A row of a table was double-clicked, the mouse entered a cell of a table.
    void SgndbClicedAlarmInfo(int nSel, QModelIndex index);
    void SgnEnterAlarmInfo(int nSel, QModelIndex index);
    void SgnQueryCardInfo(QString strCardId);
    void SgnCloseChildWnd();

public slots:
    // The platform's confirmation of a handling, made here or elsewhere; one
    // with a negative sequence number is no answer and is ignored.
    void OnHandleConfirmAlarmNotify(const GXM::AlarmConfirmCopy& confirm);
    void OnCurrentTabChanged(int nIndex);
    void OnSortByColumn(int nColumn);
    void OnListDoubleClicked(int nTable, const QModelIndex& index);
    void OnDealWithBtnOkClicked(int nSender, int nState, QString strText, int nLevel) override;
    void OnAllListDoubleClicked(const QModelIndex& index);
    void OnDoorStateListDoubleClicked(const QModelIndex& index);
    void OnDoorMagListDoubleClicked(const QModelIndex& index);
    void OnTimeOutListDoubleClicked(const QModelIndex& index);
    void OnEneterAllList(const QModelIndex& index);
    void OnEneterDoorStateList(const QModelIndex& index);
    void OnEneterDoorMagList(const QModelIndex& index);
    void OnEneterTimeOutList(const QModelIndex& index);
    // The hovered cell's text as a tool tip at the cursor; none for the icon column.
    void OnEnterAlarmInfoList(int nTable, const QModelIndex& index);
    void OnClickedBtnShowList();
    void OnClickedBtnExchange();

protected:
    void resizeEvent(QResizeEvent* pEvent) override;
    // Wheel turns over the pane itself go nowhere.
    void wheelEvent(QWheelEvent* pEvent) override;

private:
    struct AlarmTable {
        QTableView* pView = nullptr;
        QStandardItemModel* pModel = nullptr;
        QAlarmSortProxyModel* pProxy = nullptr;
        QMap<QString, DoorAlarmInfo> alarms;
        int nSortColumn = 5;
        int nOrderFlag = 1;
    };
    void AddAlarmToTable(int nTable, const AlarmReportCopy& report);
    void ApplyConfirm(int nTable, const AlarmConfirmCopy& confirm);

    QTabWidget* m_ntab = nullptr;
    QPushButton* m_btnHideAlarmList = nullptr;
    int m_nHandleTable = 0;
    AlarmTable m_tables[TableCount];
    int m_nCurrent = 0;
    // Card number to the key of the card event waiting for its holder.
    QMap<QString, QString> m_cards;
};

}  // namespace GXM

Q_DECLARE_METATYPE(GXM::DoorCardResult)
