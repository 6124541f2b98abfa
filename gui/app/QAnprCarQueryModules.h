#pragma once

namespace GXM {

// Registers the car record query page with the module creators.
void RegisterAnprCarQueryModules();

}  // namespace GXM
