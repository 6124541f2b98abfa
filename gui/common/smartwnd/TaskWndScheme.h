#pragma once

// The window layout is the tour task component's record.
#include "client/components/TaskWndScheme.h"
