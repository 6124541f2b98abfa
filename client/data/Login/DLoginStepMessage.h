#pragma once

#include "wbl/msg/DMessage.h"

namespace GXM {

enum {
    LOGIN_STEP_CMD_NONE = 0,
    LOGIN_STEP_CMD_PRELOGIN = 1,
    LOGIN_STEP_CMD_LOGIN = 2,
    LOGIN_STEP_CMD_DEVICEINFO = 3,
    LOGIN_STEP_CMD_FAV = 4,
    LOGIN_STEP_CMD_ALARMCTRL = 5,
    LOGIN_STEP_CMD_OK = 6,
    LOGIN_STEP_CMD_TIMEOUT = 7,
    LOGIN_STEP_CMD_SDKMSG = 100,
    // The log-in timer fired; carries the timer's generation.
    LOGIN_STEP_CMD_TIMER = 101,
};

// One step for the log-in's queue thread to run.
class DLoginStepMessage : public wbl::DMessage {
public:
    explicit DLoginStepMessage(int step, int value = 0) : wbl::DMessage(step), m_nStep(step), m_nValue(value)
    {
    }
    int m_nStep;
    int m_nValue;
};

}  // namespace GXM
