#pragma once

#include <typeinfo>
#include <vector>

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
    // For the constructors of the filters that carry rules; a class's second
    // rule replaces its first.
    template <class T>
    void AddRule(int kind, int limit)
    {
        SetRule(typeid(T), Rule{kind, limit});
    }

private:
    struct Rule {
        int kind;
        int limit;
    };
    struct ClassRule {
        const std::type_info* type;
        Rule rule;
    };
    void SetRule(const std::type_info& type, Rule rule);
    // The rule of a payload class, or null.
    const Rule* FindRule(const std::type_info& type) const;

    // A few classes at most: a short list, searched by address first.
    std::vector<ClassRule> m_rules;
};

}  // namespace RWSdk
