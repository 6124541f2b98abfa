/*
 * Starts a page's door component and shuts it down with the holder; one whose Init fails is
 * forgotten at once, so UnInit reaches only a started component.
 */
#include "gui/app/QDoorComponentHolder.h"

#include "wbl/log/DPrintLog.h"

namespace GXM {

QDoorComponentHolder::~QDoorComponentHolder()
{
    if (m_pDoor)
        m_pDoor->UnInit();
}

FModuleComponent* QDoorComponentHolder::Start(RWSdk::IRWSDKEntity* pEntity, IDeviceInfoComponent* pInfo)
{
    m_pDoor = m_holder.CreateFModuleInstance();
    if (m_pDoor && m_pDoor->Init(pEntity, pInfo) != 0) {
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR, "door component: no peripheral facade");
        m_pDoor = nullptr;
    }
    return m_pDoor;
}

}  // namespace GXM
