#pragma once

#include <QMetaType>
#include <QPoint>

#include <cstdlib>

namespace GXM {

// What happened in a grid cell, reported from the cell to its grid.
enum SmartWnd_ActiveType {
    SmartWnd_Active = 0,
    SmartWnd_Click = 1,
    SmartWnd_DBClick = 2,
    SmartWnd_RClick = 4,
    SmartWnd_Enter = 8,
    SmartWnd_Leave = 16,
    SmartWnd_TreeDrop = 32,
    SmartWnd_ChangeOrder = 64,
    SmartWnd_Wheel = 128,
    SmartWnd_RangeSelect = 256,
    SmartWnd_MouseMove = 1024,
    SmartWnd_LBtnDown = 2048,
    SmartWnd_SimPtzPress = 4096,
    SmartWnd_SimPtzRelease = 5000,
    SmartWnd_SimPtzWheel = 8192,
};

// Mime formats of drags between cells and from the device tree.
inline const char* SmartWndDragFormat()
{
    return "QSmartWnd-Dragdrop";
}
inline const char* TreeWndDragFormat()
{
    return "QTreeWnd-Dragdrop";
}

// Whether the mouse moved far enough from its press to drag a cell: more than 30 px on an axis,
// the offset counted one pixel past the move.
inline bool SmartWndDragStarts(const QPoint& press, const QPoint& pos)
{
    return std::abs(pos.x() - press.x() + 1) > 30 || std::abs(pos.y() - press.y() + 1) > 30;
}

}  // namespace GXM

Q_DECLARE_METATYPE(GXM::SmartWnd_ActiveType)
