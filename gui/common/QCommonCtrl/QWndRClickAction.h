#pragma once

#include <QObject>

#include <cstdint>

namespace GXM {

namespace WndRClickActionResult {
// An action or a menu build without its menu or window.
constexpr int kNoMenu = -7001;
}  // namespace WndRClickActionResult

// The base of the objects that turn a right click on a window into a context menu and its action.
class QWndRClickAction : public QObject {
    Q_OBJECT
public:
    explicit QWndRClickAction(QObject* pParent = nullptr) : QObject(pParent) {}
    // A context object from the owner; the base ignores it.
    virtual void SetContext(uintptr_t) {}

protected slots:
    // The cell index and the click position of a grid's right-click signal.
    virtual int DoAction(int nIndex, int x, int y) = 0;
};

}  // namespace GXM
