#pragma once

#include <QWidget>

#include <vector>

#include "gui/modules/alarmcentre/Alarm_Info.h"

class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableView;

namespace GXM {

class QAlarmTableModel;

// The alarm history of one channel over a period, asked of the alarm server
// in pages.
class QAlarmManageAlarmQueryDlg : public QWidget {
    Q_OBJECT
public:
    static constexpr int kPageSize = 500;

    explicit QAlarmManageAlarmQueryDlg(QWidget* pParent = nullptr);

    void SetChannel(const QString& strChannelId);
    void SetPeriod(const QDateTime& begin, const QDateTime& end);
    // 0 asks for every type.
    void SetAlarmType(int nAlarmType);
    // One page of answers (records oldest first); nResult not 0 is a failure.
    void OnQueryResult(int nResult, const std::vector<AlarmInfoPtr>& records);
    void SetQueryEnabled(bool bEnable);
    QAlarmTableModel* Model() const { return m_pModel; }
    QPushButton* QueryButton() const { return m_pQuery; }

signals:
    void sgnQuery(QString strChannelId, qint64 nBegin, qint64 nEnd, int nAlarmType, int nFirst, int nCount);

private:
    void StartQuery();

    QLineEdit* m_pChannel = nullptr;
    QDateTimeEdit* m_pBegin = nullptr;
    QDateTimeEdit* m_pEnd = nullptr;
    QSpinBox* m_pType = nullptr;
    QPushButton* m_pQuery = nullptr;
    QLabel* m_pStatus = nullptr;
    QTableView* m_pView = nullptr;
    QAlarmTableModel* m_pModel = nullptr;
    std::vector<AlarmInfoPtr> m_records;
};

}  // namespace GXM
