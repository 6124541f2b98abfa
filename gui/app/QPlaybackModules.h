#pragma once

class QWidget;

namespace GXM {

class QKVAClientApp;

// The record playback page as a module of the shell: made on the shell's SDK
// entity with the log-in's device information and channel tree and the
// shell's operation log, IVS drawing and TV-wall components. Null when the
// shell has no entity or log-in yet, or the page does not start.
QWidget* CreateTimePlayBackModule(QKVAClientApp* pApp, QWidget* pParent);
// The local-file playback page; null when its render component does not start.
QWidget* CreateLocalPlayBackModule(QKVAClientApp* pApp, QWidget* pParent);
// The record tag and record lock pages; null before a log-in or when their components do not start.
QWidget* CreateRecordTagModule(QKVAClientApp* pApp, QWidget* pParent);
QWidget* CreateRecordLockModule(QKVAClientApp* pApp, QWidget* pParent);
// The record query page; null before a log-in or when its components do not start.
QWidget* CreateRecordQueryModule(QKVAClientApp* pApp, QWidget* pParent);

// Enters the pages in the shell's creator table under their class names.
void RegisterPlaybackModules();

}  // namespace GXM
