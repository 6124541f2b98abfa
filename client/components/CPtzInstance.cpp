#include "client/components/CPtzInstance.h"

#include "client/components/CPtzOperation.h"

namespace GXM {

CPtzInstance::CPtzInstance() = default;
CPtzInstance::~CPtzInstance() = default;

IPtzComponent* CPtzInstance::CreatePtzInstance()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    if (!m_pComponent)
        m_pComponent.reset(new CPtzOperation());
    return m_pComponent.get();
}

}  // namespace GXM
