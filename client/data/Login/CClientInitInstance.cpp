#include "client/data/Login/CClientInitInstance.h"

namespace GXM {

IClientInitComponent* CClientInitInstance::GetComponent()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    if (!m_pComponent)
        m_pComponent = std::make_unique<CLoginOperation>();
    return m_pComponent.get();
}

}  // namespace GXM
