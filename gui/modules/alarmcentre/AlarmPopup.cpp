#include "gui/modules/alarmcentre/AlarmPopup.h"

#include <QApplication>
#include <QWidget>

namespace GXM {

bool ModalDialogAbove(const QWidget* pWindow)
{
    const QWidget* pModal = QApplication::activeModalWidget();
    return pModal && pWindow && pModal != pWindow && !pWindow->isAncestorOf(pModal);
}

void PopUpAlarmWindow(QWidget* pWindow)
{
    if (!pWindow)
        return;
    QWidget* pModal = QApplication::activeModalWidget();
    if (!ModalDialogAbove(pWindow)) {
        pWindow->show();
        pWindow->raise();
        return;
    }
    // Shown behind the dialog, without taking the keyboard from it.
    const bool bWithout = pWindow->testAttribute(Qt::WA_ShowWithoutActivating);
    pWindow->setAttribute(Qt::WA_ShowWithoutActivating, true);
    pWindow->show();
    pWindow->setAttribute(Qt::WA_ShowWithoutActivating, bWithout);
    pModal->raise();
    pModal->activateWindow();
}

}  // namespace GXM
