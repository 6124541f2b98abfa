#pragma once

#include <QObject>

class QAbstractItemView;
class QWidget;

namespace GXM {

// Forms whose widgets are placed by hand at the sizes of the design: a text
// wider than its widget in the operator's language widens the widget (the
// placed width stays the least), the widgets right of it on its row move
// along, and the form grows to hold them; widgets held to the form's right
// edge (a title bar's close button, a row of buttons) keep their distance to
// it. Forms laid out by a layout are left to it; their hand-placed parts are
// fitted. Nothing is made narrower.
void GiveTextsRoom(QWidget* pForm);

// The width a text widget (label, push button, tool button, check or radio
// box) needs to show its whole text in its font with the style's margins; 0
// for a widget without text, or one that shortens its text itself.
int TextWidthNeeded(const QWidget* pWidget);

// A list's columns widen to the texts its rows bring (never narrower than set),
// as rows come and change: a name longer than its column scrolls into view
// instead of being cut. Called once the list has its model.
void KeepColumnsToTheirTexts(QAbstractItemView* pView);
// The same once, for a list whose columns its page has just laid out again.
void FitColumnsToTheirTexts(QAbstractItemView* pView);

// Gives every window of the program its texts' room as it is shown (installed on the application).
class QTextRoomWatcher : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
};

}  // namespace GXM
