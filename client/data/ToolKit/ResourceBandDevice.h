#pragma once

#include <list>

#include "wbl/str/DStr.h"

namespace RWSdkToolKit {

struct ResourceBandLink {
    int type = 0;
    wbl::DStr id;
};

// One device of a linked-resource text with the resources linked to it.
struct ResourceBandDevice {
    int type = 0;
    wbl::DStr id;
    std::list<ResourceBandLink> links;
};

}  // namespace RWSdkToolKit
