#pragma once

// A drop as a drag begun in this program delivers it: the drag's enter, a
// move and the drop reach the target from inside a real drag that the source widget
// began, so that the events' source() is that widget. A drop event made
// outside a drag has no source, as one from another program.
#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTimer>
#include <QWidget>

namespace guitest {

// The formats of mime, copied for the drag (which owns its data). True when
// the events came from inside the drag; false when the platform ran none,
// and then nothing was sent.
inline bool DropInApp(QWidget* pSource, QWidget* pTarget, const QPoint& at, const QMimeData& mime,
                      Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction)
{
    auto* pData = new QMimeData;
    for (const QString& strFormat : mime.formats())
        pData->setData(strFormat, mime.data(strFormat));
    auto* pDrag = new QDrag(pSource);
    pDrag->setMimeData(pData);
    bool bSent = false;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, pTarget, [&] {
        QDragEnterEvent enter(at, actions, pDrag->mimeData(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(pTarget, &enter);
        QDragMoveEvent move(at, actions, pDrag->mimeData(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(pTarget, &move);
        QDropEvent drop(at, actions, pDrag->mimeData(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(pTarget, &drop);
        bSent = true;
        // The drag's loop ends as the operator's Escape ends it.
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(pTarget, &esc);
    });
    timer.start(0);
    pDrag->exec(actions);
    // A platform without a drag loop returns at once: then no drop is sent.
    timer.stop();
    pDrag->deleteLater();
    return bSent;
}

}  // namespace guitest
