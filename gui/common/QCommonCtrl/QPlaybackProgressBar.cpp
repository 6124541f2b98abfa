/*
 * Paints a time bar of recorded spans into an off-screen pixmap and converts between times and
 * pixel columns. The setters for times, ranges, tags and locks change state alone; DrawProgress
 * redraws the buffer and paintEvent copies it to the widget, so a change shows once both have run.
 * SetTimeScale has to come before them, since it creates the buffer. The scale is centred on
 * m_tmCentre and spans 24 hours divided by the zoom. The drawing helpers share m_pPainter, which
 * is set while DrawProgress runs.
 */
#include "gui/common/QCommonCtrl/QPlaybackProgressBar.h"

#include "gui/common/QAppPaths.h"
#include "gui/common/QCommon.h"
#include "gui/common/QSkinPalette.h"

#include "wbl/log/DPrintLog.h"

#include <QFont>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace GXM {

namespace {
// Stands for a marker that isn't set: it maps far to the left of the scale, where DrawProgress
// skips it.
const QNoDstDateTime kEpoch()
{
    return QNoDstDateTime(QDate(1970, 1, 1), QTime(0, 0, 0));
}
const QColor kGridLine(216, 216, 216);
// The hour labels and their ticks read on the dark scale; the finer ticks stay quieter.
QColor LabelColor()
{
    return QSkinPalette::Color(QSkinPalette::SecondaryText);
}
QColor TickColor()
{
    return QSkinPalette::Color(QSkinPalette::DisabledText);
}
}  // namespace

QPlaybackProgressBar::QPlaybackProgressBar(QWidget* pParent) : QWidget(pParent)
{
    // The play position and the marks read on the dark scale; the marks are a light tint of the
    // accent, as the record ranges under them may be the accent itself.
    m_clrCurPos = QSkinPalette::Color(QSkinPalette::Alarm);
    m_clrMark = QSkinPalette::Color(QSkinPalette::Accent).lighter(150);
    // Locks in a colour no record type takes.
    m_clrLock = QColor(0xa0, 0x5c, 0xe6);
    m_tmCurrent = kEpoch();
    m_tmMarkBegin = kEpoch();
    m_tmMarkEnd = kEpoch();
    m_tmLockMarkBegin = kEpoch();
    m_tmLockMarkEnd = kEpoch();
    m_pVideoTypeBtn = new QPushButton(this);
    m_pVideoTypeBtn->setObjectName(QStringLiteral("m_pVideoTypeBtn"));
    m_pChannelInfoBtn = new QRadioButton(QStringLiteral("test"), this);
    m_pChannelInfoBtn->setObjectName(QStringLiteral("m_pChannelInfoBtn"));
    m_strLockTip = tr("");
    m_pShowTimeTimer = new QTimer(this);
    m_btnTime = new QPushButton(this);
    m_btnTime->setObjectName(QStringLiteral("m_btnTime"));
    m_btnTime->hide();
    m_pPreviewTimer = new QTimer(this);
    connect(m_pShowTimeTimer, &QTimer::timeout, this, &QPlaybackProgressBar::OnShowTimeBtn);
    connect(m_pPreviewTimer, &QTimer::timeout, this, &QPlaybackProgressBar::OnShowPlayPreview);
    connect(m_pVideoTypeBtn, &QPushButton::clicked, this, &QPlaybackProgressBar::OnFilterBtnClicked);
    connect(m_pChannelInfoBtn, &QRadioButton::clicked, this, &QPlaybackProgressBar::OnInfoBtnClicked);
    setMouseTracking(true);
    m_pixTag.load(QAppPaths::ProgramFile(QStringLiteral("skin/theme/QCommonCtrl/tag_01.png")));
    // The name must be set before the style sheet is loaded, because the next call passes it on.
    setObjectName(QStringLiteral("QPlayProgressDrawer"));
    LoadModuleStyleSheet(this, QStringLiteral("QCommonCtrl"), objectName());
}

