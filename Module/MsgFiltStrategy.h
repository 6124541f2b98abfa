#pragma once

#include <map>
#include <typeindex>

namespace RWSdk {

class RWSDKCBMessage;

// Admission filter of a module's queue: per payload class, a rule that may
// refuse a post while the queue is long. Rules are fixed after construction.
class MsgFiltStrategy {
public:
    enum { RULE_QUEUE_LENGTH = 0 };

    MsgFiltStrategy() = default;
    virtual ~MsgFiltStrategy() = default;

    // True admits the payload.
    virtual bool Accept(RWSDKCBMessage* payload);
    virtual int GetQueueSize() = 0;

protected:
    // For the constructors of the filters that carry rules.
    template <class T>
    void AddRule(int kind, int limit)
    {
        m_rules[std::type_index(typeid(T))] = Rule{kind, limit};
    }

private:
    struct Rule {
        int kind;
        int limit;
    };
    std::map<std::type_index, Rule> m_rules;
};

}  // namespace RWSdk
