#pragma once

#include <QPoint>
#include <QRect>

#include <map>
#include <mutex>

class QWidget;

namespace GXM {

class IRenderComponent;

// The zoom state of one cell window; a region with right = left - 1 is unset.
struct WndZoomInfo {
    int nPicWidth = 0;
    int nPicHeight = 0;
    int nPort = 0;
    int rcLeft = 0, rcTop = 0, rcRight = -1, rcBottom = -1;
    int nLevel = -1;
    std::map<int, QRect> mapLevel;  // level -> (0, 0, width, height) as left, top, right, bottom
};

// Wheel zoom of a playing cell: picks the part of the picture the render
// component's display region shows, around the point under the cursor.
class CWndZoomMgr {
public:
    CWndZoomMgr() = default;
    ~CWndZoomMgr();

    int SetRender(IRenderComponent* pRender);
    int AddWnd(QWidget* hWnd, int nPort);
    int RemoveWnd(QWidget* hWnd);
    // With the global cursor position as the anchor.
    int Zoom(QWidget* hWnd, bool bZoomIn);
    int ZoomAt(QWidget* hWnd, bool bZoomIn, const QPoint& globalPos);
    int ResetZoom(QWidget* hWnd);

    bool Has(QWidget* hWnd) const;
    // The current state of a window, for the grid's own display; false when unknown.
    bool GetZoomInfo(QWidget* hWnd, WndZoomInfo& info) const;

    static void BuildLevels(WndZoomInfo& info, int w, int h);

private:
    mutable std::mutex m_mutex;
    IRenderComponent* m_pRender = nullptr;
    std::map<QWidget*, WndZoomInfo> m_map;
};

}  // namespace GXM
