#pragma once

// The on/off panel in the linked-video window: while a switch's cameras are
// watched, its output can be switched from beside them.
#include <QString>
#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;

namespace RWSdk {
class IRWSDKEntity;
class IRWSDKPowerEnergy;
}  // namespace RWSdk

namespace GXM {

class IDeviceInfoComponent;

class QDynEnvLinkCtrlClt : public QWidget {
    Q_OBJECT
public:
    enum Option { OPTION_ON = 0, OPTION_OFF = 1 };

    explicit QDynEnvLinkCtrlClt(QWidget* pParent = nullptr);
    // Both or nothing: the panel sends through the entity's power-energy facade.
    void SetSdk(RWSdk::IRWSDKEntity* pEntity, IDeviceInfoComponent* pDeviceInfo);
    void ClearSdk();
    // A known channel resets the choice to the switch's state as the page knows
    // it (on when it knows none; a door control is only ever opened) and shows
    // the controls for a switch; an unknown one leaves the panel as it was.
    void SetChannel(const QString& strChannelId, const QString& strDeviceId, int nSensorCode,
                    bool bSwitchOn = true);
    // Says so under the window's camera list when the channel has no linked camera.
    void SetNoCameras(bool bNone);

    QComboBox* OptionBox() const { return m_pOption; }
    QPushButton* ApplyButton() const { return m_pApply; }
    QWidget* Controls() const { return m_pControls; }
    QLabel* NoCamerasLabel() const { return m_pNoCameras; }
    QString ChannelId() const { return m_strChannelId; }
    QString DeviceId() const { return m_strDeviceId; }

private slots:
    void OnApplyClicked();

private:
    RWSdk::IRWSDKPowerEnergy* m_pPowerEnergy = nullptr;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    QString m_strChannelId;
    QString m_strDeviceId;
    QWidget* m_pControls = nullptr;
    QComboBox* m_pOption = nullptr;
    QPushButton* m_pApply = nullptr;
    QLabel* m_pNoCameras = nullptr;
};

}  // namespace GXM
