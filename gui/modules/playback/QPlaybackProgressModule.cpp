/*
 * Stacks one time line per playback window and keeps them all on the same time span and zoom.
 * InitProgressBars creates the bars once; until then the navigation slots do nothing. Zooming goes
 * through ZoomAll and moving through ShiftAll, which treat hidden rows too, so the top bar can
 * speak for all when the date label and the scroll bar are updated. The horizontal scroll bar
 * counts seconds from m_tmScrollStart, and its range grows with the records and with the places
 * visited. Mouse events of a bar come back as signals carrying the window index.
 */
#include "gui/modules/playback/QPlaybackProgressModule.h"

#include "gui/common/QCommon.h"
#include "gui/common/QCommonCtrl/QPlaybackProgressBar.h"
#include "gui/common/QTextRoom.h"
#include "wbl/log/DPrintLog.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>

namespace GXM {

namespace {

const int kDaySeconds = 86400;
const int kHalfDay = 43200;
// The rows' time area leaves room for the window buttons and the side controls.
const int kSideWidth = 225;
// The narrowest title column. SideWidth and the positions in resizeEvent measure how far
// m_nLabelWidth has grown beyond it.
const int kLabelWidth = 130;

// Time 0 serves as "not set" when ResetPlayMarks clears the play position and the marks.
QNoDstDateTime Epoch()
{
    return QNoDstDateTime::fromTime_t(0);
}

}  // namespace

// Creates the frame around the rows: backgrounds, navigation buttons, zoom group and scroll bars.
// Positions are left to resizeEvent and the rows themselves to InitProgressBars.
QPlaybackProgressModule::QPlaybackProgressModule(QWidget* pParent)
    : QWidget(pParent), m_lbBack(this), m_lbSliderBk(this), m_lbDate(this)
{
    // The row signals carry times; queued receivers need the type known.
    qRegisterMetaType<int64_t>("int64_t");
    m_lbBack.setObjectName("ProgressCtrlBk");
    m_pButtonBack = new QWidget(this);
    m_pButtonBack->setObjectName("m_pButtonBack");
    m_pButtonBack->lower();
    m_lbSliderBk.setObjectName("m_lbSliderBk");
    QPalette palette = m_lbDate.palette();
    palette.setColor(QPalette::WindowText, QColor(85, 94, 131));
    m_lbDate.setPalette(palette);
    m_lbDate.setTextFormat(Qt::PlainText);
    m_pWndGroup = new QButtonGroup(this);
    // Exclusive, so checking one window's button unchecks the one selected before.
    m_pWndGroup->setExclusive(true);

    auto makeButton = [this](const char* pszName, const QString& strText, const QString& strTip) {
        auto* pBtn = new QPushButton(strText, this);
        pBtn->setObjectName(pszName);
        pBtn->setToolTip(strTip);
        return pBtn;
    };
    m_btnTimeForward = makeButton("m_btnTimeForward", QStringLiteral("‹"), tr("Earlier"));
    m_btnTimeBackward = makeButton("m_btnTimeBackward", QStringLiteral("›"), tr("Later"));
    m_btnWindowForward = makeButton("m_btnWindowForward", QStringLiteral("˄"), tr("Previous window"));
    m_btnWindowBackward = makeButton("m_btnWindowBackward", QStringLiteral("˅"), tr("Next window"));
    // The window buttons stay hidden, as the vertical scroll bar moves through the rows; their
    // slots are connected all the same.
    m_btnWindowForward->hide();
    m_btnWindowBackward->hide();
    m_btnAlarmType = makeButton("m_btnAlarmType", QStringLiteral("≡"), tr("Record types of all windows"));
    m_pGroupBox = new QWidget(this);
    m_pGroupBox->setObjectName("m_pGroupBox");
    m_pGroupBox->setFixedSize(130, 22);
    auto* pZoomLayout = new QHBoxLayout(m_pGroupBox);
    pZoomLayout->setContentsMargins(5, 0, 5, 0);
    pZoomLayout->setSpacing(2);
    m_btnLeft = new QPushButton(QStringLiteral("−"), m_pGroupBox);
    m_btnLeft->setObjectName("m_btnLeft");
    m_btnLeft->setToolTip(tr("Zoom out"));
    m_btnLeft->setFixedSize(18, 18);
    m_pSlider = new QSlider(Qt::Horizontal, m_pGroupBox);
    m_pSlider->setRange(kMinZoom, kMaxZoom);
    // Set before the slider is connected, so the starting level triggers no zoom.
    m_pSlider->setValue(kMinZoom);
    m_pSlider->setToolTip(tr("Zoom"));
    m_btnRight = new QPushButton(QStringLiteral("+"), m_pGroupBox);
    m_btnRight->setObjectName("m_btnRight");
    m_btnRight->setToolTip(tr("Zoom in"));
    m_btnRight->setFixedSize(18, 18);
    pZoomLayout->addWidget(m_btnLeft);
    pZoomLayout->addWidget(m_pSlider);
    pZoomLayout->addWidget(m_btnRight);
    m_pTimeScroll = new QScrollBar(Qt::Horizontal, this);
    // An empty range until the bars exist and UpdateScrollRange can compute one.
    m_pTimeScroll->setRange(0, 0);
    m_pTimeScroll->setValue(0);
    m_pWndScroll = new QScrollBar(Qt::Vertical, this);

    connect(m_btnTimeForward, &QPushButton::clicked, this, &QPlaybackProgressModule::OnLeftBtnClicked);
    connect(m_btnTimeBackward, &QPushButton::clicked, this, &QPlaybackProgressModule::OnRightBtnClicked);
    connect(m_btnWindowForward, &QPushButton::clicked, this, &QPlaybackProgressModule::OnUpBtnClicked);
    connect(m_btnWindowBackward, &QPushButton::clicked, this, &QPlaybackProgressModule::OnDownBtnClicked);
    connect(m_pSlider, &QSlider::valueChanged, this, &QPlaybackProgressModule::SliderValueChanged);
    connect(m_btnLeft, &QPushButton::clicked, this, &QPlaybackProgressModule::OnSliderLeftClicked);
    connect(m_btnRight, &QPushButton::clicked, this, &QPlaybackProgressModule::OnSliderRightClicked);
    connect(m_pTimeScroll, &QScrollBar::valueChanged, this, &QPlaybackProgressModule::OnTimeScrollBarChanged);
    connect(m_pWndScroll, &QScrollBar::valueChanged, this,
            &QPlaybackProgressModule::OnVerticalScrollBarChanged);
    connect(m_btnAlarmType, &QPushButton::clicked, this, &QPlaybackProgressModule::OnFilterClicked);

    setObjectName("QPlayProgressModule");
    LoadModuleStyleSheet(this, "QPlayBackCtrl", objectName());
}

QPlaybackProgressModule::~QPlaybackProgressModule()
{
    // The bars are children of this widget, but deleting them here takes them off the child list,
    // so the base class does not delete them again. They go while the other members still exist.
    for (QPlaybackProgressBar*& pBar : m_bars) {
        delete pBar;
        pBar = nullptr;
    }
}

// Gives null for an index outside the array and for a slot not yet filled. The public methods that
// take an index rely on this to ignore windows without a bar.
QPlaybackProgressBar* QPlaybackProgressModule::Bar(int nIndex) const
{
    return nIndex >= 0 && nIndex < kMaxBars ? m_bars[size_t(nIndex)] : nullptr;
}

// The reverse of Bar; null or a foreign bar gives -1, which the slots below take as a sign to drop
// the event.
int QPlaybackProgressModule::IndexOf(const QPlaybackProgressBar* pBar) const
{
    for (int i = 0; i < kMaxBars; ++i)
        if (pBar != nullptr && m_bars[size_t(i)] == pBar)
            return i;
    return -1;
}

bool QPlaybackProgressModule::IsBarShown(int nIndex) const
{
    // With 4 rows and the first visible at 4, bars 4 to 7 count as shown. This is about the page
    // of rows, not about whether the widget is visible on screen.
    return Bar(nIndex) != nullptr && nIndex >= m_nFirstVisible && nIndex < m_nFirstVisible + m_nRows;
}

// Takes effect once: as soon as there are bars, further calls return without a change, so the
// number of windows and rows is fixed by the first call that creates some.
void QPlaybackProgressModule::InitProgressBars(const QNoDstDateTime& day, int nCount, int nRows)
{
    if (m_nBarCount > 0)
        return;
    m_nBarCount = qBound(0, nCount, kMaxBars);
    // At least one row and no more rows than bars; the inner qMax keeps the upper bound valid when
    // there are no bars.
    m_nRows = qBound(1, nRows, qMax(1, m_nBarCount));
    // The scroll range starts as the whole calendar day, midnight to midnight, while the bars are
    // centred on the exact time passed in.
    m_tmScrollStart = QNoDstDateTime(day.date(), QTime(0, 0, 0));
    m_tmScrollEnd = m_tmScrollStart.addSecs(kDaySeconds);
    for (int i = 0; i < m_nBarCount; ++i) {
        auto* pBar = new QPlaybackProgressBar(this);
        m_bars[size_t(i)] = pBar;
        pBar->SetCentreTime(day);
        // The button's id in the group is the window index.
        m_pWndGroup->addButton(pBar->GetChannelBtn(), i);
        pBar->GetChannelBtn()->setText(QStringLiteral("Window%1").arg(i));
        connect(pBar, &QPlaybackProgressBar::wheelSignal, this, &QPlaybackProgressModule::wheelSlot);
        connect(pBar, &QPlaybackProgressBar::doubleclickSignal, this,
                &QPlaybackProgressModule::OnProgressDoubleClicked);
        connect(pBar, &QPlaybackProgressBar::sgnRightClickSignal, this,
                &QPlaybackProgressModule::OnProgressRightClicked);
        connect(pBar, &QPlaybackProgressBar::FilterBtnClicked, this,
                &QPlaybackProgressModule::OnProgressFilterClicked);
        connect(pBar, &QPlaybackProgressBar::InfoBtnClicked, this,
                &QPlaybackProgressModule::OnProgressChecked);
        connect(pBar, &QPlaybackProgressBar::MouseStayTimeUp, this,
                &QPlaybackProgressModule::OnMouseStayTimeUp);
        connect(pBar, &QPlaybackProgressBar::MouseMove, this, &QPlaybackProgressModule::HideRealTimePlayBack);
        connect(pBar, &QPlaybackProgressBar::MouseLeave, this,
                &QPlaybackProgressModule::HideRealTimePlayBack);
    }
    {
        const QSignalBlocker quiet(m_pWndScroll);
        // The value is the first visible row, so 16 bars in 4 rows can scroll up to 12. Signals
        // are blocked because the rows have not been laid out yet.
        m_pWndScroll->setRange(0, qMax(0, m_nBarCount - m_nRows));
        m_pWndScroll->setPageStep(m_nRows);
    }
    // One layout for the first show and every later change.
    LayoutRows();
    UpdateDateLabel();
    UpdateTimeScrollBar();
}

// The first visible bar is drawn in full height and the others in compact form. Starting from y =
// 15 the rows lie at 15, 48, 62, 76 and so on.
void QPlaybackProgressModule::LayoutRows()
{
    const int w = width();
    int y = 15;
    for (int i = 0; i < m_nBarCount; ++i) {
        QPlaybackProgressBar* pBar = m_bars[size_t(i)];
        if (!IsBarShown(i)) {
            // Hidden bars get the current width as well, so that a later zoom around a pixel
            // position means the same for them as for the shown ones.
            pBar->SetTimeScale(w - SideWidth(), 13, m_nLabelWidth, true, 1, 2);
            pBar->hide();
            continue;
        }
        if (i == m_nFirstVisible) {
            pBar->SetTimeScale(w - SideWidth(), 13, m_nLabelWidth, true, 1, 0);
            pBar->setGeometry(15, y, w - 50, 36);
            y += 33;
        } else {
            // Each compact row reaches down over the rows below it, as the
            // bars draw a transparent background.
            pBar->SetTimeScale(w - SideWidth(), 13, m_nLabelWidth, true, 1, 2);
            pBar->setGeometry(15, y, w - 50, y + 16);
            y += 14;
        }
        // Drawn before it is shown, so the row appears with its new scale and not with the old
        // picture.
        pBar->DrawProgress();
        pBar->show();
        pBar->update();
    }
}

// Also called by SetProgressBarText with a null event to lay everything out again, hence the test
// before the base class is called.
void QPlaybackProgressModule::resizeEvent(QResizeEvent* pEvent)
{
    if (pEvent != nullptr)
        QWidget::resizeEvent(pEvent);
    const int w = width();
    m_lbBack.setGeometry(rect());
    m_pButtonBack->setGeometry(rect());
    m_lbSliderBk.setGeometry(15, 17, 130, 12);
    m_pGroupBox->setGeometry(13, 91, 130, 22);
    // Must run before the raise calls further down, since the rows it places overlap the lower
    // strip.
    LayoutRows();
    m_lbDate.setGeometry((w - 120) / 2 + 60, 2, 150, 20);
    // Right of the window buttons' column, which their titles may have widened.
    const int nShift = m_nLabelWidth - kLabelWidth;
    m_btnTimeForward->setGeometry(146 + nShift, 94, 23, 15);
    m_btnTimeBackward->setGeometry(w - 50, 94, 23, 15);
    m_btnWindowForward->setGeometry(w - 40, 55, 21, 30);
    m_btnWindowBackward->setGeometry(w - 40, 83, 21, 30);
    // The start moves right by the shift and the width shrinks by the same amount, so the right
    // end stays at w - 53. The lower bound of 0 covers a very narrow window.
    m_pTimeScroll->setGeometry(172 + nShift, 95, qMax(0, w - SideWidth()), 13);
    m_btnAlarmType->raise();
    m_btnAlarmType->setGeometry(146 + nShift, 20, 23, 15);
    m_pWndScroll->setGeometry(w - 40, 30, 13, 60);
    // The compact rows reach down over the lower strip: it goes on top, or no click reaches it.
    m_pTimeScroll->raise();
    m_btnTimeForward->raise();
    m_btnTimeBackward->raise();
    m_pGroupBox->raise();
    UpdateTimeScrollBar();
}

// Reaches only bars that exist, so it has no effect before InitProgressBars. SetRecordTypePixmap
// behaves the same way.
void QPlaybackProgressModule::SetProgressColor(const QColor& color)
{
    for (int i = 0; i < m_nBarCount; ++i)
        m_bars[size_t(i)]->SetBackgroundColor(color);
}

void QPlaybackProgressModule::SetRecordTypePixmap(int nType, const QPixmap& picture)
{
    for (int i = 0; i < m_nBarCount; ++i)
        m_bars[size_t(i)]->AddRecordType(nType, picture);
}

void QPlaybackProgressModule::SetProgressBarText(int nIndex, const QString& strText)
{
    QPlaybackProgressBar* pBar = Bar(nIndex);
    if (pBar == nullptr)
        return;
    QRadioButton* pButton = pBar->GetChannelBtn();
    pButton->setText(strText);
    pButton->setToolTip(strText);
    // The window buttons' column is as wide as the longest title (the designed width the least):
    // the time scales move right by as much.
    pButton->ensurePolished();
    // The column only grows: a shorter title set later does not narrow it again, which keeps the
    // time scales from jumping back and forth.
    const int nWidth = qMax(m_nLabelWidth, TextWidthNeeded(pButton));
    // Text taller than the button asks for a new layout even when the column keeps its width.
    const bool bTaller = pButton->fontMetrics().tightBoundingRect(strText).height() > pButton->height();
    if (nWidth != m_nLabelWidth || bTaller) {
        m_nLabelWidth = nWidth;
        if (m_nBarCount > 0)
            resizeEvent(nullptr);
    }
}

// The horizontal space not available to the time scale. With a column of 160 it is 225 + 30 = 255.
int QPlaybackProgressModule::SideWidth() const
{
    return kSideWidth + (m_nLabelWidth - kLabelWidth);
}

// Returns -1 for an unknown window and otherwise the bar's own result. Only an accepted range may
// widen the scroll range, so a refused one cannot stretch the time axis. Times are seconds since
// the epoch and are narrowed to 32 bits for the conversion.
int QPlaybackProgressModule::AddRecordRange(int nIndex, int nType, int64_t nStart, int64_t nEnd)
{
    QPlaybackProgressBar* pBar = Bar(nIndex);
    if (pBar == nullptr)
        return -1;
    const int nResult = pBar->AddRecordRange(nType, nStart, nEnd);
    if (nResult == 0)
        ExtendTimeRange(QNoDstDateTime::fromTime_t(uint32_t(nStart)),
                        QNoDstDateTime::fromTime_t(uint32_t(nEnd)));
    return nResult;
}

void QPlaybackProgressModule::ClearRecordRanges(int nIndex)
{
    if (QPlaybackProgressBar* pBar = Bar(nIndex))
        pBar->ClearRecordRanges();
}

// Like the other mark and lock forwarders here, this silently ignores a window without a bar and
// does not call RefreshBar.
void QPlaybackProgressModule::SetTagMark(int nIndex, int nTagId, int64_t nTime)
{
    if (QPlaybackProgressBar* pBar = Bar(nIndex))
        pBar->SetTag(nTagId, nTime);
}

void QPlaybackProgressModule::RemoveTagMark(int nIndex, int nTagId)
{
    if (QPlaybackProgressBar* pBar = Bar(nIndex))
        pBar->RemoveTag(nTagId);
}

void QPlaybackProgressModule::ChangeTagMarkId(int nIndex, int nOldId, int nNewId)
{
    if (QPlaybackProgressBar* pBar = Bar(nIndex))
        pBar->ChangeTagId(nOldId, nNewId);
}

void QPlaybackProgressModule::ClearTagMarks(int nIndex)
{
    if (QPlaybackProgressBar* pBar = Bar(nIndex))
        pBar->ClearTags();
}

void QPlaybackProgressModule::AddLockRange(int nIndex, const RecordSpanText& lock)
{
    if (QPlaybackProgressBar* pBar = Bar(nIndex))
        pBar->AddLockTimeRange(lock);
}

void QPlaybackProgressModule::ClearLockRanges(int nIndex)
{
    if (QPlaybackProgressBar* pBar = Bar(nIndex))
        pBar->ClearLockTimeRanges();
}

void QPlaybackProgressModule::SetPlayTime(int nIndex, const QNoDstDateTime& t)
{
    QPlaybackProgressBar* pBar = Bar(nIndex);
    // The order of the tests matters: SetCurrentTime comes before IsBarShown, so a hidden bar also
    // stores its time and is right when it scrolls into view. The redraw is skipped when the bar
    // returns false. SetCutRange and SetLockMarkRange follow the same pattern.
    if (pBar != nullptr && pBar->SetCurrentTime(t) && IsBarShown(nIndex))
        RefreshBar(nIndex);
}

void QPlaybackProgressModule::SetCutRange(int nIndex, const QNoDstDateTime& begin, const QNoDstDateTime& end)
{
    QPlaybackProgressBar* pBar = Bar(nIndex);
    if (pBar != nullptr && pBar->SetMarkRange(begin, end) && IsBarShown(nIndex))
        RefreshBar(nIndex);
}

void QPlaybackProgressModule::SetLockMarkRange(int nIndex, const QNoDstDateTime& begin,
                                               const QNoDstDateTime& end)
{
    QPlaybackProgressBar* pBar = Bar(nIndex);
    if (pBar != nullptr && pBar->SetLockMarkRange(begin, end) && IsBarShown(nIndex))
        RefreshBar(nIndex);
}

// Clears all three marks first and redraws once, whatever the setters return.
void QPlaybackProgressModule::ResetPlayMarks(int nIndex)
{
    QPlaybackProgressBar* pBar = Bar(nIndex);
    if (pBar == nullptr)
        return;
    pBar->SetCurrentTime(Epoch());
    pBar->SetMarkRange(Epoch(), Epoch());
    pBar->SetLockMarkRange(Epoch(), Epoch());
    RefreshBar(nIndex);
}

// DrawProgress comes before update so that the repaint shows the current data. Bars off the page
// are skipped, as LayoutRows draws them when they come into view.
void QPlaybackProgressModule::RefreshBar(int nIndex)
{
    if (!IsBarShown(nIndex))
        return;
    QPlaybackProgressBar* pBar = m_bars[size_t(nIndex)];
    pBar->DrawProgress();
    pBar->update();
}

void QPlaybackProgressModule::RedrawShown()
{
    for (int i = m_nFirstVisible; i < m_nFirstVisible + m_nRows && i < m_nBarCount; ++i)
        RefreshBar(i);
}

// Checks the window's button and turns to the page that contains it. With 4 rows, index 6 gives 6
// - 2 = 4, so rows 4 to 7 appear. A window already on the aligned page causes no new layout.
void QPlaybackProgressModule::SelectProgressBar(int nIndex)
{
    QPlaybackProgressBar* pBar = Bar(nIndex);
    if (pBar == nullptr || m_nRows <= 0)
        return;
    pBar->GetChannelBtn()->setChecked(true);
    const int nFirst = nIndex - nIndex % m_nRows;
    if (nFirst == m_nFirstVisible)
        return;
    m_nFirstVisible = nFirst;
    LayoutRows();
    // The rows are already in place, so the scroll bar is only meant to follow, without calling
    // OnVerticalScrollBarChanged.
    const QSignalBlocker quiet(m_pWndScroll);
    m_pWndScroll->setValue(nFirst);
}

void QPlaybackProgressModule::OnVerticalScrollBarChanged(int nValue)
{
    // Values that would leave empty rows at the end are ignored, as is the value already shown.
    if (nValue == m_nFirstVisible || nValue < 0 || nValue + m_nRows > m_nBarCount)
        return;
    m_nFirstVisible = nValue;
    LayoutRows();
}

// Moves by a single row, whereas SelectProgressBar jumps by whole pages.
void QPlaybackProgressModule::OnUpBtnClicked()
{
    if (m_nFirstVisible <= 0)
        return;
    --m_nFirstVisible;
    LayoutRows();
}

void QPlaybackProgressModule::OnDownBtnClicked()
{
    if (m_nFirstVisible + m_nRows >= m_nBarCount)
        return;
    ++m_nFirstVisible;
    LayoutRows();
}

// The middle of the time area in pixels, used when no cursor position is given. At width 1000 with
// the narrowest column it is 775 / 2 + 155 = 542.5; a column of 160 makes it 745 / 2 + 185 =
// 557.5.
float QPlaybackProgressModule::ZoomCentre() const
{
    return float((width() - SideWidth()) / 2.0 + 155.0 + (m_nLabelWidth - kLabelWidth));
}

// Steps are relative: positive zooms in, negative zooms out. All bars take part so their spans
// stay equal, but only the shown ones are redrawn.
void QPlaybackProgressModule::ZoomAll(int nSteps, float x)
{
    for (int i = 0; i < m_nBarCount; ++i)
        m_bars[size_t(i)]->Zoom(nSteps, x);
    RedrawShown();
}

void QPlaybackProgressModule::SliderValueChanged(int nValue)
{
    // The first test ends the echo when a button or the wheel has already zoomed and merely moves
    // the slider along.
    if (nValue == m_nZoomLevel || m_nBarCount == 0)
        return;
    ZoomAll(nValue - m_nZoomLevel, ZoomCentre());
    m_nZoomLevel = nValue;
    UpdateDateLabel();
    UpdateTimeScrollBar();
}

// A zoom button moves one level, a wheel its notches, never past either end.
int QPlaybackProgressModule::ZoomStepLevel(int nLevel, int nSteps)
{
    return qBound<int>(kMinZoom, nLevel + nSteps, kMaxZoom);
}

void QPlaybackProgressModule::OnSliderLeftClicked()
{
    if (m_nZoomLevel <= kMinZoom || m_nBarCount == 0)
        return;
    const int nLevel = ZoomStepLevel(m_nZoomLevel, -1);
    ZoomAll(nLevel - m_nZoomLevel, ZoomCentre());
    // Must be stored before the slider is moved. SliderValueChanged compares against it, and with
    // the old level there it would zoom a second time.
    m_nZoomLevel = nLevel;
    m_pSlider->setValue(m_nZoomLevel);
    UpdateDateLabel();
    UpdateTimeScrollBar();
}

void QPlaybackProgressModule::OnSliderRightClicked()
{
    if (m_nZoomLevel >= kMaxZoom || m_nBarCount == 0)
        return;
    const int nLevel = ZoomStepLevel(m_nZoomLevel, 1);
    ZoomAll(nLevel - m_nZoomLevel, ZoomCentre());
    // Stored first for the same reason as when zooming out.
    m_nZoomLevel = nLevel;
    m_pSlider->setValue(m_nZoomLevel);
    UpdateDateLabel();
    UpdateTimeScrollBar();
}

// Zooms around the cursor's x instead of the middle, so the time under the mouse serves as the
// anchor. ZoomStepLevel cuts the notches to what is left: one level below the top, three notches
// zoom by one.
void QPlaybackProgressModule::wheelSlot(QPlaybackProgressBar* /*pBar*/, int nSteps, int x)
{
    if (m_nBarCount == 0)
        return;
    const int nLevel = ZoomStepLevel(m_nZoomLevel, nSteps);
    if (nLevel == m_nZoomLevel)
        return;
    ZoomAll(nLevel - m_nZoomLevel, float(x));
    m_nZoomLevel = nLevel;
    m_pSlider->setValue(m_nZoomLevel);
    UpdateDateLabel();
    UpdateTimeScrollBar();
}

void QPlaybackProgressModule::UpdateDateLabel()
{
    if (m_nBarCount == 0)
        return;
    m_lbDate.setText(TopBar()->GetCentreTime().toString(tr("yyyy-MM-dd hh:mm:ss")));
}

// The maximum is the whole range minus the visible span, in seconds. At zoom 1 a one-day range
// leaves 0, nothing to scroll; at zoom 4 the span is 21600 and the maximum 64800. The value is the
// distance from the range's start to the left edge of the view.
void QPlaybackProgressModule::UpdateScrollRange()
{
    QPlaybackProgressBar* pTop = TopBar();
    const double fSpan = kDaySeconds / double(pTop->GetZoom() > 0 ? pTop->GetZoom() : 1.0f);
    // A changed maximum can clamp the value, and that signal would shift the bars in the middle of
    // the update.
    const QSignalBlocker quiet(m_pTimeScroll);
    m_pTimeScroll->setMaximum(qMax(0, int(double(m_tmScrollStart.secsTo(m_tmScrollEnd)) - fSpan)));
    m_pTimeScroll->setValue(int(m_tmScrollStart.secsTo(pTop->GetStartTime())));
}

// Makes sure the range covers half a day on both sides of the centre, and never shrinks it. If the
// range is one day and the centre moves to 18:00, the end becomes 06:00 of the next day while the
// start stays at midnight.
void QPlaybackProgressModule::UpdateTimeScrollBar()
{
    if (m_nBarCount == 0)
        return;
    const QNoDstDateTime c = TopBar()->GetCentreTime();
    if (c.addSecs(-kHalfDay) < m_tmScrollStart)
        m_tmScrollStart = c.addSecs(-kHalfDay);
    if (m_tmScrollEnd < c.addSecs(kHalfDay))
        m_tmScrollEnd = c.addSecs(kHalfDay);
    UpdateScrollRange();
}

void QPlaybackProgressModule::ExtendTimeRange(const QNoDstDateTime& start, const QNoDstDateTime& end)
{
    bool bChanged = false;
    if (start < m_tmScrollStart) {
        m_tmScrollStart = start;
        bChanged = true;
    }
    if (m_tmScrollEnd < end) {
        m_tmScrollEnd = end;
        bChanged = true;
    }
    // Before the bars exist there is no top bar to measure, so only the limits are kept.
    if (bChanged && m_nBarCount > 0)
        UpdateScrollRange();
}

// Does not touch the scroll bar: when that is the origin it is already right, and MoveToTime
// updates it afterwards.
void QPlaybackProgressModule::ShiftAll(int nSeconds)
{
    if (nSeconds == 0)
        return;
    for (int i = 0; i < m_nBarCount; ++i)
        m_bars[size_t(i)]->ShiftTime(nSeconds);
    RedrawShown();
    UpdateDateLabel();
}

void QPlaybackProgressModule::OnTimeScrollBarChanged(int nValue)
{
    if (m_nBarCount == 0)
        return;
    // The shift is the difference between the wanted and the actual left edge, so errors cannot
    // add up. A view starting 3600 seconds into the range and a value of 5400 give a shift of
    // 1800.
    ShiftAll(int(nValue - m_tmScrollStart.secsTo(TopBar()->GetStartTime())));
}

// Puts t in the centre of all bars. The scroll update has to follow the shift, since it reads the
// new centre and may have to widen the range.
void QPlaybackProgressModule::MoveToTime(const QNoDstDateTime& t)
{
    if (m_nBarCount == 0)
        return;
    ShiftAll(int(TopBar()->GetCentreTime().secsTo(t)));
    UpdateTimeScrollBar();
}

// Goes back by one full visible span: centre to start is minus half of it, doubled. At zoom 4 that
// is -21600 seconds. Only the scroll bar is set; its signal does the shifting, and its limits stop
// the movement at the start of the range.
void QPlaybackProgressModule::OnLeftBtnClicked()
{
    if (m_nBarCount == 0)
        return;
    QPlaybackProgressBar* pTop = TopBar();
    m_pTimeScroll->setValue(m_pTimeScroll->value() +
                            int(2 * pTop->GetCentreTime().secsTo(pTop->GetStartTime())));
}

// The same step forward, with start to centre giving the positive half.
void QPlaybackProgressModule::OnRightBtnClicked()
{
    if (m_nBarCount == 0)
        return;
    QPlaybackProgressBar* pTop = TopBar();
    m_pTimeScroll->setValue(m_pTimeScroll->value() +
                            int(2 * pTop->GetStartTime().secsTo(pTop->GetCentreTime())));
}

void QPlaybackProgressModule::OnProgressDoubleClicked(QPlaybackProgressBar* pBar, QNoDstDateTime t)
{
    const int nIndex = IndexOf(pBar);
    if (nIndex < 0)
        return;
    // Selected before the signal goes out, so receivers find the window's button already checked.
    SelectProgressBar(nIndex);
    emit ProgressBarDoubleClicked(nIndex, int64_t(t.toTime_t()));
}

// Reports the window and the time but leaves the selection unchanged.
void QPlaybackProgressModule::OnProgressRightClicked(QPlaybackProgressBar* pBar, QNoDstDateTime t)
{
    const int nIndex = IndexOf(pBar);
    if (nIndex >= 0)
        emit sgnProgressBarRightClicked(nIndex, int64_t(t.toTime_t()));
}

void QPlaybackProgressModule::OnProgressFilterClicked(QPlaybackProgressBar* pBar)
{
    const int nIndex = IndexOf(pBar);
    if (nIndex >= 0)
        emit FilterBtnClicked(nIndex);
}

void QPlaybackProgressModule::OnFilterClicked()
{
    // No single window is meant: -1 stands for all of them, while OnProgressFilterClicked sends a
    // real index.
    emit FilterBtnClicked(-1);
}

void QPlaybackProgressModule::OnProgressChecked(QPlaybackProgressBar* pBar)
{
    const int nIndex = IndexOf(pBar);
    if (nIndex >= 0)
        emit ProgressSelectes(nIndex);
}

// The signal does not name its bar, so the window is found through sender(). This works only when
// called by a bar's signal; a direct call finds no bar and returns.
void QPlaybackProgressModule::OnMouseStayTimeUp(uint nTime, int x, int y)
{
    const int nIndex = IndexOf(qobject_cast<QPlaybackProgressBar*>(sender()));
    if (nIndex < 0)
        return;
    WBL_LOG("GXM::QPlaybackProgressModule::OnMouseStayTimeUp", wbl::DPrintLog::LEVEL_INFO,
            "send ShowRealTimePlayBack msg ");
    emit ShowRealTimePlayBack(nTime, nIndex, x, y);
}

// Covers the zoom slider, the buttons and the bars' own buttons. Only bars that exist at the time
// of the call are reached, and the two scroll bars are left as they are.
void QPlaybackProgressModule::SetCtrlEnabled(bool bEnabled)
{
    m_pSlider->setEnabled(bEnabled);
    for (QPushButton* pBtn : {m_btnTimeForward, m_btnTimeBackward, m_btnWindowForward, m_btnWindowBackward,
                              m_btnAlarmType, m_btnLeft, m_btnRight})
        pBtn->setEnabled(bEnabled);
    for (int i = 0; i < m_nBarCount; ++i)
        m_bars[size_t(i)]->SetBtnEnabled(bEnabled);
}

}  // namespace GXM
