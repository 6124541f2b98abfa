#pragma once

#include "gui/common/IModuleComponent.h"

class QWidget;

namespace RWSdk {
class IRWSDKEntity;
}

namespace GXM {

class IDeviceInfoComponent;

// The people-counting statistics tab as the people-counting page holds it.
// The page that draws the statistics lives in a module of its own; the
// program installs its maker, and without one the tab stays a plain page.
class IPcStatPage : public IModuleComponent {
public:
    using Creator = IPcStatPage* (*)(QWidget* pParent);

    virtual QWidget* Widget() = 0;
    // The tree worker may be null: the page then feeds its tree itself. -1 without the SDK's function.
    virtual int Init(IDeviceInfoComponent* pDeviceInfo, RWSdk::IRWSDKEntity* pEntity, void* pTreeWorker) = 0;
    virtual int LoadTree() = 0;
    virtual bool IsInited() const = 0;
    virtual bool IsReleased() const = 0;

    static void SetCreator(Creator creator);
    static Creator GetCreator();
};

}  // namespace GXM
