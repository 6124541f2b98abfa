/*
 * Takes pictures from the engine and shows them in a child widget laid over the host's own.
 * PresentFrame stores a copy in a shared WidgetState and queues a repaint; paintEvent later draws
 * that copy on the GUI thread. The surface, the child and the queued steps each hold the state by
 * shared pointer, so it outlives whichever of them goes first. Creating and deleting the child are
 * queued to the GUI thread too.
 */
#include "hbplaysdk/HBWidgetSurface.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QMetaObject>
#include <QPainter>
#include <QPointer>
#include <QWidget>
#include <mutex>

namespace hbsdk {

namespace {

// Covers its parent and paints the latest picture scaled to it.
class CHBVideoWidget : public QWidget {
public:
    CHBVideoWidget(QWidget* parent, std::shared_ptr<WidgetState> state);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::shared_ptr<WidgetState> m_pState;
};

}  // namespace

struct WidgetState {
    // Guards picture and bUpdatePosted, which the presenting thread and the GUI thread share.
    std::mutex mutex;
    QImage picture;
    bool bUpdatePosted = false;
    // Touched on the GUI thread only.
    QPointer<QWidget> child;
    // Set when the surface is gone, so that a creation step that runs afterwards makes no child.
    bool bGone = false;
};

namespace {

CHBVideoWidget::CHBVideoWidget(QWidget* parent, std::shared_ptr<WidgetState> state)
    : QWidget(parent), m_pState(std::move(state))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Qt does not clear the background for an opaque widget, so paintEvent must fill the whole
    // rectangle, with black while there is no picture.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(parent->rect());
    parent->installEventFilter(this);
}

bool CHBVideoWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
    }
    // The parent still gets its event; returning true would swallow it.
    return false;
}

void CHBVideoWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    std::lock_guard<std::mutex> lock(m_pState->mutex);
    if (m_pState->picture.isNull()) {
        painter.fillRect(rect(), Qt::black);
    } else {
        painter.drawImage(rect(), m_pState->picture);
    }
}

// Runs f on the GUI thread, if there is one.
template <typename F>
void OnGuiThread(F f)
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
        // Queued even when the caller is already on the GUI thread, so f runs only after control
        // returns to the event loop.
        QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(f), Qt::QueuedConnection);
    }
}

}  // namespace

CHBWidgetSurface::CHBWidgetSurface(uintptr_t wnd) : m_wnd(wnd), m_pState(std::make_shared<WidgetState>())
{
    m_bRegistered = ZepRegisterSurface(wnd, this) == 0;
    if (!m_bRegistered) {
        return;
    }
    std::shared_ptr<WidgetState> state = m_pState;
    OnGuiThread([state, wnd] {
        if (state->bGone) {
            return;
        }
        // Only a live widget of this application: the handle is never taken on trust.
        for (QWidget* w : QApplication::allWidgets()) {
            // The handle is only compared, not dereferenced; with no match there is no child.
            if (reinterpret_cast<uintptr_t>(w) == wnd) {
                auto* child = new CHBVideoWidget(w, state);
                child->show();
                state->child = child;
                return;
            }
        }
    });
}

CHBWidgetSurface::~CHBWidgetSurface()
{
    if (m_bRegistered) {
        ZepUnregisterSurface(m_wnd);
    }
    std::shared_ptr<WidgetState> state = m_pState;
    OnGuiThread([state] {
        state->bGone = true;
        // The QPointer is null if the parent has already deleted the child, and deleting null does
        // nothing.
        delete state->child.data();
    });
}

void CHBWidgetSurface::GetTargetSize(int* width, int* height)
{
    // The picture's own size; the child scales it when it paints.
    *width = 0;
    *height = 0;
}

void CHBWidgetSurface::PresentFrame(const uint8_t* pixels, int width, int height, int stride)
{
    std::shared_ptr<WidgetState> state = m_pState;
    {
        std::lock_guard<std::mutex> lock(state->mutex);
        // QImage only wraps the caller's pixels; copy() makes the deep copy that can be painted
        // after this call returns.
        state->picture = QImage(pixels, width, height, stride, QImage::Format_RGB32).copy();
        // One queued repaint serves several pictures: three that arrive before it runs cause one
        // update, which shows the third.
        if (state->bUpdatePosted) {
            return;
        }
        state->bUpdatePosted = true;
    }
    OnGuiThread([state] {
        {
            std::lock_guard<std::mutex> lock(state->mutex);
            // Cleared before update(), so a picture that arrives from here on queues a repaint of
            // its own.
            state->bUpdatePosted = false;
        }
        if (state->child) {
            state->child->update();
        }
    });
}

}  // namespace hbsdk
