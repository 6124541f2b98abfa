#pragma once

#include "gui/common/QCommonCtrl/RecordSpanText.h"
#include "gui/common/QNoDstDateTime.h"

#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QWidget>

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class QPainter;
class QPushButton;
class QRadioButton;
class QTimer;

namespace GXM {

// The time line of recorded video for one day: record ranges per type, tags,
// locks, the play position, a marked range and a time scale, rendered into a
// retained picture when the owner asks.
class QPlaybackProgressBar : public QWidget {
    Q_OBJECT
public:
    explicit QPlaybackProgressBar(QWidget* pParent = nullptr);
    ~QPlaybackProgressBar() override;

    void SetTimeScale(int nWidth, int nHeight, int nLabelWidth, bool bShowTypeBtn, int nMode, int nLayout);
    void SetCentreTime(const QNoDstDateTime& t);
    QNoDstDateTime GetCentreTime() const { return m_tmCentre; }
    void ShiftTime(int nSeconds);
    void ResetTime();
    QNoDstDateTime GetStartTime() const;
    float GetZoom() const { return m_fZoom; }
    int GetZoomLevel() const { return m_nZoomLevel; }
    bool SetCurrentTime(const QNoDstDateTime& t);
    QNoDstDateTime GetCurrentTime() const { return m_tmCurrent; }
    bool SetMarkRange(const QNoDstDateTime& begin, const QNoDstDateTime& end);
    // A second marked range, in the lock colour: a span being picked to lock.
    bool SetLockMarkRange(const QNoDstDateTime& begin, const QNoDstDateTime& end);
    QColor MarkColor() const { return m_clrMark; }
    QColor LockColor() const { return m_clrLock; }
    void AddRecordType(int nType, const QPixmap& picture);
    int AddRecordRange(int nType, int64_t nStart, int64_t nEnd);
    void ClearRecordRanges();
    // The ranges of every type together.
    int RecordRangeCount() const;
    void SetTag(int nId, int64_t nTime);
    void RemoveTag(int nId);
    void ChangeTagId(int nOldId, int nNewId);
    void ClearTags();
    int TagCount() const { return int(m_mapTags.size()); }
    void SetTagPixmap(const QString& strPath);
    void AddLockTimeRange(const RecordSpanText& record);
    void ClearLockTimeRanges();
    const std::vector<RecordSpanText>& LockTimeRanges() const { return m_vecLocks; }
    void SetBackgroundColor(const QColor& color) { m_clrBackground = color; }
    void SetScaleColor(const QColor& color) { m_clrScale = color; }
    QColor ScaleColor() const { return m_clrScale; }
    void SetThinMarker() { m_nMarkerWidth = 1; }
    void SetBtnEnabled(bool bEnabled);
    QRadioButton* GetChannelBtn() const { return m_pChannelInfoBtn; }
    QPushButton* GetTypeBtn() const { return m_pVideoTypeBtn; }
    QPushButton* GetTimeBtn() const { return m_btnTime; }
    QString LockTip() const { return m_strLockTip; }
    bool IsDragging() const { return m_bDragging; }

    int TimeToPos(const QNoDstDateTime& t) const;
    // The x of a time nSecs seconds before the centre (negative: after it).
    int PosOfSecsBeforeCentre(int64_t nSecs) const;
    QNoDstDateTime PosToTime(float x) const;
    void DrawProgress();
    const QPixmap* Picture() const { return m_pBufPixmap.get(); }
    int Zoom(int nSteps, float x);

    // Derived quantities: scale origin, band top.
    int ScaleLeft() const;
    int BandTop() const;
    int ScaleWidth() const { return m_nScaleWidth; }
    int ScaleHeight() const { return m_nScaleHeight; }
    // Hour labels drawn by the last DrawProgress, with their tick x (left to right).
    const std::vector<std::pair<int, int>>& HourLabels() const { return m_vecLabels; }
    // The boxes of the fine scale's hour labels, in the order of HourLabels().
    const std::vector<QRect>& HourLabelRects() const { return m_vecLabelRects; }

signals:
    void wheelSignal(GXM::QPlaybackProgressBar* pBar, int nSteps, int x);
    void doubleclickSignal(GXM::QPlaybackProgressBar* pBar, QNoDstDateTime t);
    void sgnRightClickSignal(GXM::QPlaybackProgressBar* pBar, QNoDstDateTime t);
    void FilterBtnClicked(GXM::QPlaybackProgressBar* pBar);
    void InfoBtnClicked(GXM::QPlaybackProgressBar* pBar);
    void MouseStayTimeUp(uint nSeconds, int nGlobalX, int nY);
    void MouseMove();
    void MouseLeave();

private slots:
    void OnFilterBtnClicked();
    void OnInfoBtnClicked();
    void OnShowTimeBtn();
    void OnShowPlayPreview();

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void wheelEvent(QWheelEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;

private:
    struct RecordTypePicture {
        int nType;
        QPixmap picture;
    };
    using Span = std::pair<uint32_t, uint32_t>;

    // The parts of [S, E] not covered by the listed spans; empty when nothing is left.
    static std::vector<Span> TrimLockRange(std::vector<Span> list, uint32_t S, uint32_t E);
    void DrawScale();
    void DrawTick(int T, int c, bool bLeft);
    void DrawRanges();
    void DrawLocks();
    void DrawMarkedSpan(const QNoDstDateTime& begin, const QNoDstDateTime& end, QColor color);
    void StopHover();

    QColor m_clrBackground = Qt::transparent;
    QColor m_clrScale{71, 79, 119, 255};
    // The palette's: set by the constructor.
    QColor m_clrCurPos;
    QColor m_clrMark;
    QColor m_clrLock;
    std::unique_ptr<QPixmap> m_pBufPixmap;
    std::unique_ptr<QPainter> m_pPainter;
    QPushButton* m_pVideoTypeBtn = nullptr;
    QRadioButton* m_pChannelInfoBtn = nullptr;
    QTimer* m_pShowTimeTimer = nullptr;
    QTimer* m_pPreviewTimer = nullptr;
    QPushButton* m_btnTime = nullptr;
    int m_nMouseX = 0;
    QString m_strLockTip;
    QPoint m_ptGlobalMouse;
    int m_nMode = 0;
    int m_nLayout = 0;
    QNoDstDateTime m_tmCentre;
    QNoDstDateTime m_tmDayBegin;
    QNoDstDateTime m_tmDayEnd;
    QNoDstDateTime m_tmCurrent;
    QNoDstDateTime m_tmMarkBegin;
    QNoDstDateTime m_tmMarkEnd;
    QNoDstDateTime m_tmLockMarkBegin;
    QNoDstDateTime m_tmLockMarkEnd;
    float m_fZoom = 1.0f;
    int m_nZoomLevel = 1;
    int m_nScaleWidth = 1;
    int m_nScaleHeight = 0;
    int m_nLabelWidth = 0;
    int m_nMarkerWidth = 2;
    bool m_bDragging = false;
    bool m_bShowTypeBtn = false;
    QPixmap m_pixTag;
    std::map<int, uint32_t> m_mapTags;
    std::map<int, std::vector<Span>> m_mapRanges;
    std::vector<RecordTypePicture> m_vecTypes;
    std::vector<RecordSpanText> m_vecLocks;
    std::vector<std::pair<int, int>> m_vecLabels;
    std::vector<QRect> m_vecLabelRects;
    int m_nLabelEvery = 1;
};

}  // namespace GXM
