#pragma once

namespace GXM {

// What the TV-wall task component tells the GUI. Called on the thread that
// caused the change (the SDK callback thread for answers) with the
// component's listener lock held: do not add or remove listeners from here.
class IMatrixTaskListener {
public:
    virtual ~IMatrixTaskListener() = default;
    virtual int OnTaskNotify(int msgType, int result, int seq, int tvWallId) = 0;
    // 0 usable, 1 changed, 2 deleted, 3 no longer usable.
    virtual int OnNotifyTVWallInfo(int code, int tvWallId) = 0;
    virtual int OnLockResult(int tvWallId, int lock, const char* clientName, int errorCode, int seq)
    {
        (void)tvWallId, (void)lock, (void)clientName, (void)errorCode, (void)seq;
        return 0;
    }
    virtual int OnLockNotify(int tvWallId, int lockStatus, int clientId, const char* clientName)
    {
        (void)tvWallId, (void)lockStatus, (void)clientId, (void)clientName;
        return 0;
    }
    // kind 0 added, 1 changed, 2 deleted.
    virtual int OnTaskUpdate(int kind, int id, int taskId)
    {
        (void)kind, (void)id, (void)taskId;
        return 0;
    }
    virtual int OnUpdateTVWallInfo(int value)
    {
        (void)value;
        return 0;
    }
    virtual int OnUpdateTVTaskInfo(int a, int b)
    {
        (void)a, (void)b;
        return 0;
    }
};

}  // namespace GXM
