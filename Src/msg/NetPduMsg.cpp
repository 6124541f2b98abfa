#include "Src/msg/NetPduMsg.h"

#include <cstring>

namespace RWSdk {

void NetPduMsg::SetData(const void* data, int length)
{
    if (!data || length <= 0)
        return;
    m_data.assign(static_cast<size_t>(length) + 1, '\0');
    std::memcpy(m_data.data(), data, static_cast<size_t>(length));
    m_nLength = length;
}

}  // namespace RWSdk
