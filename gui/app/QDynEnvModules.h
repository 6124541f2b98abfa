#pragma once

class QWidget;

namespace GXM {

class QKVAClientApp;

QWidget* CreateDynEnvModule(QKVAClientApp* pApp, QWidget* pParent);
// Registers the dynamic-environment module with the module creators.
void RegisterDynEnvModules();

}  // namespace GXM
