#pragma once

#include "wbl/ref/DRefObj.h"

namespace wbl {

// Base of everything a DMessageQueue carries.
class DMessage : public virtual DRefObj {
public:
    explicit DMessage(int msgType) : m_nMsgType(msgType) {}
    int GetMsgType() const { return m_nMsgType; }

private:
    int m_nMsgType;
};

}  // namespace wbl
