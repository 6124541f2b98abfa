#include "gui/modules/liveview/QIvsPcStatPlaceholder.h"

#include "Src/IRWSDKEntity.h"
#include "Src/RWSDKDefine.h"

namespace GXM {

QIvsPcStatPlaceholder::QIvsPcStatPlaceholder(QWidget* pParent) : QWidget(pParent)
{
    setObjectName("QIvsPcStatCtrl");
}

int QIvsPcStatPlaceholder::Init(IDeviceInfoComponent* pDeviceInfo, RWSdk::IRWSDKEntity* pEntity,
                                void* pTreeWorker)
{
    m_pDeviceInfo = pDeviceInfo;
    m_pTreeWorker = pTreeWorker;
    m_pIntelligent = pEntity != nullptr ? pEntity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_INTELLIGENT) : nullptr;
    return m_pIntelligent != nullptr ? 0 : -1;
}

int QIvsPcStatPlaceholder::LoadTree()
{
    return 0;
}

int QIvsPcStatPlaceholder::Release()
{
    m_pIntelligent = nullptr;
    m_bReleased = true;
    return 0;
}

}  // namespace GXM
