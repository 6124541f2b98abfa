/*
 * Keeps a zoom level and a visible picture rectangle for each video surface and passes the
 * rectangle to the renderer. A surface is added with its port and a renderer set before zooming
 * works. The first zoom reads the picture size and builds the levels; later ones shift the
 * rectangle around the cursor until ResetZoom empties it. One mutex guards the map and the
 * renderer pointer.
 */
#include "gui/common/videogrid/CWndZoomMgr.h"

#include "client/media/IRenderComponent.h"

#include <QCursor>
#include <QWidget>

namespace GXM {

CWndZoomMgr::~CWndZoomMgr()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_map.clear();
}

int CWndZoomMgr::SetRender(IRenderComponent* pRender)
{
    if (pRender == nullptr)
        return -1;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pRender = pRender;
    return 0;
}

int CWndZoomMgr::AddWnd(QWidget* hWnd, int nPort)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_map.count(hWnd) != 0)
        return -1;
    WndZoomInfo info;
    info.nPort = nPort;
    m_map.emplace(hWnd, info);
    return 0;
}

// The renderer is not told. To get the whole picture back, call ResetZoom first, as it fails once
// the entry is gone.
int CWndZoomMgr::RemoveWnd(QWidget* hWnd)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_map.erase(hWnd) == 0 ? -1 : 0;
}

bool CWndZoomMgr::Has(QWidget* hWnd) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_map.count(hWnd) != 0;
}

bool CWndZoomMgr::GetZoomInfo(QWidget* hWnd, WndZoomInfo& info) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_map.find(hWnd);
    if (it == m_map.end())
        return false;
    info = it->second;
    return true;
}

// Each level shows a tenth less than the one before: 1920 by 1080, then 1728 by 972, down to 192
// by 108. Tiny pictures stop early, once the width no longer shrinks.
void CWndZoomMgr::BuildLevels(WndZoomInfo& info, int w, int h)
{
    info.mapLevel.clear();
    for (int i = 0; i < 10; ++i) {
        info.mapLevel[i] = QRect(QPoint(0, 0), QPoint((10 - i) * w / 10, (10 - i) * h / 10));
        if (i > 0 && info.mapLevel[i].right() == info.mapLevel[i - 1].right())
            break;
    }
}

int CWndZoomMgr::Zoom(QWidget* hWnd, bool bZoomIn)
{
    return ZoomAt(hWnd, bZoomIn, QCursor::pos());
}

int CWndZoomMgr::ZoomAt(QWidget* hWnd, bool bZoomIn, const QPoint& globalPos)
{
    // Held during the renderer calls too, so the renderer must not call back into this object on
    // the same thread.
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_map.find(hWnd);
    if (m_pRender == nullptr || it == m_map.end() || hWnd == nullptr)
        return -1;
    WndZoomInfo& info = it->second;
    int w = 0;
    int h = 0;
    if (m_pRender->GetPictureSize(info.nPort, &w, &h) != 0)
        return -1;
    // An empty rectangle, such as ResetZoom leaves with right at -1, means the size and levels
    // have to be read afresh.
    if (info.rcRight - info.rcLeft + 1 == 0 || info.rcBottom - info.rcTop + 1 == 0) {
        info.rcLeft = 0;
        info.rcTop = 0;
        info.rcRight = w;
        info.rcBottom = h;
        info.nPicWidth = w;
        info.nPicHeight = h;
        info.nLevel = 0;
        BuildLevels(info, w, h);
    }
    QWidget* pParent = hWnd->parentWidget();
    if (pParent == nullptr)
        return -1;
    const QRect cell = hWnd->geometry();
    const QPoint cursor = pParent->mapFromGlobal(globalPos);
    if (!cell.contains(cursor))
        return -1;
    const int cl = cell.left();
    const int ct = cell.top();
    const int cr = cell.right();
    const int cb = cell.bottom();
    // A cell one pixel wide or high has no span to scale the cursor by.
    if (cr == cl || cb == ct)
        return -1;
    const int nLevels = int(info.mapLevel.size());
    // The level changes only after the last failure return, so it always matches the rectangle. At
    // either end the call succeeds without redrawing.
    if (bZoomIn) {
        if (info.nLevel >= nLevels - 1)
            return 0;
        ++info.nLevel;
    } else {
        if (info.nLevel <= 0)
            return 0;
        --info.nLevel;
    }
    const QRect& level = info.mapLevel[info.nLevel];
    const int newW = level.right();
    const int newH = level.bottom();
    const int oldW = info.rcRight - info.rcLeft;
    const int oldH = info.rcBottom - info.rcTop;
    const double x = cursor.x();
    const double y = cursor.y();
    int left = 0;
    int top = 0;
    if (bZoomIn) {
        // Keeps the picture point under the cursor in place. At a quarter of the cell's width,
        // going from 1920 to 1728 shifts left by 48, and picture column 480 stays put; 0.5 rounds.
        left = int((x - cl) * (oldW - newW) / (cr - cl) + 0.5 + info.rcLeft);
        top = int((y - ct) * (oldH - newH) / (cb - ct) + 0.5 + info.rcTop);
    } else {
        left = int(info.rcLeft - ((x - cl) * (newW - oldW) / (cr - cl) - 0.5));
        top = int(info.rcTop - ((y - ct) * (newH - oldH) / (cb - ct) - 0.5));
    }
    int right = left + newW;
    int bottom = top + newH;
    // Growing can push the rectangle past the picture, so it is slid back at full size. Zooming in
    // stays inside the old rectangle and needs no such step.
    if (!bZoomIn) {
        if (left > 0 && right >= info.nPicWidth) {
            right = info.nPicWidth;
            left = info.nPicWidth - newW;
        } else if (left <= 0) {
            left = 0;
            right = newW;
        }
        if (top > 0 && bottom >= info.nPicHeight) {
            bottom = info.nPicHeight;
            top = info.nPicHeight - newH;
        } else if (top <= 0) {
            top = 0;
            bottom = newH;
        }
    }
    info.rcLeft = left;
    info.rcTop = top;
    info.rcRight = right;
    info.rcBottom = bottom;
    ZEPRECT rc{left, top, right, bottom};
    m_pRender->SetDisplayRegion(info.nPort, &rc, PlayWnd(hWnd), true);
    return 0;
}

int CWndZoomMgr::ResetZoom(QWidget* hWnd)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_map.find(hWnd);
    if (m_pRender == nullptr || it == m_map.end())
        return -1;
    // Marks the rectangle empty; the level is set back by the next ZoomAt.
    it->second.rcLeft = 0;
    it->second.rcTop = 0;
    it->second.rcRight = -1;
    it->second.rcBottom = -1;
    // No rectangle: the player takes an empty one for a fault, not for "the whole picture".
    m_pRender->SetDisplayRegion(it->second.nPort, nullptr, PlayWnd(hWnd), false);
    return 0;
}

}  // namespace GXM
