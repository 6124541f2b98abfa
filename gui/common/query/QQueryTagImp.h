#pragma once

#include "gui/common/query/QQueryBaseImp.h"

namespace GXM {

// Record tag search of the condition's channels and span.
class QQueryTagImp : public QQueryBaseImp {
    Q_OBJECT
public:
    using QQueryBaseImp::QQueryBaseImp;
    // 0 when the core took it, the core's busy code while a tag search runs,
    // -1 for a bad condition or no core.
    int Query(const QueryCondition* pCondition) override;
};

}  // namespace GXM
