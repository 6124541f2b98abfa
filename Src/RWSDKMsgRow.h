#pragma once

#include <cstddef>
#include <new>

#include "Src/RWSDKCBMessage.h"

namespace RWSdk {

// One row of the message type registry: a type id and the creator of its
// payload class. The registry's tables are lists of rows (RWSDKMsgFactory.cpp
// and RWSDKMsgFamilies.cpp); a class that serves several ids has a row each.
struct RWSDKMsgRow {
    int typeId;
    RWSDKCBMessage* (*create)(int typeId);
};

template <class T>
RWSDKCBMessage* CreatePayloadOf(int)
{
    return new (std::nothrow) T();
}

// For a class whose constructor takes the type id of its row.
template <class T>
RWSDKCBMessage* CreatePayloadWithId(int typeId)
{
    return new (std::nothrow) T(typeId);
}

// The rows of the facade families and the modules' own messages.
extern const RWSDKMsgRow kFamilyRows[];
extern const size_t kFamilyRowCount;

}  // namespace RWSdk
