#pragma once

namespace RWSdk {

class IRWSDKFuncBase;

// The SDK entity: made once by the application, it owns the module threads
// and hands out one facade per function module.
class IRWSDKEntity {
public:
    virtual int Init() = 0;
    virtual int UnInit() = 0;
    // The facade of a function module (rwsdk_func_mdl_e), or null.
    virtual IRWSDKFuncBase* GetFuncMdl(int funcMdl) = 0;
    virtual int SetOptions(int option1, int option2, int option3, int option4) = 0;
    virtual void SetFlag(bool flag) = 0;
    virtual int SetDevInfoCompress(int compress) = 0;
    // The fixed key of the re-deal time request ("vodrix" until set): 0, or
    // -1 (the key kept) for one that is empty, over 63 characters or not
    // ASCII letters and digits. An entity without the request refuses it.
    virtual int SetReDealTimeKey(const char* key)
    {
        (void)key;
        return -1;
    }
    virtual int NewSequence() = 0;
    virtual ~IRWSDKEntity() = default;
};

}  // namespace RWSdk
