#include "Module/MsgFiltStrategy.h"

#include "Src/RWSDKCBMessage.h"

namespace RWSdk {

void MsgFiltStrategy::SetRule(const std::type_info& type, Rule rule)
{
    for (ClassRule& known : m_rules) {
        if (*known.type == type) {
            known.rule = rule;
            return;
        }
    }
    m_rules.push_back(ClassRule{&type, rule});
}

const MsgFiltStrategy::Rule* MsgFiltStrategy::FindRule(const std::type_info& type) const
{
    // One class has one type record in this program; a record of another
    // copy still matches by name below.
    for (const ClassRule& known : m_rules)
        if (known.type == &type)
            return &known.rule;
    for (const ClassRule& known : m_rules)
        if (*known.type == type)
            return &known.rule;
    return nullptr;
}

bool MsgFiltStrategy::Accept(RWSDKCBMessage* payload)
{
    if (!payload || m_rules.empty())
        return true;
    const Rule* rule = FindRule(typeid(*payload));
    if (!rule)
        return true;
    if (rule->kind == RULE_QUEUE_LENGTH)
        return GetQueueSize() < rule->limit;
    return true;
}

}  // namespace RWSdk
