#pragma once

namespace GXM {

// Installs the people-counting statistics page that the people-counting module shows in its statistics tab.
void RegisterPeopleCountModules();

}  // namespace GXM
