#pragma once

#include "Src/IRWSDKTalk.h"
#include "gui/common/IModuleComponent.h"

#include <QString>
#include <QWidget>

#include <string>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace RWSdk {
class IRWSDKEntity;
}

namespace GXM {

class IDeviceInfoComponent;
class IRenderComponent;
class ITalkStreamComponent;
class QTalkStreamListener;

// The talk page: the devices of the organisation that can talk, and voice
// talk with the one chosen. The device's sound plays through the render
// component's talk port; the microphone's goes to the device through the
// talk facade's sender.
class QTalkMonitorCtrl : public QWidget, public IModuleComponent {
    Q_OBJECT
public:
    // The talk kind of a talk with a device.
    static constexpr int kTalkToDevice = 1;

    explicit QTalkMonitorCtrl(QWidget* pParent = nullptr);
    ~QTalkMonitorCtrl() override;

    // 0, or -1 when a component is missing (nothing is kept).
    int Init(RWSdk::IRWSDKEntity* pEntity, IDeviceInfoComponent* pInfo, ITalkStreamComponent* pTalk,
             IRenderComponent* pRender);
    // Lists the devices again from the organisation.
    void ReloadDevices();
    // Starts or stops the talk with the device; 0 when asked, -1 with the reason shown.
    int StartTalk(const QString& strDevice);
    int StopTalk();

    // Keeps each talk's audio, as it went over the network, in this folder
    // (empty: not kept): "<device>-received.g711" and "<device>-sent.g711".
    void SetTalkRecordFolder(const QString& strFolder) { m_strRecordFolder = strFolder; }
    // On: a talk starts without asking for its audio parameters and is asked
    // again once with the device's when it refuses them. Off: the operator
    // chooses them in a dialog, and a refusal names the device's.
    void SetAutoAdjustTalk(bool bOn) { m_bAutoAdjustTalk = bOn; }

    QString TalkingDevice() const { return QString::fromStdString(m_strDevice); }
    bool IsTalking() const { return m_bTalking; }
    QString StateText() const;
    QTreeWidget* DeviceList() const { return m_pDevices; }

    int Release() override;
    int Disable() override;
    int Enable() override;
    int OnGrantChange() override { return 0; }
    int OnDeviceChange(const char*, int) override { return 0; }
    int OnStatusChange(const char*, int, int) override { return 0; }
    int HandleText(const QString&) override { return 0; }

private slots:
    void OnTalkClicked();
    void OnStartTalkResult(int nResult, QString strDevice, int nSession, long, long, long, long nKey);
    void OnStopTalkResult(int nResult, QString strDevice, long nKey);
    void OnTalkEnded(int nSession, QString strDevice);

private:
    static void OnCapturedAudio(const uint8_t* pData, int nLength, void* pUser);
    // Gives back the port and sound of the module's own talk.
    void ReleasePort();
    void SetState(const QString& strText);
    QString DeviceName(const std::string& strDevice) const;
    bool HasTalkRight(const std::string& strDevice) const;

    RWSdk::IRWSDKEntity* m_pEntity = nullptr;
    IDeviceInfoComponent* m_pInfo = nullptr;
    ITalkStreamComponent* m_pTalk = nullptr;
    IRenderComponent* m_pRender = nullptr;
    QTalkStreamListener* m_pListener = nullptr;
    RWSdk::fSendAudioData m_fnSend = nullptr;
    void* m_pSendCell = nullptr;
    int m_nKey;
    QTreeWidget* m_pDevices = nullptr;
    QPushButton* m_pTalkButton = nullptr;
    QLabel* m_pState = nullptr;
    std::string m_strDevice;
    int m_nSession = 0;
    int m_nPort = 0;
    bool m_bTalking = false;
    bool m_bEnabled = true;
    // The start was asked again with the device's audio parameters.
    bool m_bRetried = false;
    bool m_bAutoAdjustTalk = true;
    QString m_strRecordFolder;
    bool m_bRecording = false;
};

}  // namespace GXM
