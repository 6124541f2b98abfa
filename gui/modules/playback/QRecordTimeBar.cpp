#include "gui/modules/playback/QRecordTimeBar.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <cmath>

namespace GXM {

namespace {

const int kRecordType = 0;
// The picture's width beyond the scale, as the bar lays it out.
const int kPictureMargin = 26;
const int kClickSlack = 4;

// The finest of the bar's 96 zoom levels whose window, (97 - level) x 15 min, holds nSpan seconds.
int LevelFor(int64_t nSpan)
{
    const int nSteps = int(std::ceil(double(nSpan) / 900.0));
    return qBound(1, 97 - nSteps, 96);
}

}  // namespace

QRecordTimeBar::QRecordTimeBar(QWidget* pParent) : QPlaybackProgressBar(pParent)
{
    setObjectName("QRecordTimeBar");
    QPixmap band(8, kBandHeight);
    band.fill(QColor(0x3d, 0x8b, 0xfd));
    AddRecordType(kRecordType, band);
    SetBackgroundColor(QColor(0x2b, 0x2d, 0x31));
    SetScaleColor(QColor(0x3a, 0x3d, 0x42));
    // The window's end times have a row of their own under the band, clear of the hour labels,
    // and the bar is never so narrow that the two meet.
    setFixedHeight(kBandHeight + 20 + fontMetrics().height() + 2);
    setMinimumWidth(kPictureMargin + 2 * fontMetrics().horizontalAdvance(QStringLiteral("00:00:00")) + 16);
    connect(this, &QPlaybackProgressBar::doubleclickSignal, this,
            [this](QPlaybackProgressBar*, QNoDstDateTime t) {
                if (m_nEnd > m_nBegin)
                    emit sgnSeek(int64_t(t.toTime_t()));
            });
    Layout();
}

void QRecordTimeBar::SetRecords(int64_t nBegin, int64_t nEnd,
                                const QVector<std::pair<int64_t, int64_t>>& records)
{
    if (nEnd <= nBegin) {
        Clear();
        return;
    }
    m_nBegin = nBegin;
    m_nEnd = nEnd;
    m_records = records;
    Layout();
}

void QRecordTimeBar::Clear()
{
    m_nBegin = 0;
    m_nEnd = 0;
    m_records.clear();
    SetPlayTime(0);
    Layout();
}

void QRecordTimeBar::SetPlayTime(int64_t nTime)
{
    const QNoDstDateTime t = nTime > 0 ? QNoDstDateTime::fromTime_t(uint32_t(nTime))
                                       : QNoDstDateTime(QDate(1970, 1, 1), QTime(0, 0));
    if (t == GetCurrentTime() || !SetCurrentTime(t))
        return;
    Redraw();
}

int QRecordTimeBar::PosOfTime(int64_t nTime) const
{
    return TimeToPos(QNoDstDateTime::fromTime_t(uint32_t(nTime)));
}

int64_t QRecordTimeBar::TimeOfPos(int x) const
{
    return int64_t(PosToTime(float(x)).toTime_t());
}

void QRecordTimeBar::Layout()
{
    const int nWidth = qMax(1, width() - kPictureMargin);
    SetTimeScale(nWidth, kBandHeight, 0, false, 1, 0);
    ClearRecordRanges();
    const float fMiddle = float(ScaleLeft() + nWidth / 2);
    // Back to the whole day, then in until the query's range fills the bar.
    Zoom(1 - GetZoomLevel(), fMiddle);
    if (m_nEnd > m_nBegin) {
        // The window starts at the query's begin: its left end reads that time, not a second off.
        const int nLevel = LevelFor(m_nEnd - m_nBegin);
        const int64_t nCentre = m_nBegin + int64_t(97 - nLevel) * 900 / 2;
        SetCentreTime(QNoDstDateTime::fromTime_t(uint32_t(nCentre)));
        Zoom(nLevel - 1, fMiddle);
        SetCentreTime(QNoDstDateTime::fromTime_t(uint32_t(nCentre)));
        for (const auto& record : m_records)
            AddRecordRange(kRecordType, qMax(record.first, m_nBegin), qMin(record.second, m_nEnd));
    } else {
        SetCentreTime(QNoDstDateTime::currentDateTime());
    }
    Redraw();
}

void QRecordTimeBar::Redraw()
{
    DrawProgress();
    update();
}

void QRecordTimeBar::mousePressEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::LeftButton)
        m_ptPress = pEvent->pos();
    QPlaybackProgressBar::mousePressEvent(pEvent);
}

