#pragma once

#include "gui/modules/liveview/CellRecords.h"
#include "gui/modules/liveview/QBasePlayWnd.h"

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

class QTimer;

namespace GXM {

class CWndZoomMgr;
class IDeviceInfoComponent;
class IRealStreamComponent;
class IRenderComponent;
class QCellVideoSurface;
class QLiveStreamListener;
class QSnapPic;

// The live-video grid: up to 64 cells, each showing one channel's live stream
// through a play port of the render component, with its video state, failure
// texts, reopening of failed cells, wheel zoom and cell swap.
class QRealMonitorWnd : public QBasePlayWnd {
    Q_OBJECT
public:
    static const int kMaxWnd = 64;
    static const int kReopenPeriodMs = 5000;

    explicit QRealMonitorWnd(QWidget* pParent = nullptr, QObject* pBtnMgr = nullptr);
    ~QRealMonitorWnd() override;

    int InitWndCount(int n);
    int SetRealStreamComponent(IRealStreamComponent* pStream, IRenderComponent* pRender);
    int SetDeviceInfoComponent(IDeviceInfoComponent* pDeviceInfo);
    int SetSnapPicture(QSnapPic* pSnap);
    void SetStreamFlag(bool bFlag) { m_byStreamFlag = bFlag ? 1 : 0; }
    void SetTourRunning(bool bRunning) { m_byTourRunning = bRunning ? 1 : 0; }
    void SetTourFlag2(bool bFlag) { m_byTourFlag2 = bFlag ? 1 : 0; }
    bool TourFlag2() const { return m_byTourFlag2 != 0; }
    void SetPlanRunning(bool bRunning) { m_byPlanRunning = bRunning ? 1 : 0; }
    bool IsPlanRunning() const { return m_byPlanRunning != 0; }
    void SetTaskLastFrameMode(bool bOn) { m_byKeepLastFrame = bOn ? 1 : 0; }
    int SetStreamParam(int nValue);
    void SetPlaybackTime(int nSeconds);
    int PlaybackTime() const { return m_nPlaybackTime; }
    void SetDelayLevel(int nLevel) { m_nDelayLevel = nLevel; }
    int SetDelayTime(int nMs);
    void SetShowTexts(bool bShow) { m_byShowTexts = bShow ? 1 : 0; }
    void SetRecordPath(const QString& strPath);
    QString RecordPath() const { return m_strRecordPath; }
    void UnInit();

    // Stream lifecycle of a cell.
    int OpenVideo(const QString& strChannelId, int nStreamType, int nProviderKind, int nWnd,
                  bool bCheckRight);
    int OpenPreviewVideo(const QString& strChannelId, int nPreviewParam, int nStreamType, int nProviderKind,
                         int nWnd, bool bFlag);
    int CloseVideoByWnd(int nWnd);
    int CloseAllVideo(int nKeepForReopen);
    void ReOpenAllVideo(bool bCheckRight);
    int CloseVideoOfDevice(const char* pszDeviceId, int nReason);
    int ReOpenVideoOfDevice(const char* pszDeviceId);
    int ShowCellText(int nWnd, const QString& strText);
    static QString GetErrorText(int nCode, int nKind);

    int CapturePicture(int nWnd);
    int SetSound(int nWnd, bool bOn);
    int SwitchSound(int nWnd);
    int SwitchTalk(int nWnd);
    int SwitchLocalRecord(int nWnd);
    int SwitchVideoLock();
    int SwitchTaskPause(int nWnd);
    int ChangeStreamType(int nWnd, int nStreamType);
    bool CanTalk(const QString& strChannelId) const;
    bool IsTourRunning() const { return m_byTourRunning != 0; }
    bool HasOpenVideo() const;
    void ShowNotify(const QString& strText);
    void GetPlayingChannels(std::vector<std::string>& channels, bool bWithRepeats) const;
    int MoveSelection(int nDirection);
    int SetWndInfo(int n, const Grid::WndInfo* pInfo);
    // A copy of a cell's record; false when the cell has none.
    bool CopyCell(int n, Grid::WndInfo& out) const;
    // The picture drawing component of a cell's surface, made on first use.
    QCellVideoSurface* CellSurface(int n);
    QString CellTitle(int n) const;
    QString CellInfoText(int n) const { return m_cellInfoText.value(n); }
    CWndZoomMgr* ZoomMgr() const { return m_pZoomMgr; }
    int CallerKey() const { return m_nCallerKey; }
    bool ReopenTimerActive() const;
    IRenderComponent* Render() const { return m_pRender; }

