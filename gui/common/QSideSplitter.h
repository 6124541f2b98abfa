#pragma once

#include <QSplitter>

class QBoxLayout;
class QWidget;

namespace GXM {

// A page's side panel (its device tree) beside its main area, the line between
// them dragged to widen the panel: it starts at its least width (the designed
// one, or more when its texts need it) and takes none of the page's growth.
QSplitter* MakeSideSplitter(QWidget* pParent, QWidget* pMain, QWidget* pSide, Qt::Edge side, int nLeast);
// The same for a row already laid out: the main area and the side panel (and the gap between them)
// leave the row for the splitter, which takes the main area's place and its stretch.
QSplitter* SplitRow(QBoxLayout* pRow, QWidget* pMain, QWidget* pSide, int nLeast);

}  // namespace GXM
