#pragma once

#include <string>
#include <vector>

namespace GXM {

class IDeviceInfoComponent;

// The ids of every device of the organisation, department by department from
// the root, each once; empty without a component or an organisation.
std::vector<std::string> OrgDeviceIds(IDeviceInfoComponent* pInfo);

}  // namespace GXM
