/*
 * Declares a task that owns its windows and split through unique pointers, so the raw pointers
 * handed out by GetWindow, GetSplit and CreateSplit last only until that slot or split is
 * replaced, cleared or freed. Plain copying is disabled; Clone and CopyFrom duplicate the owned
 * objects instead.
 */
#pragma once

#include <memory>

#include "client/components/SchemeSplit.h"
#include "client/components/SchemeWindow.h"

namespace GXM {

// One tour task: its windows in the slots of their indexes and its split.
class SchemeTask {
public:
    SchemeTask(const char* name, uint32_t id, const char* text, int32_t windowCount, int32_t right);
    SchemeTask(const SchemeTask&) = delete;
    SchemeTask& operator=(const SchemeTask&) = delete;

    char name[XMLTASK_NAME_LEN] = {};
    // A plain public field: writing it directly neither makes nor frees a window.
    int32_t windowCount = 0;
    char text[XMLTASK_DESCRP_LEN] = {};
    int32_t right = 0;
    uint32_t id = 0;

    SchemeWindow* GetWindow(int index) const;
    int SetWindowCount(int count);
    int ResizeWindows(int count);
    int PutWindow(std::unique_ptr<SchemeWindow> window);
    void ClearWindows();
    SchemeSplit* GetSplit() const { return m_split.get(); }
    SchemeSplit* CreateSplit(int32_t count, int32_t row, int32_t col);
    void DeleteSplit() { m_split.reset(); }
    void Free();
    int CopyFrom(const SchemeTask* source);
    std::unique_ptr<SchemeTask> Clone() const;

private:
    std::unique_ptr<SchemeWindow> m_windows[SCHEME_MAX_WINDOWS];
    std::unique_ptr<SchemeSplit> m_split;
};

}  // namespace GXM
