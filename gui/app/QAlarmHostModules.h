#pragma once

class QWidget;

namespace GXM {

class QKVAClientApp;

QWidget* CreateAlarmHostModule(QKVAClientApp* pApp, QWidget* pParent);
// Registers the alarm-host page with the module creators.
void RegisterAlarmHostModules();

}  // namespace GXM
