#pragma once

// An SDK entity brought up for a tree data manager's set-up, which starts
// the manager's thread.
#include "Src/RWSDKEntityImpl.h"

class StartedEntity {
public:
    StartedEntity() : m_nInit(m_entity.Init()) {}
    // Null when the entity did not come up.
    RWSdk::IRWSDKEntity* get() { return m_nInit == 0 ? &m_entity : nullptr; }

private:
    RWSdk::RWSDKEntityImpl m_entity{1};
    int m_nInit;
};
