#pragma once

class QWidget;

namespace GXM {

// Shows a window that an alarm brings up, in front of the program's other
// windows. A dialog the operator is using stays in front of it and keeps the
// keyboard: a modal one (a question, the settings, the lock screen), and the
// active one of the non-modal dialogs (handling an alarm, an alarm's detail),
// whose clicks would otherwise land on the window that came up over them.
void PopUpAlarmWindow(QWidget* pWindow);
// A modal dialog other than the window itself or one of its own is open.
bool ModalDialogAbove(const QWidget* pWindow);
// The dialog the operator is using that the window must not cover, or null.
QWidget* DialogInUse(const QWidget* pWindow);

}  // namespace GXM
