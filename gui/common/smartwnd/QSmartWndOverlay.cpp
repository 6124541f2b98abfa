#include "gui/common/smartwnd/QSmartWndOverlay.h"

#include "gui/common/smartwnd/QSmartWnd.h"

#include <QPainter>

namespace GXM {

QSmartWndOverlay::QSmartWndOverlay(QSmartWnd* pGrid) : QWidget(pGrid), m_pGrid(pGrid)
{
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    setAttribute(Qt::WA_NoSystemBackground, true);
    setAttribute(Qt::WA_TranslucentBackground, true);
}

void QSmartWndOverlay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_pGrid->PaintFrames(painter);
}

}  // namespace GXM
