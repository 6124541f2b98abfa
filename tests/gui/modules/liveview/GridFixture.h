#pragma once

// Set-up and take-down of a live grid the suites drive directly.
#include <gtest/gtest.h>

#include "client/media/IRealStreamComponent.h"
#include "client/media/Render.h"
#include "gui/common/videogrid/QCellVideoSurface.h"
#include "gui/modules/liveview/QRealMonitorWnd.h"

#include <QString>

#include <memory>

namespace grid_test {

// A grid of nCells cells (nSplit of them shown; 0: its own layout) that
// records under strDir and plays through the live-stream and render components.
inline void MakeGrid(std::unique_ptr<GXM::QRealMonitorWnd>& pWnd, const QString& strDir, int nCells,
                     int nSplit, GXM::IRealStreamComponent* pStream, GXM::Render& render,
                     GXM::IDeviceInfoComponent* pInfo)
{
    pWnd = std::make_unique<GXM::QRealMonitorWnd>();
    pWnd->SetRecordPath(strDir + "/Record/");
    ASSERT_EQ(pWnd->InitWndCount(nCells), 0);
    if (nSplit != 0) {
        ASSERT_EQ(pWnd->SetSplitNum(nSplit), 0);
    }
    ASSERT_EQ(pWnd->SetRealStreamComponent(pStream, &render), 0);
    ASSERT_EQ(pWnd->SetDeviceInfoComponent(pInfo), 0);
}

inline void CloseGrid(std::unique_ptr<GXM::QRealMonitorWnd>& pWnd)
{
    if (pWnd) {
        pWnd->UnInit();
        pWnd.reset();
    }
}

// A copy of cell n's record.
inline GXM::Grid::WndInfo Cell(GXM::QRealMonitorWnd& wnd, int n)
{
    GXM::Grid::WndInfo info;
    wnd.CopyCell(n, info);
    return info;
}

// Cell n has its first picture and draws; with bUntitled, no text shows over it either.
inline bool Playing(GXM::QRealMonitorWnd& wnd, int n, bool bUntitled)
{
    GXM::QCellVideoSurface* pSurface = wnd.CellSurface(n);
    return Cell(wnd, n).nVideoState == GXM::Grid::OpenVideo_Result_Complete && pSurface != nullptr &&
           pSurface->HasFrame() && (!bUntitled || wnd.CellTitle(n).isEmpty());
}

}  // namespace grid_test
