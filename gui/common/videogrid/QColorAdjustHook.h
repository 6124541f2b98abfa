#pragma once

namespace GXM {

class IRenderComponent;
class QBasePlayWnd;
class QVideoColorAdjustCtrl;

// The colour panel of a grid: one per grid, made hidden as its child on first
// use.
QVideoColorAdjustCtrl* GridColorAdjust(QBasePlayWnd* pGrid, IRenderComponent* pRender);
// Shows the panel for the grid's focused cell, as the menu's "VideoAdjust" does: kind 0 for the
// live grid, 1 for a playback grid; -1 without a grid.
int ShowGridColorAdjust(QBasePlayWnd* pGrid, IRenderComponent* pRender, int nKind);

}  // namespace GXM
