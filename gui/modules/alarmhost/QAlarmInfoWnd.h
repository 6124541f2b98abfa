/*
 * Declares an alarm pane that keeps its records in a map beside the item model, sorting proxy and
 * table view that present them. New alarms, confirmations and clearing come in through overrides
 * of QBoardAlarmPane, while sorting and double clicks reach it as slots.
 */
#pragma once

#include <QMap>
#include <QModelIndex>
#include <QString>
#include <QWidget>

#include <cstdint>

#include "gui/common/AlarmListSupport.h"
#include "gui/common/QAlarmFeed.h"
#include "gui/common/board/QBoardAlarmPane.h"

class QStandardItemModel;
class QTableView;

namespace GXM {

class QAlarmSortProxyModel;

using AHostAlarmInfo = AlarmListRecord;

// The lower pane of the alarm-host page: the zones' alarms with their handle
// states, in arrival order under a sorting proxy, at most 200 rows.
class QAlarmInfoWnd : public QBoardAlarmPane {
    Q_OBJECT

public:
    // The values count from 0 and ColCount must stay last, so that it equals the number of
    // columns, here 7.
    enum { ColIcon, ColAddress, ColName, ColNumber, ColType, ColTime, ColState, ColCount };

    explicit QAlarmInfoWnd(QWidget* pParent = nullptr);
    ~QAlarmInfoWnd() override;

    int AddAlarm(const AlarmReportCopy& report) override;
    int HandleConfirmAlarm(const AlarmConfirmCopy& confirm) override;
    void ClearAlarms() override;
    static QString HandleStateName(int nState);

    QTableView* Table() const { return m_tableAlarm; }
    QStandardItemModel* Model() const { return m_pModel; }
    QAlarmSortProxyModel* Proxy() const { return m_pProxy; }
    int OrderFlag() const { return m_nOrderFlag; }
    // Hands out the live map, not a copy, so a reference to a record ends when that record is
    // removed.
    const QMap<QString, AHostAlarmInfo>& Alarms() const { return m_alarms; }

signals:
    void sgnCloseChildWnd();

public slots:
    void OnSortByColumn(int nColumn);
    void OnListDoubleClicked(const QModelIndex& index);
    void OnDealWithBtnOkClicked(int nSender, int nState, QString strText, int nLevel) override;

private:
    void TrimRows();

    QTableView* m_tableAlarm = nullptr;
    QStandardItemModel* m_pModel = nullptr;
    QAlarmSortProxyModel* m_pProxy = nullptr;
    // 5 is the value of ColTime; a column inserted before ColTime means changing this number too.
    int m_nSortColumn = 5;
    int m_nOrderFlag = 1;
    QMap<QString, AHostAlarmInfo> m_alarms;
};

}  // namespace GXM
