#pragma once

#include <QCoreApplication>
#include <QMetaObject>

#include <memory>

#include "AppTestSupport.h"

namespace apptest {

// Waits until the events posted to the GUI thread before the call have been
// handled: a marker posted now runs after them. Each further round covers what
// those handlers posted in turn. A case that shows something does not happen
// checks after this instead of after a quiet time.
inline bool HandledPosted(int nRounds = 2, int nTimeoutMs = 30000)
{
    for (int i = 0; i < nRounds; ++i) {
        auto pDone = std::make_shared<bool>(false);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [pDone] { *pDone = true; }, Qt::QueuedConnection);
        if (!WaitFor([pDone] { return *pDone; }, nTimeoutMs))
            return false;
    }
    return true;
}

}  // namespace apptest
