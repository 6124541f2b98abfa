#include "Module/MsgFiltStrategy.h"

#include <typeinfo>

#include "Src/RWSDKCBMessage.h"

namespace RWSdk {

bool MsgFiltStrategy::Accept(RWSDKCBMessage* payload)
{
    if (!payload || m_rules.empty())
        return true;
    auto it = m_rules.find(std::type_index(typeid(*payload)));
    if (it == m_rules.end())
        return true;
    if (it->second.kind == RULE_QUEUE_LENGTH)
        return GetQueueSize() < it->second.limit;
    return true;
}

}  // namespace RWSdk
