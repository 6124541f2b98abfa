#include "gui/modules/liveview/QIvsPcStatCtrl.h"

#include "Src/IRWSDKEntity.h"
#include "Src/RWSDKDefine.h"

namespace GXM {

QIvsPcStatCtrl::QIvsPcStatCtrl(QWidget* pParent) : QWidget(pParent)
{
    setObjectName("QIvsPcStatCtrl");
}

int QIvsPcStatCtrl::Init(IDeviceInfoComponent* pDeviceInfo, RWSdk::IRWSDKEntity* pEntity, void* pTreeWorker)
{
    m_pDeviceInfo = pDeviceInfo;
    m_pTreeWorker = pTreeWorker;
    m_pIntelligent = pEntity != nullptr ? pEntity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_INTELLIGENT) : nullptr;
    return m_pIntelligent != nullptr ? 0 : -1;
}

int QIvsPcStatCtrl::LoadTree()
{
    return 0;
}

int QIvsPcStatCtrl::Release()
{
    m_pIntelligent = nullptr;
    m_bReleased = true;
    return 0;
}

}  // namespace GXM
