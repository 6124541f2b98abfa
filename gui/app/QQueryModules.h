#pragma once

class QWidget;

namespace GXM {

class QKVAClientApp;

// The record query page as a module of the shell: its own query component on
// the shell's SDK entity, with the log-in's device information, user and
// channel tree. Null before a log-in or when its components do not start.
QWidget* CreateRecordQueryModule(QKVAClientApp* pApp, QWidget* pParent);

// Enters the page in the shell's creator table under its class name.
void RegisterQueryModules();

}  // namespace GXM
