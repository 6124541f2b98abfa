// The time line's hover preview: the record under a resting mouse plays in a
// small one-cell window above it, and goes as soon as the mouse moves.
#include "gui/common/playwnd/QTimePlayBackWnd.h"
#include "gui/common/smartwnd/QSmartWnd.h"
#include "gui/modules/playback/QTimePlayBackCtrl.h"

#include <QCursor>
#include <QMouseEvent>

#include <algorithm>

namespace GXM {

namespace {
const int kPreviewWidth = 270;
const int kPreviewHeight = 180;
const int kPreviewMargin = 5;
// The window sits this far above the mouse, centred on it.
const int kPreviewAbove = 190;
}  // namespace

void QTimePlayBackCtrl::SetPlaybackPreview(bool bOn)
{
    m_settings.bPlaybackPreview = bOn;
    if (!bOn)
        OnHideRealTimePlayBack();
}

void QTimePlayBackCtrl::OnShowRealTimePlayBack(uint nTime, int nWnd, int nGlobalX, int /*nY*/)
{
    if (!m_settings.bPlaybackPreview || !m_bPlaying || nWnd < 0 || nWnd >= kMaxWnd)
        return;
    const Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(nWnd);
    if (pInfo == nullptr || pInfo->strCameraId.isEmpty())
        return;
    if (m_pPreviewWnd == nullptr) {
        m_pPreviewWnd = new QSmartWnd(this);
        m_pPreviewWnd->setObjectName("m_pPreviewWnd");
        m_pPreviewWnd->SetSplitNum(1, true);
        m_pPreviewWnd->ShowFocusFrame(false);
        m_pPreviewWnd->hide();
    }
    m_pPreviewWnd->SetWndTitle(0, tr("requesting video"));
    const QPoint mouse = mapFromGlobal(QPoint(nGlobalX, QCursor::pos().y()));
    // Kept inside the page: near an edge the window stops 5 pixels short of it.
    const int x = std::max(kPreviewMargin,
                           std::min(mouse.x() - kPreviewWidth / 2, width() - kPreviewWidth - kPreviewMargin));
    const int y = std::max(0, mouse.y() - kPreviewAbove);
    m_pPreviewWnd->setGeometry(x, y, kPreviewWidth, kPreviewHeight);
    m_pPreviewWnd->raise();
    m_pPreviewWnd->show();
    if (m_pGrid->PlayBackPreview(int64_t(nTime), unsigned(nWnd), m_pPreviewWnd->GetWndHwnd(0)) != 0)
        m_pPreviewWnd->SetWndTitle(0, tr("Playback failed"));
}

void QTimePlayBackCtrl::OnHideRealTimePlayBack()
{
    if (m_pPreviewWnd == nullptr || !m_pPreviewWnd->isVisible())
        return;
    m_pPreviewWnd->hide();
    m_pPreviewWnd->SetWndTitle(0, QString());
    // Nobody sees a hidden preview: its stream goes with it.
    m_pGrid->CloseBackPreview();
}

void QTimePlayBackCtrl::hideEvent(QHideEvent* pEvent)
{
    OnHideRealTimePlayBack();
    // The page's own windows do not stay over the page shown in its place.
    HideSubWindows(true);
    QPlayBackBaseDlg::hideEvent(pEvent);
}

void QTimePlayBackCtrl::mouseMoveEvent(QMouseEvent* pEvent)
{
    OnHideRealTimePlayBack();
    QPlayBackBaseDlg::mouseMoveEvent(pEvent);
}

}  // namespace GXM
