#pragma once

#include "Src/RWSDKCBMessage.h"

namespace GXM {

// The header fields of an SDK message: type id, kind, sequence, result.
inline void CopyHeader(RWSdk::RWSDKCBMessage& to, const RWSdk::RWSDKCBMessage& from)
{
    to.m_nTypeId = from.m_nTypeId;
    to.m_nKind = from.m_nKind;
    to.m_nSequence = from.m_nSequence;
    to.m_nResult = from.m_nResult;
}

}  // namespace GXM