void QRecordTimeBar::mouseReleaseEvent(QMouseEvent* pEvent)
{
    const bool bDragged = IsDragging();
    // A dragged marker is reported by the bar itself.
    QPlaybackProgressBar::mouseReleaseEvent(pEvent);
    if (pEvent->button() != Qt::LeftButton)
        return;
    const QPoint ptPress = m_ptPress;
    m_ptPress = QPoint(-1, -1);
    const int x = pEvent->pos().x();
    if (bDragged || ptPress.x() < 0 || (pEvent->pos() - ptPress).manhattanLength() > kClickSlack)
        return;
    if (m_nEnd <= m_nBegin || x < ScaleLeft() || x > ScaleLeft() + ScaleWidth())
        return;
    emit sgnSeek(TimeOfPos(x));
}

void QRecordTimeBar::mouseDoubleClickEvent(QMouseEvent* pEvent)
{
    // Its first click has asked already.
    pEvent->accept();
}

void QRecordTimeBar::paintEvent(QPaintEvent* pEvent)
{
    QPlaybackProgressBar::paintEvent(pEvent);
    if (m_nEnd <= m_nBegin)
        return;
    // The window's ends as times: a zoomed window rarely holds an hour mark.
    QPainter painter(this);
    painter.setPen(QColor(0xa0, 0xa4, 0xaa));
    for (const EndLabel& label : EndLabels())
        painter.drawText(label.rect, Qt::AlignLeft | Qt::AlignVCenter, label.strText);
}

QVector<QRecordTimeBar::EndLabel> QRecordTimeBar::EndLabels() const
{
    if (m_nEnd <= m_nBegin)
        return {};
    const int64_t nWindowEnd = m_nBegin + int64_t(97 - GetZoomLevel()) * 900;
    const QString strFormat = QStringLiteral("hh:mm:ss");
    const QNoDstDateTime end = QNoDstDateTime::fromTime_t(uint32_t(nWindowEnd));
    // A window that closes a day ends at its midnight, not at the next day's start.
    const QString strEnd = end.time() == QTime(0, 0) ? QStringLiteral("24:00:00") : end.toString(strFormat);
    const QString strBegin = QNoDstDateTime::fromTime_t(uint32_t(m_nBegin)).toString(strFormat);
    const QFontMetrics metrics = fontMetrics();
    const int nTop = BandTop() + kBandHeight + 2;
    const int nHeight = metrics.height();
    const int nEndWidth = metrics.horizontalAdvance(strEnd);
    return {{QRect(ScaleLeft(), nTop, metrics.horizontalAdvance(strBegin), nHeight), strBegin},
            {QRect(ScaleLeft() + ScaleWidth() - nEndWidth, nTop, nEndWidth, nHeight), strEnd}};
}

QVector<QRect> QRecordTimeBar::LabelRects() const
{
    QVector<QRect> rects;
    for (const QRect& rect : HourLabelRects())
        rects.push_back(rect);
    for (const EndLabel& label : EndLabels())
        rects.push_back(label.rect);
    return rects;
}

void QRecordTimeBar::resizeEvent(QResizeEvent* pEvent)
{
    QPlaybackProgressBar::resizeEvent(pEvent);
    Layout();
}

}  // namespace GXM
