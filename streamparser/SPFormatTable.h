#pragma once
// The formats the library knows, in the order their keys are entered into the registry.

#include <vector>

#include "streamparser/SPFormat.h"

const std::vector<const SPFormat*>& SPFormatTable();
