#pragma once

// The jsoncpp value model, reached as wbl::Json.
#include <json/json.h>

namespace wbl {
namespace Json = ::Json;
}
