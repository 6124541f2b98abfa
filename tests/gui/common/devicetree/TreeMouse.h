#pragma once

// Mouse gestures on a tree control as the window system delivers them.
#include <QApplication>
#include <QDrag>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include "gui/common/devicetree/QTreeCtrlEx.h"
#include "gui/common/devicetree/TreeDragPayload.h"

namespace devicetree_test {

// Presses on the item's row, moves far enough to start a drag and reads the
// drag's payload from inside the drag's own loop, then ends it with Escape.
inline QByteArray DragFromItem(GXM::QTreeCtrlEx& ctrl, GXM::TreeItem* pItem)
{
    const QPoint at = ctrl.visualRect(ctrl.IndexFromItem(pItem)).center();
    qDeleteAll(ctrl.findChildren<QDrag*>());
    QByteArray payload;
    bool bStarted = false;
    const auto read = [&] {
        QDrag* pDrag = ctrl.findChild<QDrag*>();
        if (!pDrag || !pDrag->mimeData())
            return false;
        bStarted = true;
        payload = pDrag->mimeData()->data(QLatin1String(GXM::TreeDragPayload::kMimeFormat));
        return true;
    };
    // A platform whose drag runs a loop of its own is read from inside it.
    QTimer timer;
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (!read())
            return;
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&ctrl, &esc);
    });
    timer.start();
    QTest::mousePress(ctrl.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    for (int i = 1; i <= 4 && !bStarted; ++i) {
        QMouseEvent move(QEvent::MouseMove, at + QPoint(i * 10, i * 10), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(ctrl.viewport(), &move);
    }
    timer.stop();
    if (!bStarted)
        read();
    QTest::mouseRelease(ctrl.viewport(), Qt::LeftButton, Qt::NoModifier, at + QPoint(40, 40));
    return payload;
}

// A double click as the window system delivers it: the second press comes
// before the double click.
inline void DoubleClick(GXM::QTreeCtrlEx& ctrl, GXM::TreeItem* pItem)
{
    const QPoint at = ctrl.visualRect(ctrl.IndexFromItem(pItem)).center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonPress,
                              QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ctrl.viewport(), &event);
    }
}

}  // namespace devicetree_test
