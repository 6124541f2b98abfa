#pragma once

#include "Src/RWSDKDefine.h"
#include "Src/msg/GeneralTransferMsg.h"
#include "client/media/RenderMsg.h"
#include "gui/common/QNoDstDateTime.h"
#include "gui/common/videogrid/CellRecords.h"
#include "gui/common/videogrid/QBasePlayWnd.h"

#include <QMap>
#include <QPointer>
#include <QVector>

#include <cstdint>

class QTimer;

namespace GXM {

class CWndZoomMgr;
class IDeviceInfoComponent;
class IIvsDrawComponent;
class IOprLogHandleComponent;
class IPlaybackComponent;
class IPlaybackListener;
class IRenderComponent;
class ITVMatrixTaskComponent;
class QCellVideoSurface;
class QPlaybackPageCalls;
class QVideoColorAdjustCtrl;

namespace TimePlayBackWndResult {
// A cell has no record, or the operation log component is missing.
constexpr int kMissing = -7001;
// The playback component could not send the speed request (no stream, no server).
constexpr int kSpeedNotSent = -7002;
}  // namespace TimePlayBackWndResult

// The grid that plays recorded video, one channel per cell, 1 to 36 cells:
// a record stream of the playback component per cell, decoded and drawn by a
// play port of the render component on the cell's surface, with pause,
// resume, single steps, speed, direction, sound, preview, decoder output,
// IVS overlays, cell buttons, the right-click menu and the colour panel.
class QTimePlayBackWnd : public QBasePlayWnd {
    Q_OBJECT
public:
    static const int kMaxWnd = 36;

    explicit QTimePlayBackWnd(QWidget* pParent = nullptr, int nWndCount = kMaxWnd);
    ~QTimePlayBackWnd() override;

    BaseWndInfo* CreateWndInfo() override;
    int DeleteWndInfo(BaseWndInfo* pInfo) override;
    int CopyWndInfo(BaseWndInfo* pDest, const BaseWndInfo* pSrc) override;
    void InstallRClickAction(QObject* pAction) override;
    void InstallBtnMgr(QObject* pBar) override;
    void OnWndHover(int nWndIndex, bool bEntered) override;
    void OnWndMouseWheel(int nWndIndex, int nDelta) override;
    void OnWndOrderChanged(int nSrcWnd, int nDestWnd) override;

    int SetPlaybackComponent(IPlaybackComponent* pPlayback, IRenderComponent* pRender,
                             IOprLogHandleComponent* pOprLog, IDeviceInfoComponent* pDeviceInfo,
                             ITVMatrixTaskComponent* pTvMatrix);
    // A QObject that implements IPlaybackListener and has SgnLastPlaybackOver(uint32_t, uint32_t, int).
    int SetLastPlaybackListener(QObject* pListener);
    int SetIvsDraw(IIvsDrawComponent* pIvsDraw);
    void SetPlayBackCtrl(QPlaybackPageCalls* pPage) { m_pPage = pPage; }
    int UnInit();

    int StartSinglePlay(unsigned nIndex, const QNoDstDateTime& begin, const QNoDstDateTime& end, int nBack);
    int StopSinglePlay(unsigned nIndex);
    int StopSinglePlay(unsigned nIndex, bool bNoRight);
    int PauseWnd(unsigned nIndex);
    int ResumeWnd(unsigned nIndex);
    int StepWnd(unsigned nIndex);
    // 0 once the server is asked; kSpeedNotSent leaves the cell's speed and the player's pace as they were.
    int SetWndSpeed(unsigned nIndex, int nSpeed);
    int AudioSwitch(unsigned nIndex, bool bOn);
    int SetWndVolume(unsigned nIndex, int nLevel);
    virtual int SetWndInfo(unsigned nIndex, const Grid::PlayCtrlInfo* pInfo);
    int ResetWndInfo(unsigned nIndex);
    int PlayBackPreview(int64_t nBegin, unsigned nIndex, QWidget* pWindow);
    int CloseBackPreview();
    int GetPreviewSessionId() const { return m_nPreviewSession; }
    int GetPreviewPort() const { return m_nPreviewPort; }
    int StartMatrixPlay(unsigned nIndex, const QString& strDecoderDevId, const QString& strDecoderChnlId,
                        int nMatrixParam);
    int StopMatrixPlay(unsigned nIndex);
    int SetIvsRule(int nIndex);
    int SetIvsObj(int nIndex);
    int SwitchIvsRuleShow(int nIndex, int nShow);
    int SwitchIvsObjShow(int nIndex, int nShow);
    void SetLargePicAdjust(bool bOn);
    bool IsAnyWndPlaying() const;
    bool IsSpecialPlaybackCamera(const QString& strCameraId) const;
    void OpenShareVideoDlg(bool bAll);
    void PlaybackToMatrix();
    void CloseWnd();
    void CloseAllWnd();
    int ChangeVideoScreen();
    int ShowColorAdjust();
    int ShowWndTitle(int nIndex, const QString& strText);
    int ClearWndDrawInfo(int nIndex);
    int EnableBtn(int nBtnIndex, bool bEnable);
    int ShowAllBtns(bool bShow);
    int WriteOprLog(const QString& strCameraId, const QString& strText);

