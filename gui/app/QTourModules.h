#pragma once

class QWidget;

namespace GXM {

class QKVAClientApp;

QWidget* CreateTourModule(QKVAClientApp* pApp, QWidget* pParent);
// Registers the tour task module with the module creators.
void RegisterTourModules();

}  // namespace GXM
