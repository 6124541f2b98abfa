#pragma once

#include "gui/common/IModuleComponent.h"

#include <QWidget>

namespace RWSdk {
class IRWSDKEntity;
class IRWSDKFuncBase;
}  // namespace RWSdk

namespace GXM {

class IDeviceInfoComponent;

// The people-counting statistics tab, as far as the people-counting page
// needs it: it takes the SDK's intelligent facade and the device information.
class QIvsPcStatCtrl : public QWidget, public IModuleComponent {
    Q_OBJECT
public:
    explicit QIvsPcStatCtrl(QWidget* pParent = nullptr);

    // -1 when the entity has no intelligent function.
    int Init(IDeviceInfoComponent* pDeviceInfo, RWSdk::IRWSDKEntity* pEntity, void* pTreeWorker);
    int LoadTree();
    bool IsInited() const { return m_pIntelligent != nullptr; }
    bool IsReleased() const { return m_bReleased; }

    int Release() override;
    int Disable() override { return 0; }
    int Enable() override { return 0; }
    int OnGrantChange() override { return 0; }
    int OnDeviceChange(const char*, int) override { return 0; }
    int OnStatusChange(const char*, int, int) override { return 0; }
    int HandleText(const QString&) override { return 0; }

private:
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    RWSdk::IRWSDKFuncBase* m_pIntelligent = nullptr;
    void* m_pTreeWorker = nullptr;
    bool m_bReleased = false;
};

}  // namespace GXM
