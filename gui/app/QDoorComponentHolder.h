#pragma once

#include <QObject>

#include "client/components/FModulePro.h"

namespace RWSdk {
class IRWSDKEntity;
}

namespace GXM {

class FModuleComponent;
class IDeviceInfoComponent;

// A page's door component lives as long as the page: it goes after the page
// has left it, and before the device information it listens to.
class QDoorComponentHolder : public QObject {
public:
    explicit QDoorComponentHolder(QObject* pOwner) : QObject(pOwner) {}
    ~QDoorComponentHolder() override;
    // The started component, or null (the page then only shows).
    FModuleComponent* Start(RWSdk::IRWSDKEntity* pEntity, IDeviceInfoComponent* pInfo);

private:
    FModuleInstance m_holder;
    FModuleComponent* m_pDoor = nullptr;
};

}  // namespace GXM
