#include "client/data/DeviceInfo/CDeviceInfoImp.h"

namespace GXM {

IDeviceInfoComponent* CDeviceInfoImp::GetComponent()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    if (!m_pComponent)
        m_pComponent = std::make_unique<CDeviceInfoOper>();
    return m_pComponent.get();
}

}  // namespace GXM
