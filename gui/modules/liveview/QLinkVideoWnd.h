#pragma once

#include "gui/common/QBmpDialog.h"
#include "gui/common/listeners/AlarmLinkVideoInfo.h"

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

class QGridLayout;
class QLabel;
class QPushButton;
class QSlider;
class QStandardItemModel;
class QTableView;
class QTimer;

namespace RWSdk {
class IRWSDKEntity;
}

namespace GXM {

class IClientInitComponent;
class IDeviceInfoComponent;
class IIvsDrawComponent;
class IOprLogHandleComponent;
class IPtzComponent;
class IRealStreamComponent;
class IRecordAccessComponent;
class IRenderComponent;
class ITalkStreamComponent;
class QPtzListener;
class QTalkStreamListener;
class QRealMonitorWnd;
class QRealMonitorWndBtnMgr;

// The dialog that plays the cameras linked to an alarm source: a live grid of
// up to 64 cells, the list of the linked cameras and a PTZ panel for the
// selected cell. Cells of recording cameras keep recording in the background
// while the central server is away.
class QLinkVideoWnd : public QBmpDialog {
    Q_OBJECT
public:
    static constexpr int kCells = 64;
    static constexpr int kPtzRepeatMs = 200;
    enum Column { ColNo, ColWndNo, ColCameraId, ColCameraName };

    QLinkVideoWnd(QWidget* pParent, qint64 nCloseId);
    ~QLinkVideoWnd() override;

    // Every component is required but the operation log; the grid gets them all,
    // and nExtra as the option byte of its cells.
    virtual int Init(RWSdk::IRWSDKEntity* pEntity, IDeviceInfoComponent* pDeviceInfo, IPtzComponent* pPtz,
                     IRealStreamComponent* pStream, IRenderComponent* pRender,
                     IRecordAccessComponent* pRecord, IClientInitComponent* pClientInit,
                     ITalkStreamComponent* pTalk, IIvsDrawComponent* pIvs, int nExtra,
                     IOprLogHandleComponent* pOprLog);
    int OpenLinkVideo(std::vector<std::string> cameras);
    int CloseAll();
    int CloseVideos();
    int ReopenVideos();
    int OnGrantChange();
    int OnDevStatusChange(const char* pszDeviceId, int nKind);
    int OnVideoDevChange(const char* pszCameraId, int nKind);
    void SetDefaultStreamType(int nType);
    void SetAutoStreamType(bool bAuto) { m_bAutoStreamType = bAuto; }
    int SetStreamParam(int nValue);
    void SetWndTitle(const QString& strTitle);
    // The stream's kind, rate and size in the hovered cell.
    void SetShowStreamText(bool bShow);
    // The state texts in the cells ("No device right" ...).
    void SetShowCellText(bool bShow);
    void SetGridExtra(QObject* pExtra);
    // The owners' settings that go to the grid as they are; -1 or nothing without it.
    int SetMultiCast(bool bMultiCast);
    int SetDelayTime(int nMs);
    void SetPtzBtnShow(bool bShow);
    void SetPlayMode(int nMode);
    void SetTitleText(const QString& strText);
    void AddUserWidget(QWidget* pWidget);

    // Background recording of a cell's camera on a stream of its own.
    int StartStopLinkRecord(const char* pszCameraId, bool bStart, int nWnd, int nStreamType);
    int CloseLinkCell(int nWnd);
    int CloseAllCells();

