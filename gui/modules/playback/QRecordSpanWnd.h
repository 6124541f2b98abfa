#pragma once

#include "gui/modules/playback/QRecordTagCtrl.h"

#include <QLabel>
#include <QWidget>

#include <cstdint>

class QToolButton;

namespace RWSdk {
class IRWSDKEntity;
}

namespace GXM {

class IClientInitComponent;
class IDeviceInfoComponent;
class IOprLogHandleComponent;
class QTimePlayBackCtrl;

// A small window over the tag and lock pages that plays one span of a
// channel's recording: a title bar with the channel and a close button over a
// one-window record page of its own, which queries the span and plays it.
class QRecordSpanWnd : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 720;
    static constexpr int kHeight = 560;

    QRecordSpanWnd(qint64 nWndId, const QPoint& pos, QWidget* pParent = nullptr);
    ~QRecordSpanWnd() override;

    // -1 when a component is missing; else the record page's start result.
    int Init(RWSdk::IRWSDKEntity* pEntity, IDeviceInfoComponent* pDeviceInfo,
             IClientInitComponent* pClientInit, IOprLogHandleComponent* pOprLog);
    // Queries the span and plays it from its begin once found; -1 for an
    // empty span or before Init, else the query's result.
    int StartPlay(const PlaybackSegment& segment);
    void StopPlay();

    qint64 WndId() const { return m_nWndId; }
    QString Title() const { return m_pTitle->text(); }
    QTimePlayBackCtrl* Page() const { return m_pPage; }
    QToolButton* CloseButton() const { return m_pClose; }
    PlaybackSegment Segment() const { return m_segment; }

signals:
    // The operator closed the window; its opener frees it (queued).
    void SgnClosePlayback(qint64 nWndId);

private:
    void OnRecordsFound(int nResult, int nCount);

    qint64 m_nWndId;
    QTimePlayBackCtrl* m_pPage = nullptr;
    QLabel* m_pTitle = nullptr;
    QToolButton* m_pClose = nullptr;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    PlaybackSegment m_segment;
    bool m_bStarted = false;
};

}  // namespace GXM
