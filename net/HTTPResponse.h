#pragma once

// HTTPResponse is declared beside its base.
#include "net/HTTPCommon.h"
