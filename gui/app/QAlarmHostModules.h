#pragma once

class QWidget;

namespace GXM {

class FModuleComponent;
class IDeviceInfoComponent;
class QKVAClientApp;

FModuleComponent* DoorComponent(QKVAClientApp* pApp, IDeviceInfoComponent* pInfo);

QWidget* CreateAlarmHostModule(QKVAClientApp* pApp, QWidget* pParent);
// Registers the alarm-host page with the module creators.
void RegisterAlarmHostModules();

}  // namespace GXM
