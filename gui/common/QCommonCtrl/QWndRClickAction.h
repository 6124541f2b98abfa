#pragma once

#include <QObject>

#include <cstdint>

namespace GXM {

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
