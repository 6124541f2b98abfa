#pragma once

class QWidget;

namespace GXM {

class QKVAClientApp;

QWidget* CreateAlarmSchemeModule(QKVAClientApp* pApp, QWidget* pParent);
// Registers the alarm scheme module with the module creators.
void RegisterAlarmSchemeModules();

}  // namespace GXM
