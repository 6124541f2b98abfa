#pragma once

#include <string>
#include <vector>

#include "DGP/DGroupParser.h"

namespace RWSdk {

// Every device code of an organisation parser, read under its lock.
inline std::vector<std::string> OrgDeviceCodes(DGP::DGroupParser& org)
{
    std::vector<std::string> codes;
    org.Lock();
    const int count = org.GetDeviceCount();
    if (count > 0) {
        codes.resize(static_cast<size_t>(count));
        if (org.GetDeviceCodes(codes.data(), count) != 0)
            codes.clear();
    }
    org.Unlock();
    return codes;
}

}  // namespace RWSdk
