#pragma once

class QWidget;

namespace GXM {

class QKVAClientApp;

QWidget* CreateLocalConfigModule(QKVAClientApp* pApp, QWidget* pParent);
QWidget* CreateLocalResModule(QKVAClientApp* pApp, QWidget* pParent);
// The local settings and local resources modules, into the module creators.
void RegisterLocalModules();

}  // namespace GXM
