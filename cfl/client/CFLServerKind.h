#pragma once

#include <cstdint>

// Name K of a server kind as the server lists spell it: the list element is
// K followed by "List" and each server is an element K. Null for a type the
// lists do not know.
const char* CFLServerKindName(uint32_t type);
