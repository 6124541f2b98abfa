#pragma once

// HTTPRequest is declared beside its base.
#include "net/HTTPCommon.h"
