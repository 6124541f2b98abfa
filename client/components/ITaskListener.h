#pragma once

#include "client/components/TaskRecords.h"

namespace GXM {

// A video grid the tour task component drives. Called with the component's
// listener lock held: a listener must not call back into the component from
// another thread while it handles a call.
class ITaskListener {
public:
    virtual ~ITaskListener() = default;
    virtual int OnOpenVideo(const char* channelId, int streamType, int wndIndex) = 0;
    virtual int OnSpliteWindow(SmartWnd_SplitInfo_t splitInfo) = 0;
    virtual int OnSpliteWindow(int wndCount) = 0;
    virtual void OnRecoverWindow() = 0;
    // state comes preset to 1 (playing); a listener that knows the window
    // stopped writes another value.
    virtual int OnGetPlayWndInfo(int wndIndex, int* state) = 0;
    virtual int OnCloseAllWnd() = 0;
    // who: the listener whose grid the notice is about, null for document changes.
    virtual int OnTaskNotify(int taskId, int code, void* who, const char* text) = 0;
    virtual int OnProjNotify(const char* projName, int code, void* who) = 0;
};

}  // namespace GXM
