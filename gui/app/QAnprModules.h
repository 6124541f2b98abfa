#pragma once

class QWidget;

namespace GXM {

class QKVAClientApp;

// The ANPR monitoring module of the home page.
QWidget* CreateAnprMonitorModule(QKVAClientApp* pApp, QWidget* pParent);
void RegisterAnprModules();

}  // namespace GXM
