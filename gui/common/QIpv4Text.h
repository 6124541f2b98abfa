#pragma once

#include <string>

namespace GXM {

// Orders dotted addresses by their numeric fields: -1 when a is lower, 1
// otherwise (equal addresses too). Fields past the fourth are ignored, a
// field without digits counts as 0, and each text is read up to 63 bytes.
int CompareIpv4Text(const std::string& a, const std::string& b);

}  // namespace GXM
