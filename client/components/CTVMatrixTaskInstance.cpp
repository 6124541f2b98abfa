#include "client/components/CTVMatrixTaskInstance.h"

#include "client/components/TVMatrixTask.h"

namespace GXM {

CTVMatrixTaskInstance::CTVMatrixTaskInstance() = default;

CTVMatrixTaskInstance::~CTVMatrixTaskInstance()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    if (m_pComponent)
        m_pComponent->UnInit();
    m_pComponent.reset();
}

ITVMatrixTaskComponent* CTVMatrixTaskInstance::CreateTVMatrixTaskInstance()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    if (!m_pComponent)
        m_pComponent.reset(new TVMatrixTask);
    return m_pComponent.get();
}

}  // namespace GXM
