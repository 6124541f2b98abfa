// The task editor's wall picture: zoom, pan, the overview eye and the frame's events.
#include "gui/modules/tvwall/QSetMatrixTaskDlg.h"

#include "client/components/ITVMatrixTaskComponent.h"
#include "gui/common/tvwall/QGraphicConfigWnd.h"
#include "gui/modules/tvwall/QTVStepDialogs.h"
#include "gui/modules/tvwall/QTVStepTable.h"
#include "gui/modules/tvwall/QTVWallScreenSwitchDlg.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QWheelEvent>

namespace GXM {

namespace {
constexpr int kZoomStep = 20;  // pixels a wheel step adds to the wall's width and height
}  // namespace

void QSetMatrixTaskDlg::LayoutGraphic()
{
    const QSize area = m_pWndBk->size();
    const int w = area.width() + m_nGrow;
    const int h = area.height() + m_nGrow;
    // The model keeps covering the area.
    QPoint p = m_pan;
    p.setX(qBound(area.width() - w, p.x(), 0));
    p.setY(qBound(area.height() - h, p.y(), 0));
    m_pan = p;
    m_pWndGraphicConfig->setGeometry(QRect(p, QSize(w, h)));
    m_pLabelZoom->setText(tr("Zoom %1%").arg(ZoomPercent()));
    UpdateEye();
}

int QSetMatrixTaskDlg::ZoomPercent() const
{
    const int nArea = m_pWndBk->width();
    return nArea > 0 ? (nArea + m_nGrow) * 100 / nArea : 100;
}

void QSetMatrixTaskDlg::UpdateEye()
{
    if (m_pEye == nullptr || !m_pEye->isVisible())
        return;
    // In the wall area's bottom-right corner.
    const QRect area(m_pWndBk->mapTo(this, QPoint(0, 0)), m_pWndBk->size());
    m_pEye->move(area.right() - m_pEye->width() + 1, area.bottom() - m_pEye->height() + 1);
    m_pEye->raise();
    PlaceEyeButton();
    TVWallScreenMap screens;
    if (m_pTask != nullptr)
        m_pTask->GetScreenMap(&screens);
    m_pEye->SetEyeWallData(screens, Draft().LayoutsToSave());
    const QRect picture = m_pWndGraphicConfig->geometry();
    m_pEye->SetEyeRect(picture.left(), picture.top(), picture.right(), picture.bottom(), 0, 0,
                       m_pWndBk->width() - 1, m_pWndBk->height() - 1);
}

void QSetMatrixTaskDlg::PlaceEyeButton()
{
    QPushButton* pEye = Button("m_btnEye");
    if (pEye == nullptr)
        return;
    const QRect area(m_pWndBk->mapTo(this, QPoint(0, 0)), m_pWndBk->size());
    pEye->move(area.right() - kEyeButtonSize + 1, area.bottom() - kEyeButtonSize + 1);
    pEye->raise();
}

void QSetMatrixTaskDlg::OnBnClickShow()
{
    m_pStepBar->hide();
    m_pStepArea->show();
    UpdateEye();
}

void QSetMatrixTaskDlg::OnBnClickHide()
{
    RemoveCellEditor();
    for (QWidget* pPanel : {static_cast<QWidget*>(m_pMultiStay), static_cast<QWidget*>(m_pMultiStream),
                            static_cast<QWidget*>(m_pMultiDelete), static_cast<QWidget*>(m_pMultiOsd)})
        pPanel->hide();
    m_pStepArea->hide();
    m_pStepBar->show();
    UpdateEye();
}

void QSetMatrixTaskDlg::OnOpenWndChange()
{
    QPushButton* pEye = Button("m_btnEye");
    if (pEye != nullptr && pEye->isChecked())
        UpdateEye();
}

void QSetMatrixTaskDlg::OnBtnEyeClick()
{
    m_pEye->setVisible(Button("m_btnEye")->isChecked());
    UpdateEye();
}

void QSetMatrixTaskDlg::OnEyePosChange(QRect button, QRect eye)
{
    if (button.width() <= 0 || button.height() <= 0)
        return;
    // The picture follows the mark: the mark's corner in the eye is the area's corner in the picture.
    const QSize picture = m_pWndGraphicConfig->size();
    m_pan = QPoint(-eye.left() * picture.width() / button.width(),
                   -eye.top() * picture.height() / button.height());
    LayoutGraphic();
}

void QSetMatrixTaskDlg::OnEyeControlWheelEvent(int nDelta, QPoint pos, QRect button)
{
    if (button.width() <= 0 || button.height() <= 0)
        return;
    // From the overview to the wall picture, by whole factors.
    const QSize model = m_pWndGraphicConfig->size();
    ZoomAt(nDelta,
           QPoint(model.width() / button.width() * pos.x(), model.height() / button.height() * pos.y()));
}

void QSetMatrixTaskDlg::ZoomAt(int nDelta, QPoint at)
{
    const QSize area = m_pWndBk->size();
    if (nDelta == 0) {
        // Back to the top-left corner at the present size.
        m_pan = QPoint();
        LayoutGraphic();
        return;
    }
    if (nDelta < 0 && m_nGrow <= 0)
        return;
    // Growth has no bound of its own; only a widget's largest size stops it.
    if (nDelta > 0 && qMax(area.width(), area.height()) + m_nGrow + kZoomStep > QWIDGETSIZE_MAX)
        return;
    m_nGrow += nDelta > 0 ? kZoomStep : -kZoomStep;
    const int w = area.width() + m_nGrow;
    const int h = area.height() + m_nGrow;
    // The point under the pointer stays where it is, as near as whole pixels go.
    const QPoint shift(at.x() * kZoomStep / qMax(1, w), at.y() * kZoomStep / qMax(1, h));
    m_pan += nDelta > 0 ? -shift : shift;
    LayoutGraphic();
}

void QSetMatrixTaskDlg::ZoomIn()
{
    ZoomAt(1, QPoint(m_pWndBk->width() / 2, m_pWndBk->height() / 2) - m_pan);
}

void QSetMatrixTaskDlg::ZoomOut()
{
    // Zooming out stops at, and fits to, the area.
    ZoomAt(-1, QPoint(m_pWndBk->width() / 2, m_pWndBk->height() / 2) - m_pan);
}

void QSetMatrixTaskDlg::PanBy(int dx, int dy)
{
    m_pan += QPoint(dx, dy);
    LayoutGraphic();
}

void QSetMatrixTaskDlg::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    LayoutGraphic();
    PlaceMultiPanels();
    PlaceListArea();
    PlaceEyeButton();
    if (m_pOneKey != nullptr && m_pOneKey->isVisible())
        m_pOneKey->move(OneKeyDialogPos());
}

