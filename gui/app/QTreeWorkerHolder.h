#pragma once

#include <QObject>

#include "gui/common/devicetree/CTreeMsgTransfer.h"

namespace RWSdk {
class IRWSDKEntity;
}

namespace GXM {

// A page's own organisation-tree worker: a child of the page, it goes after
// the page's trees have let go of it.
class QTreeWorkerHolder : public QObject {
public:
    explicit QTreeWorkerHolder(QObject* pOwner) : QObject(pOwner) {}
    ~QTreeWorkerHolder() override
    {
        if (m_bStarted)
            m_worker.UnInit();
    }
    // The worker fed by the entity, or null when it cannot start. Departments
    // without devices are sent too when asked.
    CTreeMsgTransfer* Start(RWSdk::IRWSDKEntity* pEntity, bool bDepsWithoutDevices = false)
    {
        m_bStarted = m_worker.SetRWSDKEntity(pEntity) == 0;
        if (m_bStarted && bDepsWithoutDevices)
            m_worker.SetShowDepWithoutDev(true);
        return m_bStarted ? &m_worker : nullptr;
    }

private:
    CTreeMsgTransfer m_worker;
    bool m_bStarted = false;
};

}  // namespace GXM
