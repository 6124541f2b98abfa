#pragma once

#include "gui/common/QCommonCtrl/RecordSpanText.h"
#include "gui/common/QNoDstDateTime.h"

#include <QLabel>
#include <QWidget>

#include <array>
#include <cstdint>

class QButtonGroup;
class QPushButton;
class QScrollBar;
class QSlider;

namespace GXM {

class QPlaybackProgressBar;

// The time line under the playback grid: one time bar per window, a few shown
// as rows, all on one time axis (one zoom level, one centre). What the
// operator does on a bar comes out as a signal carrying the window index.
class QPlaybackProgressModule : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxBars = 36;
    static constexpr int kMinZoom = 1;
    static constexpr int kMaxZoom = 96;

    explicit QPlaybackProgressModule(QWidget* pParent = nullptr);
    ~QPlaybackProgressModule() override;

    // Once: nCount bars (at most 36) centred on day, nRows of them shown.
    void InitProgressBars(const QNoDstDateTime& day, int nCount, int nRows);
    void SetProgressColor(const QColor& color);
    void SetRecordTypePixmap(int nType, const QPixmap& picture);
    void SetProgressBarText(int nIndex, const QString& strText);
    // -1 when the bar does not exist or has no picture for the type.
    int AddRecordRange(int nIndex, int nType, int64_t nStart, int64_t nEnd);
    void ClearRecordRanges(int nIndex);
    void SetTagMark(int nIndex, int nTagId, int64_t nTime);
    void RemoveTagMark(int nIndex, int nTagId);
    void ChangeTagMarkId(int nIndex, int nOldId, int nNewId);
    void ClearTagMarks(int nIndex);
    void AddLockRange(int nIndex, const RecordSpanText& lock);
    void ClearLockRanges(int nIndex);
    void SetPlayTime(int nIndex, const QNoDstDateTime& t);
    void SetCutRange(int nIndex, const QNoDstDateTime& begin, const QNoDstDateTime& end);
    void SetLockMarkRange(int nIndex, const QNoDstDateTime& begin, const QNoDstDateTime& end);
    void ResetPlayMarks(int nIndex);
    void RefreshBar(int nIndex);
    void SelectProgressBar(int nIndex);
    void MoveToTime(const QNoDstDateTime& t);
    void ExtendTimeRange(const QNoDstDateTime& start, const QNoDstDateTime& end);
    void SetCtrlEnabled(bool bEnabled);

    int BarCount() const { return m_nBarCount; }
    QPlaybackProgressBar* Bar(int nIndex) const;
    int FirstVisible() const { return m_nFirstVisible; }
    int VisibleRows() const { return m_nRows; }
    int ZoomLevel() const { return m_nZoomLevel; }
    bool IsBarShown(int nIndex) const;
    QString DateText() const { return m_lbDate.text(); }
    QNoDstDateTime ScrollStart() const { return m_tmScrollStart; }
    QNoDstDateTime ScrollEnd() const { return m_tmScrollEnd; }
    QSlider* ZoomSlider() const { return m_pSlider; }
    QScrollBar* TimeScrollBar() const { return m_pTimeScroll; }
    QScrollBar* WindowScrollBar() const { return m_pWndScroll; }
    QPushButton* ZoomOutButton() const { return m_btnLeft; }
    QPushButton* ZoomInButton() const { return m_btnRight; }
    QPushButton* PageBackButton() const { return m_btnTimeForward; }
    QPushButton* PageForwardButton() const { return m_btnTimeBackward; }
    QPushButton* FilterButton() const { return m_btnAlarmType; }

signals:
    void FilterBtnClicked(int nIndex);
    void ProgressBarDoubleClicked(int nIndex, int64_t nTime);
    void ProgressSelectes(int nIndex);
    void ShowRealTimePlayBack(uint nTime, int nIndex, int nGlobalX, int nY);
    void HideRealTimePlayBack();
    void sgnProgressBarRightClicked(int nIndex, int64_t nTime);

private slots:
    void wheelSlot(GXM::QPlaybackProgressBar* pBar, int nSteps, int x);
    void OnProgressDoubleClicked(GXM::QPlaybackProgressBar* pBar, QNoDstDateTime t);
    void OnProgressRightClicked(GXM::QPlaybackProgressBar* pBar, QNoDstDateTime t);
    void OnLeftBtnClicked();
    void OnRightBtnClicked();
    void OnUpBtnClicked();
    void OnDownBtnClicked();
    void SliderValueChanged(int nValue);
    void OnSliderLeftClicked();
    void OnSliderRightClicked();
    void OnTimeScrollBarChanged(int nValue);
    void OnVerticalScrollBarChanged(int nValue);
    void OnProgressFilterClicked(GXM::QPlaybackProgressBar* pBar);
    void OnFilterClicked();
    void OnProgressChecked(GXM::QPlaybackProgressBar* pBar);
    void OnMouseStayTimeUp(uint nTime, int x, int y);

protected:
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    int IndexOf(const QPlaybackProgressBar* pBar) const;
    QPlaybackProgressBar* TopBar() const { return m_bars[size_t(m_nFirstVisible)]; }
    void LayoutRows();
    void ZoomAll(int nSteps, float x);
    void ShiftAll(int nSeconds);
    void RedrawShown();
    void UpdateDateLabel();
    void UpdateTimeScrollBar();
    void UpdateScrollRange();
    float ZoomCentre() const;
    // The time scales' room: the panel's width less the window buttons' column and the side controls.
    int SideWidth() const;
    static int ZoomStepLevel(int nLevel, int nSteps);

    std::array<QPlaybackProgressBar*, kMaxBars> m_bars{};
    int m_nBarCount = 0;
    int m_nRows = 0;
    int m_nFirstVisible = 0;
    int m_nZoomLevel = kMinZoom;
    QNoDstDateTime m_tmScrollStart;
    QNoDstDateTime m_tmScrollEnd;
    QLabel m_lbBack;
    QWidget* m_pButtonBack = nullptr;
    QLabel m_lbSliderBk;
    QLabel m_lbDate;
    QButtonGroup* m_pWndGroup = nullptr;
    QPushButton* m_btnTimeForward = nullptr;
    QPushButton* m_btnTimeBackward = nullptr;
    QPushButton* m_btnWindowForward = nullptr;
    QPushButton* m_btnWindowBackward = nullptr;
    QPushButton* m_btnAlarmType = nullptr;
    QPushButton* m_btnLeft = nullptr;
    QPushButton* m_btnRight = nullptr;
    QSlider* m_pSlider = nullptr;
    QWidget* m_pGroupBox = nullptr;
    QScrollBar* m_pTimeScroll = nullptr;
    QScrollBar* m_pWndScroll = nullptr;
    // The window buttons' column: the designed width, or what their titles need.
    int m_nLabelWidth = 130;
};

}  // namespace GXM
