#include "gui/modules/liveview/QCellVideoSurface.h"

#include <QEvent>
#include <QPainter>

namespace GXM {

QCellVideoSurface::QCellVideoSurface(QWidget* pSurface)
    : QObject(pSurface), m_pSurface(pSurface), m_hWnd(reinterpret_cast<PlayWnd>(pSurface))
{
    if (pSurface == nullptr)
        return;
    m_nWidth = pSurface->width();
    m_nHeight = pSurface->height();
    pSurface->installEventFilter(this);
    m_bRegistered = ZepRegisterSurface(m_hWnd, this) == 0;
}

QCellVideoSurface::~QCellVideoSurface()
{
    if (m_bRegistered)
        ZepUnregisterSurface(m_hWnd);
}

void QCellVideoSurface::Clear()
{
    {
        QMutexLocker lock(&m_mutex);
        m_bAccepting = false;
        m_image = QImage();
    }
    if (m_pSurface)
        m_pSurface->update();
}

void QCellVideoSurface::Accept()
{
    QMutexLocker lock(&m_mutex);
    m_bAccepting = true;
}

bool QCellVideoSurface::HasFrame() const
{
    QMutexLocker lock(&m_mutex);
    return !m_image.isNull();
}

QImage QCellVideoSurface::LastFrame() const
{
    QMutexLocker lock(&m_mutex);
    return m_image.copy();
}

void QCellVideoSurface::GetTargetSize(int* width, int* height)
{
    *width = m_nWidth.load();
    *height = m_nHeight.load();
}

void QCellVideoSurface::PresentFrame(const uint8_t* pixels, int width, int height, int stride)
{
    if (pixels == nullptr || width <= 0 || height <= 0 || !m_bAccepting)
        return;
    QImage copy = QImage(pixels, width, height, stride, QImage::Format_RGB32).copy();
    {
        // Checked again under the lock: a Clear between the two checks wins.
        QMutexLocker lock(&m_mutex);
        if (!m_bAccepting)
            return;
        m_image = std::move(copy);
    }
    ++m_nFrames;
    // One repaint queued at a time: a busy GUI thread skips pictures, not events.
    if (!m_bUpdatePending.exchange(true)) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_bUpdatePending = false;
                if (m_pSurface)
                    m_pSurface->update();
            },
            Qt::QueuedConnection);
    }
}

bool QCellVideoSurface::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched != m_pSurface)
        return false;
    if (pEvent->type() == QEvent::Resize) {
        m_nWidth = m_pSurface->width();
        m_nHeight = m_pSurface->height();
        return false;
    }
    if (pEvent->type() != QEvent::Paint)
        return false;
    // Pictures cover the cell's own painting as a player drawing into the
    // window would; the grid drops the last picture when a text must show.
    QImage image;
    {
        QMutexLocker lock(&m_mutex);
        image = m_image;
    }
    if (image.isNull())
        return false;
    QPainter painter(m_pSurface);
    painter.drawImage(m_pSurface->rect(), image);
    return true;
}

}  // namespace GXM
