#pragma once

class QWidget;

namespace GXM {

// Applies "skin/theme/QTVMatrixTaskCtrl/<object name>.qss" of the program's
// folder when it can be read. Each file is read once: a wall opens the same
// few kinds of widget a thousand times.
void ApplyTVWallSheet(QWidget* pWidget);

}  // namespace GXM
