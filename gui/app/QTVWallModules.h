#pragma once

class QWidget;

namespace GXM {

class QKVAClientApp;

QWidget* CreateTVWallModule(QKVAClientApp* pApp, QWidget* pParent);
// Registers the TV-wall module with the module creators.
void RegisterTVWallModules();

}  // namespace GXM
