#pragma once

// Every client packet class the operation table binds into its rows.
#include "cfl/client/CFLCUGetAreaInfoRequest.h"
#include "cfl/client/CFLCUPtzRequest.h"