    BaseWndInfo* CreateWndInfo() override;
    int DeleteWndInfo(BaseWndInfo* pInfo) override;
    int CopyWndInfo(BaseWndInfo* pDest, const BaseWndInfo* pSrc) override;
    void InstallRClickAction(QObject* pAction) override;
    void InstallBtnMgr(QObject* pBar) override;
    void OnWndHover(int nWndIndex, bool bEntered) override;
    void OnWndMouseWheel(int nWndIndex, int nDelta) override;
    void OnWndOrderChanged(int nSrcWnd, int nDestWnd) override;

signals:
    void sgnRealStreamResult(QString, int, long, long);
    void sgnOnStreamRunState(int, long);
    void sgnOnReGetStreamResult(int, long, long);
    void sgnChangeVideoScreen();
    void sgnshowNotify(QString);
    void sgnRealMonitorFirstStream(int, long, long);
    void sgnRealMonitorCloseStream(int, long, long);
    void sgnRealStreamCloseResult(QString, int, int);
    void sgnSelectWndChanged(int);
    void sgnDealWithStreamResult(int, long, long);
    void sgnDealWithFirstStreamOccur(int, long, long);
    void sgnWndClick(int);
    void sgnAddToFavorite(bool);
    void sgnPauseTaskChanged(int, bool);
    void sgnLockVideoNotify(QString);
    void sgnLockVideoFailed(QString);

public slots:
    void OnGetStreamResult(int nResult, long nSession, long nKey);
    void OnCloseStreamResult(int nResult, long nSession, long nKey);
    void OnStreamRunState(int nState, long nSession, long nKey);
    void OnReGetStreamResult(int nResult, long nOldSession, long nNewSession, long nKey);
    void OnFirstStreamOccur(int nResult, long nSession, long nKey);
    void OnStreamTimeOut(long nSession, long nKey);
    void OnDealWithStreamResult(int nResult, long nSession, long nKey);
    void OnDealWithFirstStreamOccur(int nResult, long nSession, long nKey);
    void OnReqstVideoTimeout();
    void OnTimerOut();
    void OnVideoWndClick(int n, int x, int y);
    void OnVideoLockResult(int nResult, QString strChannelId, bool bLock);
    void OnVideoLockedNotify(QString strChannelId, bool bLock);

protected:
    void closeEvent(QCloseEvent* pEvent) override;

private:
    Grid::WndInfo* Record(int n) const;
    // -1 stands for the cell under the mouse.
    int ResolveCell(int nWnd) const;
    Grid::WndInfo* FindWndInfoBySession(int nSession) const;
    int DelayIndexForLevel(int nCurrent) const;
    bool KeepLastFrameNow() const;
    void SetTitle(int n, const QString& strText);
    void SetInfoText(Grid::WndInfo* pInfo, bool bShow);
    void ReadChannelRecord(Grid::WndInfo* pInfo);
    int DeviceTypeOf(const QString& strChannelId) const;
    // Stops what runs in a cell besides its stream (recording, sound, fish-eye) and its port.
    void ReleaseCellMedia(Grid::WndInfo* pInfo);
    void UnlockIfLastCell(Grid::WndInfo* pInfo);
    void UpdateLockFlag(Grid::WndInfo* pInfo);
    bool NeedReopen() const;
    void StartReopenTimer();
    void StopReopenTimer();
    void ClearCellPicture(int n);

    IRealStreamComponent* m_pStream = nullptr;
    IRenderComponent* m_pRender = nullptr;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    QSnapPic* m_pSnap = nullptr;
    QLiveStreamListener* m_pListener = nullptr;
    CWndZoomMgr* m_pZoomMgr = nullptr;
    QTimer* m_pReopenTimer = nullptr;
    QTimer* m_pSecondTimer = nullptr;
    int m_nReopenTimerId = -1;
    int m_nCallerKey = 0;
    int m_nPlaybackTime = 15;
    QString m_strRecordPath;
    uint8_t m_byStreamFlag = 0;
    int m_nDelayLevel = 0;
    int m_nDelayValue = 1500;
    uint8_t m_byShowTexts = 1;
    uint8_t m_byTourRunning = 0;
    uint8_t m_byPlanRunning = 0;
    uint8_t m_byTourFlag2 = 0;
    uint8_t m_byKeepLastFrame = 0;
    bool m_bManualRecordEnabled = true;
    QMap<int, QString> m_cellInfoText;
    QMap<QWidget*, QCellVideoSurface*> m_surfaces;
};

}  // namespace GXM
