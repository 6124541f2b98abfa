#include "Src/msg/NetPduMsg.h"

#include <cstring>

namespace RWSdk {

void NetPduMsg::SetData(const void* data, int length)
{
    if (!data || length <= 0)
        return;
    const char* bytes = static_cast<const char*>(data);
    m_data.reserve(static_cast<size_t>(length) + 1);
    m_data.assign(bytes, bytes + length);
    m_data.push_back('\0');
    m_pView = nullptr;
    m_nLength = length;
}

void NetPduMsg::SetView(const char* data, int length)
{
    if (!data || length <= 0)
        return;
    m_data.clear();
    m_pView = data;
    m_nLength = length;
}

void NetPduMsg::ClearView()
{
    if (!m_pView)
        return;
    m_pView = nullptr;
    m_nLength = 0;
}

}  // namespace RWSdk
