#pragma once

#include <QDialog>

#include "gui/modules/diagnosis/QVideoDiagnose.h"

class QDateTimeEdit;
class QLabel;
class QPushButton;
class QStandardItemModel;
class QTabWidget;

namespace GXM {

class QDiagnoseBarChart;
class QLableHeader;
class QZRTableView;

// One channel's verdict history over a span the operator picks on
// calendars: the verdicts listed, and the abnormal ones counted by item.
class QDiagnoseHistoryInfo : public QDialog {
    Q_OBJECT
public:
    enum Column { ColTime = 0, ColVerdict, ColumnCount };
    explicit QDiagnoseHistoryInfo(QWidget* pParent = nullptr);

    void Init(QVideoDiagnose* pWrapper) { m_pWrapper = pWrapper; }
    void UnInit() { m_pWrapper = nullptr; }
    void SetChnInfo(const QString& strChannel, const QString& strDevice, const QString& strCameraId);
    // The last week up to now, and no rows until its history comes.
    void ResetFilter();

    QDateTimeEdit* BeginEdit() const { return m_pBegin; }
    QDateTimeEdit* EndEdit() const { return m_pEnd; }
    QStandardItemModel* Model() const { return m_pModel; }
    QDiagnoseBarChart* Chart() const { return m_pChart; }
    QTabWidget* Tabs() const { return m_pTabs; }
    QLabel* Status() const { return m_pStatus; }
    QZRTableView* Table() const { return m_pTable; }
    QLableHeader* Header() const { return m_pHeader; }
    QVector<int> Counts() const { return m_counts; }
    QString CameraId() const { return m_strCameraId; }

public slots:
    void OnBtnQueryClick();
    void OnGetDiagnoseChnDate(const QString& strCameraId, const GXM::LASTCOUNTRES& history);

private:
    QVideoDiagnose* m_pWrapper = nullptr;
    QString m_strCameraId;
    QVector<int> m_counts;
    QLabel* m_pTitle = nullptr;
    QDateTimeEdit* m_pBegin = nullptr;
    QDateTimeEdit* m_pEnd = nullptr;
    QPushButton* m_pBtnQuery = nullptr;
    QTabWidget* m_pTabs = nullptr;
    QStandardItemModel* m_pModel = nullptr;
    QZRTableView* m_pTable = nullptr;
    QLableHeader* m_pHeader = nullptr;
    QDiagnoseBarChart* m_pChart = nullptr;
    QLabel* m_pStatus = nullptr;
};

}  // namespace GXM
