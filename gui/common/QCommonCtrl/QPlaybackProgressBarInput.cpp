// The time bar's mouse, wheel, hover read-outs and zoom.
#include "gui/common/QCommonCtrl/QPlaybackProgressBar.h"

#include "gui/common/QCommon.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>

namespace GXM {

void QPlaybackProgressBar::OnFilterBtnClicked()
{
    // The bar passes itself along so that an owner of several bars can tell which one was clicked.
    emit FilterBtnClicked(this);
}

void QPlaybackProgressBar::OnInfoBtnClicked()
{
    emit InfoBtnClicked(this);
}

void QPlaybackProgressBar::StopHover()
{
    // Pending timers are stopped too, or one started by the last move would bring the button back
    // after the pointer has left.
    if (m_pShowTimeTimer->isActive())
        m_pShowTimeTimer->stop();
    if (m_pPreviewTimer->isActive())
        m_pPreviewTimer->stop();
    m_btnTime->hide();
}

void QPlaybackProgressBar::mousePressEvent(QMouseEvent* pEvent)
{
    const int x = pEvent->pos().x();
    if (pEvent->button() == Qt::LeftButton) {
        // A drag starts just on the play marker, with one pixel of slack each side: a marker at
        // 200 is caught from 199 to 201.
        const int nMarker = TimeToPos(m_tmCurrent);
        if (x >= nMarker - 1 && x <= nMarker + 1)
            m_bDragging = true;
    } else if (pEvent->button() == Qt::RightButton) {
        if (x >= ScaleLeft())
            emit sgnRightClickSignal(this, PosToTime(float(x)));
    }
}

void QPlaybackProgressBar::mouseMoveEvent(QMouseEvent* pEvent)
{
    emit MouseMove();
    m_ptGlobalMouse = pEvent->globalPos();
    const int x = pEvent->pos().x();
    const int L = ScaleLeft();
    // Off the scale the play time stays put but m_bDragging stays set, so the drag goes on when
    // the pointer comes back.
    if (x < L || x > L + m_nScaleWidth) {
        StopHover();
        return;
    }
    if (m_bDragging) {
        m_tmCurrent = PosToTime(float(x));
        DrawProgress();
        update();
    }
    if (m_nMode == 1) {
        m_nMouseX = x;
        // Starting a running timer begins its wait anew, so the read-out needs 100 ms without a
        // move and the preview 1500 ms.
        m_pShowTimeTimer->start(100);
        m_pPreviewTimer->start(1500);
    }
}

void QPlaybackProgressBar::mouseReleaseEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() != Qt::LeftButton)
        return;
    // A finished drag goes out through the double-click signal, before the flag is cleared: a
    // directly connected slot still sees IsDragging() true.
    if (m_bDragging)
        emit doubleclickSignal(this, m_tmCurrent);
    m_bDragging = false;
}

void QPlaybackProgressBar::mouseDoubleClickEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::RightButton)
        return;
    const int x = pEvent->pos().x();
    const int L = ScaleLeft();
    if (x >= L && x <= L + m_nScaleWidth)
        emit doubleclickSignal(this, PosToTime(float(x)));
}

void QPlaybackProgressBar::wheelEvent(QWheelEvent* pEvent)
{
    const int x = pEvent->position().toPoint().x();
    if (m_nMode != 1 || x < ScaleLeft())
        return;
    emit wheelSignal(this, pEvent->angleDelta().y() / 120, x);
}

void QPlaybackProgressBar::leaveEvent(QEvent* pEvent)
{
    emit MouseLeave();
    StopHover();
    QWidget::leaveEvent(pEvent);
}

