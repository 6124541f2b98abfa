#pragma once

#include "gui/common/IPcStatPage.h"

#include <QWidget>

namespace RWSdk {
class IRWSDKFuncBase;
}  // namespace RWSdk

namespace GXM {

// The statistics tab when the program installed no statistics page: it only
// takes the SDK's intelligent facade and the device information.
class QIvsPcStatPlaceholder : public QWidget, public IPcStatPage {
    Q_OBJECT
public:
    explicit QIvsPcStatPlaceholder(QWidget* pParent = nullptr);

    QWidget* Widget() override { return this; }
    int Init(IDeviceInfoComponent* pDeviceInfo, RWSdk::IRWSDKEntity* pEntity, void* pTreeWorker) override;
    int LoadTree() override;
    bool IsInited() const override { return m_pIntelligent != nullptr; }
    bool IsReleased() const override { return m_bReleased; }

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
