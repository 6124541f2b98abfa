#pragma once

class QWidget;

namespace GXM {

class QKVAClientApp;

QWidget* CreateDiagnosisModule(QKVAClientApp* pApp, QWidget* pParent);
// Registers the video diagnosis module with the module creators.
void RegisterDiagnosisModules();

}  // namespace GXM
