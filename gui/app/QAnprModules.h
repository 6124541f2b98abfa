#pragma once

class QWidget;

namespace GXM {

class QKVAClientApp;

// The ANPR monitoring module of the home page.
QWidget* CreateAnprMonitorModule(QKVAClientApp* pApp, QWidget* pParent);
// The small monitors the e-map opens, made with the application's log-in.
void InstallAnprPopups(QKVAClientApp* pApp);
void RegisterAnprModules();

}  // namespace GXM
