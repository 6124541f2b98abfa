#include "wbl/ref/DRefObj.h"

#include <typeinfo>

namespace wbl {

const char* DRefObj::GetObjInfo() const
{
    return typeid(*this).name();
}

int32_t DRefObj::release()
{
    int32_t left = m_nRef.fetch_sub(1, std::memory_order_acq_rel) - 1;
    if (left <= 0) {
        OnFinalRelease();
        return 0;
    }
    return left;
}

}  // namespace wbl
