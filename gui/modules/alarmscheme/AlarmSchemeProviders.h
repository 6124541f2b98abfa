#pragma once

#include <map>
#include <string>

#include "AlarmSchemeRecord.h"

namespace GXM {

// The wizard's locked access to the scheme being edited.
class IConfigAlarmSchemeProvider {
public:
    virtual ~IConfigAlarmSchemeProvider() = default;
    virtual void LockConfigAlarmScheme() = 0;
    virtual AlarmScheme_t* GetConfigAlarmScheme() = 0;
    virtual void UnLockConfigAlarmScheme() = 0;
};

// The scheme list's rows; copies, so a reload never leaves the reader dangling.
class IAlarmSchemeListProvider {
public:
    virtual ~IAlarmSchemeListProvider() = default;
    virtual void GetSchemeMap(std::map<std::string, SchemeListInfo_t>& out) = 0;
};

}  // namespace GXM