// The painter goes first because it must not outlive the pixmap it paints on.
QPlaybackProgressBar::~QPlaybackProgressBar()
{
    m_pPainter.reset();
    m_pBufPixmap.reset();
}

// First column of the time scale: a 100-pixel label and the type button give 101 + 24 = 125.
int QPlaybackProgressBar::ScaleLeft() const
{
    return (m_nLabelWidth > 0 ? m_nLabelWidth + 1 : 0) + (m_bShowTypeBtn ? 24 : 0);
}

int QPlaybackProgressBar::BandTop() const
{
    if (m_nLayout == 0)
        return m_nMode == 1 ? 18 : 10;
    return 0;
}

void QPlaybackProgressBar::SetTimeScale(int nWidth, int nHeight, int nLabelWidth, bool bShowTypeBtn,
                                        int nMode, int nLayout)
{
    m_nMode = nMode;
    m_nLayout = nLayout;
    // At least 1, because PosToTime divides by the width.
    m_nScaleWidth = nWidth < 1 ? 1 : nWidth;
    m_nScaleHeight = nHeight;
    m_nLabelWidth = nLabelWidth;
    m_bShowTypeBtn = bShowTypeBtn;
    // The window button as high as its title's letters need, the scale's height the least.
    if (nLabelWidth > 0)
        m_pChannelInfoBtn->setGeometry(
            0, nLayout == 0 ? 19 : 0, nLabelWidth,
            qMax(nHeight,
                 m_pChannelInfoBtn->fontMetrics().tightBoundingRect(m_pChannelInfoBtn->text()).height()));
    if (bShowTypeBtn)
        m_pVideoTypeBtn->setGeometry(nLabelWidth + 1, nLayout == 0 ? 16 : -3, 23, 22);
    // A layout and mode that match neither test end without a buffer, and DrawProgress and
    // paintEvent then do nothing. In layout 0 and mode 1, a band 30 pixels high gets 50 rows, 18
    // of them above the band.
    m_pBufPixmap.reset();
    int nPictureHeight = -1;
    if (nLayout == 2)
        nPictureHeight = nHeight;
    else if ((nLayout == 0 || nLayout == 1) && (nMode == 0 || nMode == 1))
        nPictureHeight = nMode == 1 ? nHeight + 20 : nHeight + 10;
    // ScaleLeft adds at most 1 + 24 to the label width; the 26th column is for the scale's right
    // end, L + W.
    if (nPictureHeight > 0)
        m_pBufPixmap.reset(new QPixmap(m_nScaleWidth + qMax(0, nLabelWidth) + 26, nPictureHeight));
}

void QPlaybackProgressBar::SetCentreTime(const QNoDstDateTime& t)
{
    m_tmCentre = t;
    m_tmDayBegin = t.addSecs(-43200);
    m_tmDayEnd = t.addSecs(43200);
}

// Moves the view and the play position together, so the position keeps its column. Marks, locks,
// ranges and tags keep their times and slide past.
void QPlaybackProgressBar::ShiftTime(int nSeconds)
{
    m_tmCentre = m_tmCentre.addSecs(nSeconds);
    m_tmDayBegin = m_tmDayBegin.addSecs(nSeconds);
    m_tmDayEnd = m_tmDayEnd.addSecs(nSeconds);
    m_tmCurrent = m_tmCurrent.addSecs(nSeconds);
}

void QPlaybackProgressBar::ResetTime()
{
    m_tmCentre = kEpoch();
    m_tmMarkBegin = kEpoch();
    m_tmMarkEnd = kEpoch();
    m_tmLockMarkBegin = kEpoch();
    m_tmLockMarkEnd = kEpoch();
}

QNoDstDateTime QPlaybackProgressBar::GetStartTime() const
{
    return PosToTime(float(ScaleLeft()));
}

