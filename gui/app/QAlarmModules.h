#pragma once

class QWidget;

namespace GXM {

class QKVAClientApp;

QWidget* CreateAlarmManageModule(QKVAClientApp* pApp, QWidget* pParent);
QWidget* CreateAlarmLinkModule(QKVAClientApp* pApp, QWidget* pParent);
// Registers the alarm centre and the alarm linkage window with the module creators.
void RegisterAlarmModules();

}  // namespace GXM
