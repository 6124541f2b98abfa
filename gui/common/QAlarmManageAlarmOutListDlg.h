#pragma once

#include "gui/common/QBmpDialog.h"

#include <string>
#include <vector>

class QListWidget;
class QPushButton;

namespace RWSdk {
class IRWSDKEntity;
}

namespace GXM {

class IDeviceInfoComponent;

// Every alarm output of one device, each switched on or off through the platform.
class QAlarmManageAlarmOutListDlg : public QBmpDialog {
    Q_OBJECT
public:
    explicit QAlarmManageAlarmOutListDlg(QWidget* pParent = nullptr);

    // Fills the list with the outputs of the device; their count.
    int ShowAlarmOutList(RWSdk::IRWSDKEntity* pEntity, IDeviceInfoComponent* pDeviceInfo,
                         const QString& strDeviceId);
    // Switches the output of a row; -1 for a bad row or one that cannot be closed.
    int SwitchOutput(int nRow, bool bOpen);
    QListWidget* List() const { return m_pList; }
    QPushButton* OpenButton() const { return m_pOpen; }
    QPushButton* CloseButton() const { return m_pClose; }
    QString OutputId(int nRow) const;

private:
    void UpdateButtons();

    RWSdk::IRWSDKEntity* m_pEntity = nullptr;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    std::vector<std::string> m_outputs;
    std::vector<bool> m_closable;
    QListWidget* m_pList = nullptr;
    QPushButton* m_pOpen = nullptr;
    QPushButton* m_pClose = nullptr;
};

}  // namespace GXM
