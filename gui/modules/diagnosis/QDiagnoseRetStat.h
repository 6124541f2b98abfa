#pragma once

#include <QWidget>

#include "gui/modules/diagnosis/QVideoDiagnose.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;

namespace GXM {

class IDeviceInfoComponent;
class QDiagnoseBarChart;

// The result statistics: the abnormal findings of a node counted by item in
// a chart, and listed; the list narrows locally, the chart keeps the whole.
class QDiagnoseRetStat : public QWidget {
    Q_OBJECT
public:
    explicit QDiagnoseRetStat(QWidget* pParent = nullptr);

    void Init(IDeviceInfoComponent* pDeviceInfo, QVideoDiagnose* pWrapper);
    void UnInit();
    void SetControlsEnabled(bool bEnabled);

    QStandardItemModel* Model() const { return m_pModel; }
    QTableView* Table() const { return m_pTable; }
    QDiagnoseBarChart* Chart() const { return m_pChart; }
    QComboBox* KindBox() const { return m_pKindBox; }
    QLineEdit* KeyEdit() const { return m_pKeyEdit; }
    QLabel* Status() const { return m_pStatus; }
    // Findings per item in screen order, as the chart draws them.
    QVector<int> Counts() const { return m_counts; }

public slots:
    void OnDiagnoseReport(const GXM::ABNORMALREPORT& report);
    void OnBtnSearchClick();

protected:
    // Return and Enter search as the button does.
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    void FillTable();

    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    QVideoDiagnose* m_pWrapper = nullptr;
    ABNORMALREPORT m_report;
    QVector<int> m_counts;
    QStandardItemModel* m_pModel = nullptr;
    QTableView* m_pTable = nullptr;
    QDiagnoseBarChart* m_pChart = nullptr;
    QLineEdit* m_pKeyEdit = nullptr;
    QComboBox* m_pKindBox = nullptr;
    QPushButton* m_pBtnQuery = nullptr;
    QLabel* m_pStatus = nullptr;
};

}  // namespace GXM
