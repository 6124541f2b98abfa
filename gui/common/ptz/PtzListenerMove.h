#pragma once

#include "client/components/IPtzComponent.h"

namespace GXM {

// Each panel keeps its listener on the PTZ component it was last given.

// Moves the listener from the component it is on (pOn) to pPtz; false when it is there already.
inline bool MovePtzListener(IPtzComponent*& pOn, IPtzComponent* pPtz, IPtzListener* pListener, int& nId)
{
    if (pOn == pPtz)
        return false;
    if (pOn != nullptr)
        pOn->RemoveListener(nId);
    pOn = pPtz;
    pOn->AddListener(pListener, nId);
    return true;
}

// Takes the listener off the component it is on.
inline void DropPtzListener(IPtzComponent*& pOn, int nId)
{
    if (pOn != nullptr)
        pOn->RemoveListener(nId);
    pOn = nullptr;
}

}  // namespace GXM