void QPlaybackProgressBar::OnShowTimeBtn()
{
    m_pShowTimeTimer->stop();
    const int y = BandTop();
    const QNoDstDateTime t = PosToTime(float(m_nMouseX));
    // The button is 70 wide and flips to the pointer's left near the right end. With the scale at
    // 40 to 1040, a pointer at 1000 puts it at 920 to 990.
    const int nX = m_nMouseX - ScaleLeft() > m_nScaleWidth - 100 ? m_nMouseX - 80 : m_nMouseX + 10;
    m_btnTime->setText(t.toString(QStringLiteral("hh:mm:ss")));
    m_btnTime->setGeometry(nX, y, 70, 15);
    m_btnTime->show();
    m_strLockTip = tr("");
    const uint32_t ts = t.toTime_t();
    for (const RecordSpanText& lock : m_vecLocks) {
        if (!(lock.nStart < ts && ts < lock.nEnd))
            continue;
        const QString strOperator = QCoreApplication::translate("QObject", "Operator:");
        const QString strIp = QCoreApplication::translate("QObject", "operatorIP:");
        const QString strReason = QCoreApplication::translate("QObject", "reason:");
        QString strBlock;
        // The multi-string arg() fills its markers in one pass, so a "%1" typed into a reason
        // stays as it is.
        if (lock.strReason.length() > 40) {
            strBlock = QStringLiteral("%1%2\r\n%3%4\r\n%5%6\r\n%7\r\n")
                           .arg(strOperator, lock.strOperator, strIp, lock.strOperatorIp, strReason,
                                lock.strReason.left(40), lock.strReason.mid(40));
        } else {
            strBlock =
                QStringLiteral("%1%2\r\n%3%4\r\n%5%6\r\n")
                    .arg(strOperator, lock.strOperator, strIp, lock.strOperatorIp, strReason, lock.strReason);
        }
        // Each hit goes in front, so of overlapping locks the last in m_vecLocks heads the tip.
        m_strLockTip = strBlock + QStringLiteral("\r\n") + m_strLockTip;
    }
    const QColor tipColor(71, 79, 119);
    if (!m_strLockTip.isEmpty() && !m_vecLocks.empty())
        ShowTipText(m_ptGlobalMouse, m_strLockTip, tipColor);
    else
        ShowTipText(QPoint(0, 0), QCoreApplication::translate("QObject", ""), tipColor);
}

void QPlaybackProgressBar::OnShowPlayPreview()
{
    m_pPreviewTimer->stop();
    const int y = BandTop();
    const uint32_t ts = PosToTime(float(m_nMouseX)).toTime_t();
    for (const auto& item : m_mapRanges) {
        for (const Span& range : item.second) {
            // Both ends count here, unlike in the lock test. The first hit ends the search, so
            // overlapping types give one signal; x is global, y is the widget's own.
            if (range.first <= ts && ts <= range.second) {
                emit MouseStayTimeUp(ts, mapToGlobal(QPoint(m_nMouseX, 0)).x(), y - 10);
                return;
            }
        }
    }
}

// Level n shows 97 - n quarter hours: level 1 the whole day, level 49 twelve hours, level 96
// fifteen minutes. Just the zoom and the centre change here, so the caller has to redraw.
int QPlaybackProgressBar::Zoom(int nSteps, float x)
{
    if ((m_nZoomLevel == 96 && nSteps > 0) || (m_nZoomLevel == 1 && nSteps < 0))
        return 0;
    m_nZoomLevel = qBound(1, m_nZoomLevel + nSteps, 96);
    // Read before m_fZoom changes: this is the time to keep under the pointer.
    const QNoDstDateTime tMouse = PosToTime(x);
    m_fZoom = float(86400.0 / (97 - m_nZoomLevel) / 900.0);
    const int L = ScaleLeft();
    const int W = m_nScaleWidth;
    const QNoDstDateTime tLeft = PosToTime(float(L));
    const QNoDstDateTime tRight = PosToTime(float(L + W));
    QNoDstDateTime anchor = tMouse;
    float xa = x;
    // Tested with the new zoom around the old centre. If the view would overrun the day, that end
    // of the day becomes the fixed point; the start wins if both overrun.
    if (tLeft < m_tmDayBegin || m_tmDayEnd < tRight) {
        if (tLeft < m_tmDayBegin) {
            anchor = m_tmDayBegin;
            xa = float(L);
        } else {
            anchor = m_tmDayEnd;
            xa = float(L + W);
        }
        if (m_fZoom == 1.0f) {
            m_tmCentre = m_tmDayBegin.addSecs(43200);
            return 0;
        }
    }
    if (float(W + 2 * L) == 2 * xa)
        return 0;
    // Seconds from the anchor to the new centre. With L 40, W 960, xa 280 and level 49, the anchor
    // is 240 pixels left of the middle, a quarter of 43200, so the centre lies 10800 seconds after
    // it.
    const double fOffset =
        double(97 - m_nZoomLevel) * 900.0 * (double(L) + double(W) / 2.0 - double(xa)) / double(W);
    m_tmCentre = anchor.addSecs(int(std::trunc(fOffset)));
    return 0;
}

}  // namespace GXM