    QRealMonitorWnd* Grid() const { return m_pRealWnd; }
    QStandardItemModel* ChannelModel() const { return m_pModel; }
    QWidget* PtzPanel() const { return m_ptzCtrl; }
    QSlider* StepSlider() const { return m_pSliderStep; }
    QLabel* StepTip() const { return m_pStepTip; }
    int PtzStep() const { return m_nPtzStep; }
    bool IsMaxed() const { return m_bMax; }
    bool PtzTimerRunning() const { return m_nTimerId != 0; }
    int DefaultStreamType() const { return m_nDefaultStreamType; }
    // The background recording of a cell: its stream session and record handle, -1 for none.
    int RecordSession(int nWnd) const;
    int RecordHandle(int nWnd) const;

signals:
    void SgnCloseRealPlay(int nRealPlayid);
    void sgnCloseLinkVideo(QString strChannel);
    void sgnOpenVideoResult();
    void sgnUpdateLinkVideoInfo(const char* strCameraId, GXM::AlarmLinkVideoInfo& videoInfo);

public slots:
    void OnBtnPtzPressed();
    void OnBtnPtzReleased();
    void OnPtzStepStretch(int nStep);
    int OnCloseStreamResult(int nResult, long nSession, long nState);
    int OnFirstStreamOccur(int nResult, long nSession, long nState);
    int OnGetStreamResult(QString strCameraId, int nResult, long nSession, long nState);
    int OnShowCapturePicResult(QString strText);
    int OnStartTalkResult(int, QString, int, long, long, long, long) { return 0; }
    int OnStopTalkResult(int, QString, long) { return 0; }
    int OnPtzRightGrabed(QString, QString, QString, QString) { return 0; }
    int OnPtzQueryPrePoint(GXM::IPtzComponent*) { return 0; }
    int OnPtzQueryCruise(GXM::IPtzComponent*) { return 0; }
    int OnPtzAutuLock(QString) { return 0; }
    int OnPtzLockResult(int, QString, QString, int) { return 0; }
    void OnDBClickRealPlayWnd(int nWnd, int nX, int nY);
    void OnClickRealPlayWnd(int nWnd, int nX, int nY);
    void OnPtzTimeout();
    void OnClose();
    void OnBtnMax();
    void OnBtnMgrClicked(int nIndex);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;

private:
    struct RecordPair {
        int32_t nSession = -1;
        int32_t nHandle = -1;
    };
    void BuildForm();
    QPushButton* MakePtzButton(const char* pszName, const QString& strTip, int nSize, const char* pszIcon);
    void SetSplitByCount(int n);
    void AddChannelRow(const std::string& strCameraId, int nWnd);
    void BlankWndNo(int nWnd);
    // Main (1) or assist (2) when the camera's encoder offers it.
    int AssistIfOffered(const std::string& strCameraId) const;
    QString SelectedCamera() const;
    void Emit(const std::string& strCameraId, int nWnd);
    void ShowStepTip(int nValue);
    void Notify(const QString& strText);

    RecordPair m_pairs[kCells];
    char m_szRecordPath[260] = {};
    qint64 m_nCloseId = 0;
    int32_t m_nPtzStep = 4;
    int32_t m_nRecordUser = 0;
    QTalkStreamListener* m_pTalkListener = nullptr;
    QPtzListener* m_pPtzListener = nullptr;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    IPtzComponent* m_pPtz = nullptr;
    IRealStreamComponent* m_pStream = nullptr;
    IRenderComponent* m_pRender = nullptr;
    IRecordAccessComponent* m_pRecord = nullptr;
    IClientInitComponent* m_pClientInit = nullptr;
    ITalkStreamComponent* m_pTalk = nullptr;
    IIvsDrawComponent* m_pIvs = nullptr;
    bool m_bMax = false;
    int32_t m_nPtzListenerId = -1;
    int32_t m_nTimerId = 0;
    int32_t m_nPtzKind = 0;
    int32_t m_nPtzValue = 0;
    int32_t m_nApertureToggle = 2;
    int32_t m_nDefaultStreamType = 1;
    bool m_bAutoStreamType = true;

    QRealMonitorWnd* m_pRealWnd = nullptr;
    QRealMonitorWndBtnMgr* m_pBtnMgr = nullptr;
    QLabel* m_title = nullptr;
    QPushButton* m_btnMax = nullptr;
    QPushButton* m_btnClose = nullptr;
    QLabel* m_labelChannel = nullptr;
    QTableView* m_tableViewChannel = nullptr;
    QGridLayout* m_layoutUser = nullptr;
    QWidget* m_ptzCtrl = nullptr;
    QPushButton* m_pBtnUp = nullptr;
    QPushButton* m_pBtnDown = nullptr;
    QPushButton* m_pBtnLeft = nullptr;
    QPushButton* m_pBtnRight = nullptr;
    QPushButton* m_pBtnZoomIn = nullptr;
    QPushButton* m_pBtnZoomOut = nullptr;
    QPushButton* m_pBtnFocusIn = nullptr;
    QPushButton* m_pBtnFocusOut = nullptr;
    QPushButton* m_pBtnApertureIn = nullptr;
    QPushButton* m_pBtnApertureOut = nullptr;
    QLabel* m_pLabelStep = nullptr;
    QSlider* m_pSliderStep = nullptr;
    QLabel* m_pStepTip = nullptr;
    QTimer* m_pPtzTimer = nullptr;
    QStandardItemModel* m_pModel = nullptr;
};

}  // namespace GXM