    // The record of a cell itself (null when none), for the cell buttons and the page.
    Grid::PlayCtrlInfo* Record(int nIndex) const;
    int HoveredWnd() const { return m_nHoverWnd; }
    QVideoColorAdjustCtrl* ColorAdjust() const { return m_pColorAdjust; }
    QCellVideoSurface* CellSurface(int nIndex);
    QCellVideoSurface* SurfaceOf(QWidget* pSurface);

    static int SdkNotifyCallBack(int nContext, const RenderMsg* pMsg, void* pUser);

signals:
    void sgnPlayFinish(int nWnd);
    void sgnBtnClicked(int nBtn);
    void sgnWndChange(int nSrc, int nDest);
    void sgnRenderControlNotify(bool bPause, int nPort);
    void sgnRenderDataNotify(int nType, int nPort);
    void sgnCloseWnd();
    void sgnCloseAllWnd();
    void sgnPlaybackMatrix(int nWnd);
    void sgnNotifyMatrixRet(int nValue, int nPort);
    void sgnDecPictured(int nWnd, QString strPath);
    void sgnNotifyPictured();
    void sgnPlayTimeClip(QNoDstDateTime time);
    void sgnChangeVideoScreen();
    void sgnOpenShareVideoDlg(QVector<RWSdk::ShareVideoInfo> videos, int nCount);

public slots:
    void OnWndBtnClicked(int nBtnIndex);
    void OnVideoWndClick(int nWndNum, int nPointX, int nPointY);
    void OnRenderControlNotify(bool bPause, int nPort);
    void OnRenderDataNotify(int nType, int nPort);
    void OnSelectFirstWnd();
    void OnHideTimeOut();
    void OnLastPlaybackOver(uint32_t nPlaybackId, uint32_t nLastSession, int nSource);

protected:
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void closeEvent(QCloseEvent* pEvent) override;

private:
    int FindCellByPort(int nPort) const;
    int DeviceType(const QString& strCameraId) const;
    int DeviceTypeOr(const QString& strCameraId, int nDefault) const;
    void AttachIvs(int nPort, QWidget* pWindow, int nDevType);
    void ClosePort(int nPort);
    int FollowMatrixSpeed(Grid::PlayCtrlInfo& info, float fSpeed);
    bool IsPlaybackSpeed(int nSpeed) const;

    IRenderComponent* m_pRender = nullptr;
    IPlaybackComponent* m_pPlayback = nullptr;
    ITVMatrixTaskComponent* m_pTvMatrix = nullptr;
    QObject* m_pListenerObject = nullptr;
    IPlaybackListener* m_pListener = nullptr;
    RWSdk::fMediaDataCallBack m_pDataCallBack = nullptr;
    int m_nHoverWnd = -1;
    QVideoColorAdjustCtrl* m_pColorAdjust = nullptr;
    CWndZoomMgr* m_pZoomMgr = nullptr;
    int m_nPreviewSession = -1;
    int m_nPreviewPort = -1;
    QPointer<QWidget> m_pPreviewWnd;  // where the preview plays
    IOprLogHandleComponent* m_pOprLog = nullptr;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    QNoDstDateTime m_lastMouseMove;
    QTimer* m_pHideTimer = nullptr;
    int m_nHideTimerId = 0;
    QPlaybackPageCalls* m_pPage = nullptr;
    bool m_bLargePicAdjust = true;
    IIvsDrawComponent* m_pIvsDraw = nullptr;
    QMap<QWidget*, QCellVideoSurface*> m_surfaces;
};

}  // namespace GXM

#include "gui/common/videogrid/ShareVideoMetaType.h"
