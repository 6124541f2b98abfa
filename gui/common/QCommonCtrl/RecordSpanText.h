#pragma once

#include <QString>

#include <cstdint>

namespace GXM {

// A locked span of recording: who locked it, from where, why, and what it belongs to.
struct RecordSpanText {
    uint32_t nStart = 0;
    uint32_t nEnd = 0;
    QString strOperator;
    QString strOperatorIp;
    QString strReason;
    QString strKey;  // compared without regard to case
};

}  // namespace GXM