void QSetMatrixTaskDlg::hideEvent(QHideEvent* pEvent)
{
    QWidget::hideEvent(pEvent);
    // The switch dialog is a window of its own: it must not stay over another page.
    for (QWidget* pPanel : {static_cast<QWidget*>(m_pMultiStay), static_cast<QWidget*>(m_pMultiStream),
                            static_cast<QWidget*>(m_pMultiDelete), static_cast<QWidget*>(m_pSwitchDlg)})
        pPanel->hide();
}

void QSetMatrixTaskDlg::showEvent(QShowEvent* pEvent)
{
    QWidget::showEvent(pEvent);
    PlaceListArea();
    PlaceEyeButton();
}

bool QSetMatrixTaskDlg::eventFilter(QObject* pObject, QEvent* pEvent)
{
    if (pObject == m_pWndBk && (pEvent->type() == QEvent::Resize || pEvent->type() == QEvent::Move)) {
        LayoutGraphic();
        PlaceListArea();
        PlaceEyeButton();
        UpdateEye();
    }
    if (pObject == m_pWndGraphicConfig && pEvent->type() == QEvent::Wheel) {
        auto* pWheel = static_cast<QWheelEvent*>(pEvent);
        // Around the pointer, which the event gives in the model's own coordinates.
        ZoomAt(pWheel->angleDelta().y(), pWheel->position().toPoint());
        return true;
    }
    if (pObject == m_pWndGraphicConfig && pEvent->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(pEvent)->button() == Qt::MiddleButton) {
        m_panFrom = static_cast<QMouseEvent*>(pEvent)->globalPos();
        return true;
    }
    if (pObject == m_pWndGraphicConfig && pEvent->type() == QEvent::MouseMove &&
        (static_cast<QMouseEvent*>(pEvent)->buttons() & Qt::MiddleButton)) {
        const QPoint now = static_cast<QMouseEvent*>(pEvent)->globalPos();
        PanBy(now.x() - m_panFrom.x(), now.y() - m_panFrom.y());
        m_panFrom = now;
        return true;
    }
    return QWidget::eventFilter(pObject, pEvent);
}

}  // namespace GXM
