#pragma once

// The pugixml document model, reached as wbl::pugi.
#include <pugixml.hpp>

namespace wbl {
namespace pugi = ::pugi;
}
