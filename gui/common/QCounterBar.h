#pragma once

#include <QRect>

class QWidget;

namespace GXM {

// The counter bars above the alarm-host and door boards: each counter is a
// button, the one in force carries the "current" property the sheets draw,
// and a background panel spans the row of buttons.
void SetCounterCurrent(QWidget* pButton, bool bCurrent);
// The background's geometry from the first and last buttons' geometries.
QRect CounterBackground(const QRect& first, const QRect& last);

}  // namespace GXM
