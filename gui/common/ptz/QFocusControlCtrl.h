#pragma once

#include <QString>
#include <QWidget>

#include <string>

class QPushButton;
class QSlider;
class QTimer;

namespace GXM {

class IPtzComponent;
class QPtzListener;

// The zoom-and-focus pad shown for a cell with a motorised lens: each button or
// slider move sends one focus request for the channel, and the camera's lens
// state moves the sliders. After a request the lens is busy: the buttons wait
// and its state is asked for every 5 s until the camera says it is done.
class QFocusControlCtrl : public QWidget {
    Q_OBJECT
public:
    static const int kPanelHeight = 135;
    static const int kPollMs = 5000;

    explicit QFocusControlCtrl(QWidget* pParent = nullptr);
    ~QFocusControlCtrl() override;

    // The second value is kept for the callers' form; it is not used.
    int SetPtzComponent(IPtzComponent* pPtz, int nReserved);
    int ReleasePtzComponent();
    // The channel the requests name (UTF-8, cut at kMaxChannelId bytes); another channel ends the busy wait.
    void SetCameraId(const char* pszChannelId);
    static constexpr size_t kMaxChannelId = 63;
    // Asks the camera for its lens state.
    void QueryFocusStatus();
    int GetPanelHeight() const { return kPanelHeight; }
    QString ChannelId() const { return QString::fromStdString(m_strChannelId); }
    QSlider* ZoomSlider() const { return m_pZoom; }
    QSlider* FocusSlider() const { return m_pFocus; }
    bool IsBusy() const;

private:
    void OnBtnClick(QPushButton* pButton);
    // The operator moved a slider: both positions go to the camera.
    void OnChangeFocus(int nValue);
    void SendPositions(int nZoom, int nFocus);
    void OnQueryFocusStatue(QString strChannelId, float fZoom, float fFocus, int nBusy);
    void BeginBusy();
    void EndBusy();
    void SetButtonsEnabled(bool bOn);
    QPushButton* AddButton(const char* pszName, const QString& strText, const char* pszToolTip);

    QWidget* m_pTop = nullptr;  // the frame of every row
    IPtzComponent* m_pPtz = nullptr;
    QPtzListener* m_pListener = nullptr;
    int m_nListenerId = -1;
    std::string m_strChannelId;
    QSlider* m_pZoom = nullptr;
    QSlider* m_pFocus = nullptr;
    QPushButton* m_pZoomDec = nullptr;
    QPushButton* m_pZoomAdd = nullptr;
    QPushButton* m_pFocusDec = nullptr;
    QPushButton* m_pFocusAdd = nullptr;
    QPushButton* m_pAutoFocus = nullptr;
    QPushButton* m_pReset = nullptr;
    QTimer* m_pPoll = nullptr;
};

}  // namespace GXM
