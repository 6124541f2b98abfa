#pragma once

#include "gui/common/QCommonCtrl/QBtnMgr.h"
#include "gui/common/QNoDstDateTime.h"
#include "gui/common/popupplay/QPlaybackCommonCtrl.h"
#include "gui/modules/diagnosis/QVideoDiagnose.h"

class QLabel;
class QPushButton;

namespace GXM {

class QVerdictColumn;

// The close button on the playback cell; with stayVisible it stays up, else
// it shows only while the cell plays.
class QPlaybackBtn : public QBtnMgr {
    Q_OBJECT
public:
    QPlaybackBtn(QWidget* pParent, int nStayVisible);

    void InitBtns() override;
    void UpdateBtns() override;
    void LoadStyle() override {}
    QPushButton* CloseButton() const { return m_pClose; }

signals:
    void SgnClickedPlayWndBtn();

public slots:
    void OnBtnClickedClose();

private:
    int m_nStayVisible;
    QPushButton* m_pClose = nullptr;
};

// The recordings of a diagnosed channel around one verdict, played beside
// the six verdicts of that diagnosis. Central storage is asked first and the
// device once when it holds nothing.
class QPlaybackWnd : public QPlaybackCommonCtrl {
    Q_OBJECT
public:
    explicit QPlaybackWnd(QWidget* pParent = nullptr);
    ~QPlaybackWnd() override;

    // -1 when one is null.
    int Init(IDeviceInfoComponent* pInfo, IPlaybackComponent* pPlayback, CQueryImp* pQuery,
             IRenderComponent* pRender, IOprLogHandleComponent* pOprLog);
    void UnInit();
    // The server connection is gone: the playback stops.
    void Disable();
    // A right taken away stops the playback.
    void OnRightsChanged();
    void SetChnInfo(const QString& strChnName, const QString& strDevName, const QString& strTimeText,
                    const QString& strSpanText);
    // Queries the channel's recordings over the span and plays them; -1 when
    // the window cannot play or the operator has no playback right.
    int StartPlayback(const QString& strChnId, const QNoDstDateTime& begin, const QNoDstDateTime& end,
                      const DIAGNOSEVALUE& values);

    // Shows the window with the names and plays from nBackward seconds before
    // the verdict's time to nForward seconds after it.
    int PlayAround(const QString& strChnName, const QString& strDevName, const QString& strTimeText,
                   uint32_t nTime, int nBackward, int nForward, const QString& strChnId,
                   const DIAGNOSEVALUE& values, bool bPlay = true);

    void OnQueryInfoNotify(GXM::PopupRecordSetPtr pSet) override;

    // A stream state of the playback component: an error of cell 0's session stops it with the reason.
    void OnStreamRunState(int nResult, int nType, int nPlaybackId, int nSession);

    // The popup's query lines; an unknown code is named in this window's words.
    static QString QueryErrorText(int nCode);
    QPlayBackListener* StreamListener() const { return m_pStreamListener; }

    QString ChannelId() const { return m_strChnId; }
    QNoDstDateTime Begin() const { return m_tmBegin; }
    QNoDstDateTime End() const { return m_tmEnd; }
    QVerdictColumn* Verdicts() const { return m_pVerdicts; }

    // The video on the whole screen, or back in its place in the window.
    void SetVideoFullScreen(bool bFullScreen) override;
    bool IsVideoFullScreen() const override;
    QPlaybackBtn* CellBar() const { return m_pBtnMgr; }

private:
    int QueryRecords(int nSource);
    bool Ready() const;

    IDeviceInfoComponent* m_pDevInfo = nullptr;
    IPlaybackComponent* m_pPlayback = nullptr;
    CQueryImp* m_pQueryImp = nullptr;
    IRenderComponent* m_pRenderCmp = nullptr;
    IOprLogHandleComponent* m_pOprLog = nullptr;
    QLabel* m_pChnName = nullptr;
    QLabel* m_pDevName = nullptr;
    QLabel* m_pTime = nullptr;
    QLabel* m_pTimePlay = nullptr;
    QVerdictColumn* m_pVerdicts = nullptr;
    QPlaybackBtn* m_pBtnMgr = nullptr;
    QPlayBackListener* m_pStreamListener = nullptr;
    QNoDstDateTime m_tmBegin;
    QNoDstDateTime m_tmEnd;
    QString m_strChnId;
    // The device was asked after central storage held nothing.
    bool m_bAskedDevice = false;
};

}  // namespace GXM