// While m_bDragging is set the new time is dropped, not queued, so a caller that gets false has to
// send it again. Both mark setters follow the same rule.
bool QPlaybackProgressBar::SetCurrentTime(const QNoDstDateTime& t)
{
    if (m_bDragging)
        return false;
    m_tmCurrent = t;
    return true;
}

bool QPlaybackProgressBar::SetMarkRange(const QNoDstDateTime& begin, const QNoDstDateTime& end)
{
    if (m_bDragging)
        return false;
    m_tmMarkBegin = begin;
    m_tmMarkEnd = end;
    return true;
}

bool QPlaybackProgressBar::SetLockMarkRange(const QNoDstDateTime& begin, const QNoDstDateTime& end)
{
    if (m_bDragging)
        return false;
    m_tmLockMarkBegin = begin;
    m_tmLockMarkEnd = end;
    return true;
}

// Types paint in the order they were first added, later over earlier. Adding a known type again
// swaps its picture and keeps its place and ranges.
void QPlaybackProgressBar::AddRecordType(int nType, const QPixmap& picture)
{
    for (auto& type : m_vecTypes) {
        if (type.nType == nType) {
            type.picture = picture;
            return;
        }
    }
    m_vecTypes.push_back({nType, picture});
    // Creates the empty list that AddRecordRange looks for; without it, ranges of this type would
    // be refused.
    m_mapRanges[nType];
}

// Returns -1 for a type not added yet. Times are cut to unsigned 32-bit seconds, and ranges are
// neither sorted nor merged, so duplicates are kept and counted.
int QPlaybackProgressBar::AddRecordRange(int nType, int64_t nStart, int64_t nEnd)
{
    auto it = m_mapRanges.find(nType);
    if (it == m_mapRanges.end())
        return -1;
    it->second.push_back({uint32_t(nStart), uint32_t(nEnd)});
    return 0;
}

int QPlaybackProgressBar::RecordRangeCount() const
{
    size_t n = 0;
    for (const auto& type : m_mapRanges)
        n += type.second.size();
    return int(n);
}

void QPlaybackProgressBar::ClearRecordRanges()
{
    for (auto& item : m_mapRanges)
        item.second.clear();
}

void QPlaybackProgressBar::SetTag(int nId, int64_t nTime)
{
    m_mapTags[nId] = uint32_t(nTime);
}

void QPlaybackProgressBar::RemoveTag(int nId)
{
    m_mapTags.erase(nId);
}

// An unknown old id is ignored, and a tag already stored under the new id is overwritten.
void QPlaybackProgressBar::ChangeTagId(int nOldId, int nNewId)
{
    auto it = m_mapTags.find(nOldId);
    if (it == m_mapTags.end())
        return;
    const uint32_t nTime = it->second;
    m_mapTags.erase(it);
    m_mapTags[nNewId] = nTime;
}

void QPlaybackProgressBar::ClearTags()
{
    m_mapTags.clear();
}

void QPlaybackProgressBar::SetTagPixmap(const QString& strPath)
{
    if (!m_pixTag.load(strPath))
        m_pixTag = QPixmap();
}

