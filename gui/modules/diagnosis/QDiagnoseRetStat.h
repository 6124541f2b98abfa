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

class CTreeMsgTransfer;
class IDeviceInfoComponent;
class QDeviceTreeWndOrg;
class QBarChart;
class TreeItem;

// The result statistics: the abnormal findings of a node counted by item in
// a chart, and listed; the list narrows locally, the chart keeps the whole.
class QDiagnoseRetStat : public QWidget {
    Q_OBJECT
public:
    explicit QDiagnoseRetStat(QWidget* pParent = nullptr);

    void Init(IDeviceInfoComponent* pDeviceInfo, QVideoDiagnose* pWrapper);
    // The organisation tree on the right, its departments only, fed by the
    // module's worker; -1 without a worker or when the tree refuses it.
    int InitTree(CTreeMsgTransfer* pWorker);
    void UnInit();
    void SetControlsEnabled(bool bEnabled);
    // The connection lost: the tree empties and the filters lock; back again, they unlock.
    void Disable();
    void Enable();
    QDeviceTreeWndOrg* Tree() const { return m_pTreeWnd; }

    QStandardItemModel* Model() const { return m_pModel; }
    QTableView* Table() const { return m_pTable; }
    QBarChart* Chart() const { return m_pChart; }
    QComboBox* KindBox() const { return m_pKindBox; }
    QLineEdit* KeyEdit() const { return m_pKeyEdit; }
    QLabel* Status() const { return m_pStatus; }
    // Findings per item in screen order, as the chart draws them.
    QVector<int> Counts() const { return m_counts; }

public slots:
    // bComplete: the server's whole report; a filtered copy changes the list only.
    void OnGetDiagnoseDate(const GXM::ABNORMALREPORT& report, bool bComplete = true);
    void OnBtnSearchClick();
    // A department clicked: its abnormal report, with the filters set back.
    void OnTreeItemClicked(GXM::TreeItem* pItem, QWidget* pWnd);
    // The whole organisation's report after the first full build and after
    // every partial update, not after later full rebuilds.
    void OnReCreateTreeCallback(bool bFull, QWidget* pWnd);

protected:
    // Return and Enter search as the button does.
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    // False when a channel unknown here ended the list.
    bool FillTable(const ABNORMALREPORT& rows);

    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    QVideoDiagnose* m_pWrapper = nullptr;
    ABNORMALREPORT m_report;
    QVector<int> m_counts;
    QStandardItemModel* m_pModel = nullptr;
    QTableView* m_pTable = nullptr;
    QBarChart* m_pChart = nullptr;
    QLineEdit* m_pKeyEdit = nullptr;
    QComboBox* m_pKindBox = nullptr;
    QPushButton* m_pBtnQuery = nullptr;
    QLabel* m_pStatus = nullptr;
    QDeviceTreeWndOrg* m_pTreeWnd = nullptr;
    bool m_bFirstBuild = true;
};

}  // namespace GXM
