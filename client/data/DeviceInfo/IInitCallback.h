#pragma once

namespace GXM {

enum {
    MODULE_INIT_TYPE_DEVICEINFO = 2,
    MODULE_INIT_TYPE_FAV = 3,
    MODULE_INIT_TYPE_ALARMCTRL = 4,
    MODULE_INIT_TYPE_PREPOINT = 5,
};

// Told by the client components when one step of the log-in is done: ret 0
// success, 1 failure.
class IInitCallback {
public:
    virtual ~IInitCallback() = default;
    virtual int OnInitCallback(int type, int ret) = 0;
};

}  // namespace GXM
