#pragma once

#include <cstdint>

#include "cfl/server/CFLServerForms.h"

// The plain answer of "prePoint" with the empty XML body. The operation
// table answers "prePoint" with the preset-point answer instead, so nothing
// makes this one; it is kept for peers that send it.
class CFLPointResponse : public CFLServerEmptyResponse<79> {};
