#pragma once

class QWidget;

namespace GXM {

class QKVAClientApp;

QWidget* CreateDoorModule(QKVAClientApp* pApp, QWidget* pParent);
// Registers the door page with the module creators.
void RegisterDoorModules();

}  // namespace GXM
