#include "RTP/DataRow.h"

int32_t DataRow::Release()
{
    int32_t count = DecrementRef();
    if (count != 0)
        return count;
    if (!m_pPool) {
        delete this;
        return 0;
    }
    m_nPartlySent = 0;
    m_pPool->Give(this);
    return 0;
}
