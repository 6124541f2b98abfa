#pragma once

#include <QSize>
#include <QString>

class QAbstractButton;

namespace GXM {

// A button's line icon from monochrome SVGs, tinted by the button's state with the
// palette's tints: normal, disabled, the hover tint while the pointer is on it, and
// the accent while it is checked where checked means on.
class QTintedIcon {
public:
    enum CheckedLook {
        CheckedAccent,  // checked is "on": the checked picture in the accent
        CheckedPlain,   // checked is the button's ordinary state: tinted as unchecked
    };
    // strOff is the unchecked button's picture, strOn the checked one's (empty: the same).
    // From then on the button swaps its icon itself as the pointer comes and goes and
    // as it is toggled; a second call replaces the first.
    static void Apply(QAbstractButton* pButton, const QString& strOff, const QSize& size,
                      const QString& strOn = QString(), CheckedLook look = CheckedAccent);
};

}  // namespace GXM
