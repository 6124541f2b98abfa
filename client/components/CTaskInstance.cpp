#include "client/components/CTaskInstance.h"

#include "client/components/Task.h"

namespace GXM {

CTaskInstance::CTaskInstance() = default;

CTaskInstance::~CTaskInstance() = default;

ITaskComponent* CTaskInstance::CreateTaskInstance()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    if (!m_pComponent)
        m_pComponent.reset(new Task);
    return m_pComponent.get();
}

}  // namespace GXM
