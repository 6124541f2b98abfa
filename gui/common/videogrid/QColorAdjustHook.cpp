/*
 * Finds or makes a grid's colour panel, binds it to the render given and shows it as a dialog
 * window attached to the grid.
 */
#include "gui/common/videogrid/QColorAdjustHook.h"

#include "gui/common/videogrid/QBasePlayWnd.h"
#include "gui/common/videogrid/QVideoColorAdjustCtrl.h"

namespace GXM {

QVideoColorAdjustCtrl* GridColorAdjust(QBasePlayWnd* pGrid, IRenderComponent* pRender)
{
    if (pGrid == nullptr)
        return nullptr;
    // Direct children only, so a panel nested deeper is not taken for the grid's own.
    auto* pPanel = pGrid->findChild<QVideoColorAdjustCtrl*>(QString(), Qt::FindDirectChildrenOnly);
    if (pPanel == nullptr) {
        pPanel = new QVideoColorAdjustCtrl(pGrid);
        pPanel->hide();
    }
    if (pRender != nullptr)
        pPanel->SetRender(pRender);
    return pPanel;
}

int ShowGridColorAdjust(QBasePlayWnd* pGrid, IRenderComponent* pRender, int nKind)
{
    QVideoColorAdjustCtrl* pPanel = GridColorAdjust(pGrid, pRender);
    if (pPanel == nullptr)
        return -1;
    // Changing the window flags hides a widget, so show has to follow.
    pPanel->setWindowFlags(pPanel->windowFlags() | Qt::Dialog);
    pPanel->AttachToWnd(pGrid, nKind);
    pPanel->show();
    pPanel->activateWindow();
    return 0;
}

}  // namespace GXM