// Returns the parts of S..E that no stored span covers. The list is a by-value copy, used up one
// span at a time while S and E close in. Spans that merely touch don't overlap. For a new
// 100..200, a stored 80..130 leaves 130..200, and a stored 90..210 leaves nothing.
std::vector<QPlaybackProgressBar::Span> QPlaybackProgressBar::TrimLockRange(std::vector<Span> list,
                                                                            uint32_t S, uint32_t E)
{
    while (!list.empty()) {
        const Span stored = list.front();
        list.erase(list.begin());
        const uint32_t Rs = stored.first;
        const uint32_t Re = stored.second;
        if (Re <= S || Rs >= E)
            continue;
        if (Rs <= S && Re >= E) {
            WBL_LOG("QPlaybackProgressBar", wbl::DPrintLog::LEVEL_INFO,
                    "ShouldAddLockTimeRange:%u->%u==>%u->%u", S, E, Rs, Re);
            return {};
        }
        if (Rs <= S && Re < E) {
            S = Re;
            continue;
        }
        if (Rs > S && Re >= E) {
            E = Rs;
            continue;
        }
        // For a new 100..200 and a stored 120..150 the two calls start from 100..120 and 150..200,
        // and each is checked against the spans still in the list.
        if (Rs > S && Re < E) {
            // The stored span lies inside the new one: both parts around it are kept.
            std::vector<Span> result = TrimLockRange(list, S, Rs);
            const std::vector<Span> after = TrimLockRange(list, Re, E);
            result.insert(result.end(), after.begin(), after.end());
            return result;
        }
        WBL_LOG("QPlaybackProgressBar", wbl::DPrintLog::LEVEL_ERROR,
                "ShouldAddLockTimeRange error:%u->%u==>%u->%u", S, E, Rs, Re);
        return {};
    }
    return {{S, E}};
}

// Adds what isn't locked yet under the same key, ignoring case; spans with other keys may overlap
// it. Each uncovered part becomes an entry of its own with the other fields copied, so one record
// can add none, one or several.
void QPlaybackProgressBar::AddLockTimeRange(const RecordSpanText& record)
{
    std::vector<Span> same;
    for (const auto& stored : m_vecLocks) {
        if (stored.strKey.compare(record.strKey, Qt::CaseInsensitive) == 0)
            same.push_back({stored.nStart, stored.nEnd});
    }
    for (const Span& part : TrimLockRange(same, record.nStart, record.nEnd)) {
        RecordSpanText copy = record;
        copy.nStart = part.first;
        copy.nEnd = part.second;
        m_vecLocks.push_back(copy);
    }
}

void QPlaybackProgressBar::ClearLockTimeRanges()
{
    m_vecLocks.clear();
}

void QPlaybackProgressBar::SetBtnEnabled(bool bEnabled)
{
    m_pVideoTypeBtn->setEnabled(bEnabled);
    m_pChannelInfoBtn->setEnabled(bEnabled);
}

int QPlaybackProgressBar::TimeToPos(const QNoDstDateTime& t) const
{
    return PosOfSecsBeforeCentre(t.secsTo(m_tmCentre));
}

// Negative seconds lie to the right of the centre. On a scale 1440 wide that starts at column 0,
// with zoom 1, 3600 seconds are 60 pixels, so the result is 720 - 60 = 660.
int QPlaybackProgressBar::PosOfSecsBeforeCentre(int64_t nSecs) const
{
    const int64_t nProduct = int64_t(m_nScaleWidth) * nSecs;
    // Far-off times (the epoch that stands for "no marker") land far outside
    // the bar, never past what an int holds.
    const double fPos =
        std::trunc(double(m_nScaleWidth / 2 + ScaleLeft()) - double(nProduct) * m_fZoom / 86400.0);
    return int(std::max(-1e9, std::min(1e9, fPos)));
}

// The inverse of PosOfSecsBeforeCentre. Centre and x are both doubled, so an odd width loses no
// half pixel. For column 660 of a 1440-wide scale starting at 0, with zoom 1, A - B is 120, and 30
// seconds each make 3600 before the centre.
QNoDstDateTime QPlaybackProgressBar::PosToTime(float x) const
{
    const float A = float(m_nScaleWidth + 2 * ScaleLeft());
    const float B = 2 * x;
    if (A == B)
        return m_tmCentre;
    const double fScale = 86400.0 / (2.0 * double(m_fZoom) * m_nScaleWidth);
    if (A > B)
        return m_tmCentre.addSecs(-int(std::trunc(double(A - B) * fScale)));
    return m_tmCentre.addSecs(int(std::trunc(double(B - A) * fScale)));
}

