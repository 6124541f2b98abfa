#pragma once

#include "gui/common/QBmpDialog.h"

#include <QModelIndex>

class QComboBox;
class QLabel;
class QPushButton;
class QStandardItemModel;
class QTableView;

namespace RWSdk {
class IRWSDKEntity;
}

namespace GXM {

class IDeviceInfoComponent;

// Every alarm output of one device in a table; the operation cell of a row
// opens a choice of Open or Close with an OK that sends it to the platform.
class QAlarmManageAlarmOutListDlg : public QBmpDialog {
    Q_OBJECT
public:
    enum Column { ColId = 0, ColName = 1, ColOperation = 2 };

    explicit QAlarmManageAlarmOutListDlg(QWidget* pParent = nullptr);

    // Fills the table with the outputs of the device; their count.
    int ShowAlarmOutList(RWSdk::IRWSDKEntity* pEntity, IDeviceInfoComponent* pDeviceInfo,
                         const QString& strDeviceId);
    // Switches the output of a row; -1 for a bad row or one that cannot be closed.
    int SwitchOutput(int nRow, bool bOpen);
    QString OutputId(int nRow) const;

    QTableView* Table() const { return m_pTable; }
    QStandardItemModel* Model() const { return m_pModel; }
    // The choice of the open operation editor, none when no cell holds one.
    QComboBox* OperationCombo() const { return m_pOperationCombo; }
    QPushButton* OkButton() const { return m_pOk; }

public slots:
    void OnTableViewClicked(const QModelIndex& index);
    void OnOperationOkClicked();

private:
    void RemoveEditor();

    QStandardItemModel* m_pModel = nullptr;
    QString m_strDevId;
    RWSdk::IRWSDKEntity* m_pEntity = nullptr;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    int m_nCurRow = 0;
    int m_nCurColumn = 0;
    QComboBox* m_pOperationCombo = nullptr;
    QTableView* m_pTable = nullptr;
    QLabel* m_pTitle = nullptr;
    QPushButton* m_pOk = nullptr;
};

}  // namespace GXM
