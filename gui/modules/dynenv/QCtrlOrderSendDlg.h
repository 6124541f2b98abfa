#pragma once

// The on/off command dialog of a switch channel: "on" or "off", returned
// through the dialog's result; a door-control channel can only be opened.
#include <QString>

#include "gui/common/QBmpDialog.h"

class QComboBox;

namespace GXM {

class IDeviceInfoComponent;

class QCtrlOrderSendDlg : public QBmpDialog {
    Q_OBJECT
public:
    enum Option { OPTION_ON = 0, OPTION_OFF = 1 };
    // The channel type of a door-control output.
    static constexpr int kDoorCtrlChannelType = 1850;

    QCtrlOrderSendDlg(QWidget* pParent, IDeviceInfoComponent* pDeviceInfo);
    void SetChannelId(const QString& strChannelId) { m_strChannelId = strChannelId; }
    int GetSelectedOption() const;
    void ClearDeviceInfo() { m_pDeviceInfo = nullptr; }
    void SetDeviceInfo(IDeviceInfoComponent* pDeviceInfo) { m_pDeviceInfo = pDeviceInfo; }
    QComboBox* OptionBox() const { return m_pOption; }

protected:
    void showEvent(QShowEvent* pEvent) override;

private:
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    QString m_strChannelId;
    QComboBox* m_pOption = nullptr;
};

}  // namespace GXM