// Repaints the whole buffer. Later steps cover earlier ones, so the order of the calls is the
// stacking order, with the markers on top.
void QPlaybackProgressBar::DrawProgress()
{
    if (!m_pBufPixmap)
        return;
    m_vecLabels.clear();
    m_vecLabelRects.clear();
    m_pBufPixmap->fill(m_clrBackground);
    m_pPainter.reset(new QPainter(m_pBufPixmap.get()));
    QPainter& painter = *m_pPainter;
    const int L = ScaleLeft();
    const int W = m_nScaleWidth;
    const int H = m_nScaleHeight;
    const int Y0 = BandTop();
    painter.setPen(m_clrScale);
    painter.setBrush(m_clrScale);
    // The outline adds one column and one row to the rectangle, so the band fills exactly W
    // columns from L.
    painter.drawRect(QRect(QPoint(L, Y0), QPoint(L + W - 2, Y0 + H - 1)));
    DrawScale();
    DrawRanges();
    DrawLocks();
    DrawMarkedSpan(m_tmMarkBegin, m_tmMarkEnd, m_clrMark);
    DrawMarkedSpan(m_tmLockMarkBegin, m_tmLockMarkEnd, m_clrLock);
    for (const auto& tag : m_mapTags) {
        const int x = TimeToPos(QNoDstDateTime::fromTime_t(tag.second));
        if (x >= L && x <= L + W)
            painter.drawPixmap(
                QRect(QPoint(x, Y0 + H - m_pixTag.height()), QPoint(x + m_pixTag.width(), Y0 + H)), m_pixTag);
    }
    const struct {
        const QNoDstDateTime* pTime;
        QColor color;
    } markers[] = {{&m_tmCurrent, m_clrCurPos},
                   {&m_tmMarkBegin, m_clrMark},
                   {&m_tmMarkEnd, m_clrMark},
                   {&m_tmLockMarkBegin, m_clrLock},
                   {&m_tmLockMarkEnd, m_clrLock}};
    for (const auto& marker : markers) {
        const int x = TimeToPos(*marker.pTime);
        // Also hides the unset markers, whose epoch time lies far left of the scale.
        if (x < L)
            continue;
        painter.setPen(marker.color);
        painter.setBrush(Qt::transparent);
        painter.drawRect(QRect(QPoint(x - 1, Y0), QPoint(x + m_nMarkerWidth - 2, Y0 + H - 1)));
    }
    // Painting has to end before paintEvent reads the pixmap; the helpers can't be called after
    // this.
    painter.end();
    m_pPainter.reset();
    m_pVideoTypeBtn->setVisible(m_bShowTypeBtn);
    m_pChannelInfoBtn->setVisible(m_nLabelWidth > 0);
}

void QPlaybackProgressBar::DrawScale()
{
    if (m_nLayout == 1 && m_nMode == 1)
        return;
    const bool bFine = m_nLayout == 2 || (m_nLayout == 0 && m_nMode == 1);
    const int nStep = bFine ? 360 : 7200;
    const QTime centre = m_tmCentre.time();
    const int c = centre.hour() * 3600 + centre.minute() * 60 + centre.second();
    const double a = c - 43200.0 / m_fZoom;
    // Ticks go outward in pairs from the centre until the left one passes the scale's left end.
    // With the centre at 10:30, c is 37800 and a step of 7200 starts at 36000 and 43200; at zoom
    // 1, a is -5400 and the last left tick is 0.
    int TL = (c / nStep) * nStep;
    int TR = TL + nStep;
    QPainter& painter = *m_pPainter;
    m_nLabelEvery = 1;
    if (m_nMode == 1) {
        // The labels above the fine scale have 12 pixels of height: a size that fits them.
        QFont small = font();
        small.setPointSize(QSkinPalette::SmallPointSize());
        painter.setFont(small);
        // A narrow or wide-open scale labels every 2nd, 3rd... hour so that no two labels
        // touch: the end labels sit up to 8 pixels off their ticks.
        const double fHour = double(m_nScaleWidth) * m_fZoom / 24.0;
        const int nNeed = painter.fontMetrics().horizontalAdvance(QStringLiteral("00")) + 12;
        // At 20 pixels per hour and digits 14 wide, 26 pixels are needed, so every 2nd hour is
        // labelled. The value ends at 24 if no step is wide enough.
        for (int nEvery : {1, 2, 3, 4, 6, 12, 24}) {
            m_nLabelEvery = nEvery;
            if (fHour * nEvery >= nNeed)
                break;
        }
    }
    if (m_nLayout == 2) {
        painter.setPen(kGridLine);
        painter.setBrush(kGridLine);
    } else {
        painter.setPen(TickColor());
        painter.setBrush(TickColor());
    }
    while (a <= TL) {
        DrawTick(TL, c, true);
        DrawTick(TR, c, false);
        TL -= nStep;
        TR += nStep;
    }
}

