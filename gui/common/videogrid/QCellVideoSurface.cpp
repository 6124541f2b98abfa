#include "gui/common/videogrid/QCellVideoSurface.h"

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
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bAccepting = false;
        m_image = QImage();
    }
    if (m_pSurface)
        m_pSurface->update();
}

void QCellVideoSurface::Accept()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bAccepting = true;
}

bool QCellVideoSurface::HasFrame() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return !m_image.isNull();
}

QImage QCellVideoSurface::LastFrame() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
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
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_bAccepting)
            return;
        m_image = std::move(copy);
    }
    Shown();
}

uint8_t* QCellVideoSurface::LendBuffer(int width, int height, int* stride)
{
    if (width <= 0 || height <= 0 || stride == nullptr)
        return nullptr;
    m_lendMutex.lock();
    // Nothing but this class holds the pictures and paints take no copy, so
    // the back one is held by nobody else; a new one only for a new size.
    if (m_back.width() != width || m_back.height() != height || !m_back.isDetached())
        m_back = QImage(width, height, QImage::Format_RGB32);
    if (m_back.isNull()) {
        m_lendMutex.unlock();
        return nullptr;
    }
    *stride = int(m_back.bytesPerLine());
    return m_back.bits();
}

void QCellVideoSurface::ReturnBuffer(bool drawn)
{
    bool shown = false;
    if (drawn) {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_bAccepting) {
            m_image.swap(m_back);
            shown = true;
        }
    }
    m_lendMutex.unlock();
    if (shown)
        Shown();
}

void QCellVideoSurface::Shown()
{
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
    // Painted under the lock, so that no paint holds a picture once it has
    // changed places with the back one, which a player then draws into.
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_image.isNull())
        return false;
    QPainter painter(m_pSurface);
    painter.drawImage(m_pSurface->rect(), m_image);
    return true;
}

}  // namespace GXM
