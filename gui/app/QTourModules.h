#pragma once

class QWidget;

namespace GXM {

class QKVAClientApp;
class QRealMonitorCtrl;

QWidget* CreateTourModule(QKVAClientApp* pApp, QWidget* pParent);
// The live view's "save as task" button saves its grid as a tour task.
void ConnectSaveAsTask(QRealMonitorCtrl* pPage);
// Registers the tour task module with the module creators.
void RegisterTourModules();

}  // namespace GXM