void QPlaybackProgressBar::DrawTick(int T, int c, bool bLeft)
{
    QPainter& painter = *m_pPainter;
    const int L = ScaleLeft();
    const int W = m_nScaleWidth;
    const int H = m_nScaleHeight;
    const int Y0 = BandTop();
    const int x = L + int(std::trunc(double(W / 2) + double(int64_t(T - c) * W) * m_fZoom / 86400.0));
    // T can lie before or after the centre's day. Adding 24 brings the hour back into range: -7200
    // gives the label 22, and 93600 gives 2.
    const QString strLabel = QString::number(((T / 3600) + 24) % 24);
    const bool bHour = T % 3600 == 0;
    if (m_nLayout == 2) {
        if (bHour)
            painter.drawLine(x, 0, x, H);
        return;
    }
    if (m_nMode == 1) {
        const int nHour = ((T / 3600) % 24 + 24) % 24;
        if (bHour && nHour % m_nLabelEvery == 0) {
            int bx = x - 3;
            int nBoxWidth = bx + 6;
            // A label starts 3 pixels left of its tick. Near the left end it starts at the tick,
            // near the right end 11 pixels before it, so that the digits stay on the scale.
            if (bLeft && x - L <= 3) {
                bx = x;
                nBoxWidth = L + 6;
            } else if (!bLeft && x - L + 11 >= W) {
                bx = x - 11;
                nBoxWidth = bx + 6;
            }
            painter.setPen(LabelColor());
            // Not clipped to the box: the first one's is only a few pixels wide at the left end.
            painter.drawText(QRectF(bx, 0, nBoxWidth, 12), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                             strLabel);
            m_vecLabels.push_back({x, strLabel.toInt()});
            m_vecLabelRects.push_back(QRect(bx, 0, painter.fontMetrics().horizontalAdvance(strLabel),
                                            painter.fontMetrics().height()));
            painter.drawLine(x, Y0 - 5, x, Y0);
            painter.setPen(kGridLine);
            painter.drawLine(x, Y0 + 1, x, Y0 + H);
            // Back to the tick colour, because the finer ticks of later calls draw with whatever
            // pen they find.
            painter.setPen(TickColor());
        } else if (bHour) {
            // An hour left unlabelled keeps its tick and grid line.
            painter.drawLine(x, Y0 - 5, x, Y0);
            painter.setPen(kGridLine);
            painter.drawLine(x, Y0 + 1, x, Y0 + H);
            painter.setPen(TickColor());
        } else if ((T - 1800) % 3600 == 0) {
            painter.drawLine(x, Y0 - 3, x, Y0);
        } else {
            painter.drawLine(x, Y0 - 2, x, Y0);
        }
        return;
    }
    // This point is reached with the 7200-second step alone, so each tick is a full hour and gets
    // its label without a test.
    int nTextX = x - 3;
    if (bLeft && x - L <= 3)
        nTextX = x;
    else if (!bLeft && x - L + 11 >= W)
        nTextX = x - 11;
    painter.setPen(LabelColor());
    painter.drawText(QPoint(nTextX, m_nLayout == 0 ? H - 2 : H + 10), strLabel);
    // The coarse scale stores no rectangle with its labels, so m_vecLabelRects stays empty here.
    m_vecLabels.push_back({x, strLabel.toInt()});
    painter.setPen(kGridLine);
    painter.drawLine(x, Y0 + 1, x, Y0 + H);
}

