#include "gui/modules/alarmcentre/AlarmPopup.h"

#include <QApplication>
#include <QDialog>
#include <QWidget>

namespace GXM {

namespace {
// Marks the windows alarms bring up: one of them is no dialog the operator fills in.
const char* const kAlarmPopup = "kvaAlarmPopup";

bool IsOwnOrSame(const QWidget* pWindow, const QWidget* pOther)
{
    return pOther == pWindow || pWindow->isAncestorOf(pOther);
}
}  // namespace

bool ModalDialogAbove(const QWidget* pWindow)
{
    const QWidget* pModal = QApplication::activeModalWidget();
    return pModal && pWindow && !IsOwnOrSame(pWindow, pModal);
}

QWidget* DialogInUse(const QWidget* pWindow)
{
    if (!pWindow)
        return nullptr;
    if (ModalDialogAbove(pWindow))
        return QApplication::activeModalWidget();
    // The parts raise the alarm's window over everything; over a dialog being
    // filled in it would take the operator's next click, so that one stays on top.
    QWidget* pActive = QApplication::activeWindow();
    if (!qobject_cast<QDialog*>(pActive) || !pActive->isVisible() || IsOwnOrSame(pWindow, pActive) ||
        pActive->property(kAlarmPopup).toBool())
        return nullptr;
    return pActive;
}

void PopUpAlarmWindow(QWidget* pWindow)
{
    if (!pWindow)
        return;
    pWindow->setProperty(kAlarmPopup, true);
    QWidget* pInUse = DialogInUse(pWindow);
    if (!pInUse) {
        pWindow->show();
        pWindow->raise();
        return;
    }
    // Shown behind the dialog, without taking the keyboard from it.
    const bool bWithout = pWindow->testAttribute(Qt::WA_ShowWithoutActivating);
    pWindow->setAttribute(Qt::WA_ShowWithoutActivating, true);
    pWindow->show();
    pWindow->setAttribute(Qt::WA_ShowWithoutActivating, bWithout);
    pInUse->raise();
    pInUse->activateWindow();
}

}  // namespace GXM
