#pragma once

class QWidget;

namespace GXM {

// Registers the car record query page with the module creators.
void RegisterAnprCarQueryModules();
// A module asked for again: the car record query page loads its page afresh; others are left alone.
void ReopenAnprCarQuery(QWidget* pModule);

}  // namespace GXM