void QPlaybackProgressBar::DrawRanges()
{
    QPainter& painter = *m_pPainter;
    const int L = ScaleLeft();
    const int W = m_nScaleWidth;
    const int H = m_nScaleHeight;
    const int Y0 = BandTop();
    const uint32_t tS = PosToTime(float(L)).toTime_t();
    const uint32_t tE = PosToTime(float(L + W)).toTime_t();
    // Seconds against the centre's, not date-times: a day holds thousands of ranges.
    const int64_t nCentre = m_tmCentre.toTime_t();
    for (const auto& type : m_vecTypes) {
        auto it = m_mapRanges.find(type.nType);
        if (it == m_mapRanges.end())
            continue;
        for (const Span& range : it->second) {
            const uint32_t s = range.first;
            const uint32_t e = range.second;
            if (s >= tE || e <= tS)
                continue;
            const int x1 = s >= tS ? PosOfSecsBeforeCentre(nCentre - int64_t(s)) : L;
            // With a visible start and end, the end is x1 plus the range's length, so ranges of
            // equal length come out equally wide; two ends truncated separately could differ by a
            // pixel.
            int x2 = 0;
            if (e > tE)
                x2 = L + W;
            else if (s >= tS)
                x2 = x1 + int(std::trunc(double(int64_t(e) - int64_t(s)) * W * m_fZoom / 86400.0));
            else
                x2 = PosOfSecsBeforeCentre(nCentre - int64_t(e));
            // Both corners are inclusive, so a range shorter than a pixel still shows as one
            // column.
            painter.drawPixmap(QRect(QPoint(x1, Y0), QPoint(x2, Y0 + H)), type.picture);
        }
    }
}

void QPlaybackProgressBar::DrawLocks()
{
    // A strip along the band's top over each locked span, so the record
    // colours stay readable under it.
    QPainter& painter = *m_pPainter;
    const int L = ScaleLeft();
    const int W = m_nScaleWidth;
    const int Y0 = BandTop();
    const int nStrip = std::max(2, m_nScaleHeight / 4);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_clrLock);
    for (const RecordSpanText& lock : m_vecLocks) {
        const int x1 = std::max(L, TimeToPos(QNoDstDateTime::fromTime_t(lock.nStart)));
        const int x2 = std::min(L + W, TimeToPos(QNoDstDateTime::fromTime_t(lock.nEnd)));
        // Also drops locks wholly off the scale, whose clamped ends cross, and those too short to
        // reach the next column.
        if (x2 > x1)
            painter.drawRect(QRect(x1, Y0, x2 - x1, nStrip));
    }
}

// Tints the space between two markers and leaves the first column to the begin marker. An unset
// end puts x2 left of x1, and nothing is drawn. The colour is a copy, so the alpha doesn't reach
// the member it came from.
void QPlaybackProgressBar::DrawMarkedSpan(const QNoDstDateTime& begin, const QNoDstDateTime& end,
                                          QColor color)
{
    const int L = ScaleLeft();
    const int x1 = std::max(L, TimeToPos(begin));
    const int x2 = std::min(L + m_nScaleWidth, TimeToPos(end));
    if (x2 <= x1 + 1)
        return;
    color.setAlpha(90);
    m_pPainter->setPen(Qt::NoPen);
    m_pPainter->setBrush(color);
    m_pPainter->drawRect(QRect(x1 + 1, BandTop(), x2 - x1 - 1, m_nScaleHeight));
}

void QPlaybackProgressBar::paintEvent(QPaintEvent*)
{
    if (!m_pBufPixmap)
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, *m_pBufPixmap);
}

}  // namespace GXM
