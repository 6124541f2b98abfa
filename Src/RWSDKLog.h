#pragma once

#include "wbl/log/DPrintLog.h"

// SDK log lines: module "RWSDK", texts that begin with "[WSDK]", levels 2
// (debug), 4 (information) and 6 (error).
#define RWSDK_LOG_DEBUG ::wbl::DPrintLog::LEVEL_DEBUG
#define RWSDK_LOG_INFO ::wbl::DPrintLog::LEVEL_INFO
#define RWSDK_LOG_ERROR ::wbl::DPrintLog::LEVEL_ERROR

#define RWSDK_LOG(level, ...)                                                                       \
    ::wbl::DPrintLog::instance().LogTagged(__FILE__, __LINE__, __PRETTY_FUNCTION__, "RWSDK", level, \
                                           "[WSDK]", __VA_ARGS__)
