#pragma once

#include "gui/common/ShareVideoMetaType.h"
