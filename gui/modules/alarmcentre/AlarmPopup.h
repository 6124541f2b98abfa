#pragma once

class QWidget;

namespace GXM {

// Shows a window that an alarm brings up, in front of the program's other
// windows; a modal dialog that is open (a question, the settings, the lock
// screen) stays in front of it and keeps the keyboard.
void PopUpAlarmWindow(QWidget* pWindow);
// A modal dialog other than the window itself or one of its own is open.
bool ModalDialogAbove(const QWidget* pWindow);

}  // namespace GXM
