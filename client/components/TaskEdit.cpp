// Editing of the tour task component's tasks, projects and saved layouts.
#include <cstring>

#include "client/components/CopyField.h"
#include "client/components/ITaskListener.h"
#include "client/components/Task.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

namespace {
const char kTaskEditMod[] = "";

// An empty string counts as blank, since the loop never runs. Only the space character is skipped,
// so a name made of a tab passes.
bool IsBlank(const char* name)
{
    for (const char* p = name; *p; ++p) {
        if (*p != ' ')
            return false;
    }
    return true;
}

// 0, TaskResult::kNameTooLong or TaskResult::kBlankName.
int CheckName(const char* name)
{
    // Length is counted in bytes, and the longest accepted name has XMLTASK_NAME_LEN - 1 of them,
    // which leaves room for the terminating zero.
    if (strlen(name) >= XMLTASK_NAME_LEN)
        return TaskResult::kNameTooLong;
    if (IsBlank(name))
        return TaskResult::kBlankName;
    return 0;
}
}  // namespace

#define TASK_LOG(...) WBL_LOG(kTaskEditMod, wbl::DPrintLog::LEVEL_ERROR, __VA_ARGS__)

// Wraps the plain window list in a TaskInfo without a split and hands it to AddTaskEx. The list
// nodes are moved there and back, not copied, and FillTask takes out the entries it uses. With
// wndCount 4 and six entries, the caller's list ends with the last two; if a check fails before
// FillTask, it gets all six back.
int Task::AddTask(const char* name, int wndCount, const char* desc, std::list<TaskWndChannels>* windows)
{
    TaskInfo info;
    // A count below 1 tells FillTask to create no split.
    info.scheme.count = -1;
    if (windows)
        info.windows.splice(info.windows.end(), *windows);
    int rc = AddTaskEx(name, wndCount, desc, &info);
    if (windows)
        windows->splice(windows->end(), info.windows);
    return rc;
}

// Same moving of the list as in AddTask: entries that were used are gone from the caller's list
// afterwards.
int Task::ModifyTask(int taskId, const char* name, int wndCount, const char* desc,
                     std::list<TaskWndChannels>* windows)
{
    TaskInfo info;
    info.scheme.count = -1;
    if (windows)
        info.windows.splice(info.windows.end(), *windows);
    int rc = ModifyTaskEx(taskId, name, wndCount, desc, &info);
    if (windows)
        windows->splice(windows->end(), info.windows);
    return rc;
}

// Writes the split and the windows of a task that has neither yet, so ModifyTaskEx and
// ModifyRealMonitorTask clear both first. The caller must hold m_docLock. Entries of info->windows
// are consumed from the front, one for each window.
int Task::FillTask(SchemeTask* task, int wndCount, TaskInfo* info, const char* failText)
{
    const TaskWndScheme& scheme = info->scheme;
    if (scheme.count >= 1) {
        SchemeSplit* split = task->CreateSplit(scheme.count, scheme.rows, scheme.cols);
        // Without a split object the task simply stays without one, and LayOut later falls back to
        // the plain window count.
        if (split) {
            split->CreateWnds();
            // Bounded twice: by the grid itself and by the fixed size of the entries array.
            for (int i = 0; i < scheme.rows * scheme.cols && i < TaskWndScheme::kMaxEntries; ++i) {
                SchemeSplitWnd* cell = split->FindWnd(i);
                if (!cell)
                    continue;
                const WndSplitEntry& from = scheme.entries[i];
                cell->Set(from.enable, from.combine, from.x1, from.y1, from.x2, from.y2);
            }
        }
    }
    task->SetWindowCount(wndCount);
    for (int i = 0; i < wndCount; ++i) {
        SchemeWindow* window = task->GetWindow(i);
        // A wndCount above SCHEME_MAX_WINDOWS ends here with kMissing, after the windows below
        // that limit were filled.
        if (i >= SCHEME_MAX_WINDOWS || !window) {
            TASK_LOG("%s", failText);
            return TaskResult::kMissing;
        }
        // Fewer entries than windows is allowed; the remaining windows exist but stay without
        // channels.
        if (info->windows.empty())
            continue;
        // Windows are matched by position in the list. The entry's index member is not read, so
        // callers must pass the entries in window order.
        for (const TaskChannel& c : info->windows.front().channels) {
            // A channel without an id is dropped, while the other channels of the window are kept.
            if (c.id.empty())
                continue;
            SchemeChannel* channel = window->AddChannel(
                c.id.c_str(), c.subStream, static_cast<uint32_t>(c.timeSpan), c.presetPos, c.rotateDegree);
            // The name shown to the user goes into the channel's text field; LoadTaskToInfoListEx
            // reads it back from there.
            CopyField(channel->text, c.name.c_str());
        }
        info->windows.pop_front();
    }
    return 0;
}

// Checks the input before it takes the lock, creates the task and fills it, then tells the
// listeners with code 0. The first failed check decides the result: a blank name with an overlong
// description gives kDescriptionTooLong.
int Task::AddTaskEx(const char* name, int wndCount, const char* desc, TaskInfo* info)
{
    if (!name || !desc || !info) {
        TASK_LOG("AddTask failed,reason: NULL == szName || NULL == szDesp ");
        return TaskResult::kMissing;
    }
    if (strlen(name) >= XMLTASK_NAME_LEN)
        return TaskResult::kNameTooLong;
    if (strlen(desc) >= XMLTASK_DESCRP_LEN)
        return TaskResult::kDescriptionTooLong;
    if (IsBlank(name))
        return TaskResult::kBlankName;
    int taskId = 0;
    {
        wbl::DMutexGuard doc(m_docLock);
        if (!m_pMonitorScheme)
            return TaskResult::kMissing;
        // Names must be unique in the document, because FindTaskByName and the window schemes look
        // tasks up by name.
        if (m_pMonitorScheme->HasTaskName(name)) {
            TASK_LOG("AddTask failed,reason: szName have the same name ");
            return TaskResult::kDuplicateName;
        }
        SchemeTask* task = m_pMonitorScheme->CreateTask(name, wndCount);
        if (!task)
            return TaskResult::kMissing;
        CopyField(task->text, desc);
        // Copied out so that the notification below needs no access to the task once the lock is
        // released.
        taskId = static_cast<int>(task->id);
        int rc = FillTask(task, wndCount, info, "AddTask failed,reason: m_pWindow = NULL");
        if (rc != 0)
            return rc;
    }
    // Sent after the document lock is released, since the lock order puts listeners before
    // documents.
    NotifyTask(taskId, 0, nullptr, nullptr);
    return 0;
}

// Replaces the content of an existing task and reports code 1. A null name or description keeps
// the stored one, but windows and split are always rebuilt from info. A running copy is not
// touched; it changes at the next StartTask.
int Task::ModifyTaskEx(int taskId, const char* name, int wndCount, const char* desc, TaskInfo* info)
{
    if (!info)
        return TaskResult::kMissing;
    {
        wbl::DMutexGuard doc(m_docLock);
        if (!m_pMonitorScheme)
            return TaskResult::kMissing;
        SchemeTask* same = name ? m_pMonitorScheme->FindTaskByName(name) : nullptr;
        // The task may keep its own name; only a match with a different id is a duplicate.
        if (same && same->id != static_cast<uint32_t>(taskId)) {
            TASK_LOG("AddTask failed,reason: szName have the same name ");
            return TaskResult::kDuplicateName;
        }
        SchemeTask* task = m_pMonitorScheme->FindTask(static_cast<uint32_t>(taskId));
        if (!task) {
            TASK_LOG("ModifyTask failed,reason: m_pTask = NULL");
            return TaskResult::kMissing;
        }
        if (name) {
            int rc = CheckName(name);
            if (rc != 0)
                return rc;
            CopyField(task->name, name);
        }
        if (desc) {
            if (strlen(desc) >= XMLTASK_DESCRP_LEN)
                return TaskResult::kDescriptionTooLong;
            CopyField(task->text, desc);
        }
        // FillTask only adds, so without these two calls the old channels and split would remain
        // beside the new ones.
        task->ClearWindows();
        task->DeleteSplit();
        int rc = FillTask(task, wndCount, info, "ModifyTask failed,reason: m_pWindow = NULL");
        if (rc != 0)
            return rc;
    }
    NotifyTask(taskId, 1, nullptr, nullptr);
    return 0;
}

// Appends the loaded windows to the caller's list without clearing what is already there.
int Task::LoadTaskToInfoList(int taskId, std::list<TaskWndChannels>* windows)
{
    TaskInfo info;
    int rc = LoadTaskToInfoListEx(taskId, &info);
    if (windows)
        windows->splice(windows->end(), info.windows);
    return rc;
}

// Copies split and windows of a stored task into info; id, name and description of info are left
// as they were. The lock is held throughout because the First/Next calls keep their position
// inside the shared objects, so a second walk over the same object would disturb this one.
int Task::LoadTaskToInfoListEx(int taskId, TaskInfo* info)
{
    if (!info)
        return TaskResult::kMissing;
    wbl::DMutexGuard doc(m_docLock);
    SchemeTask* task = m_pMonitorScheme ? m_pMonitorScheme->FindTask(static_cast<uint32_t>(taskId)) : nullptr;
    if (!task)
        return TaskResult::kMissing;
    if (SchemeSplit* split = task->GetSplit()) {
        info->scheme.rows = split->Row();
        info->scheme.cols = split->Col();
        info->scheme.count = split->Count();
        int i = 0;
        for (SchemeSplitWnd* cell = split->FirstWnd(); cell && i < TaskWndScheme::kMaxEntries;
             cell = split->NextWnd(), ++i) {
            WndSplitEntry& to = info->scheme.entries[i];
            to.enable = cell->enable;
            to.combine = cell->combine;
            to.x1 = cell->x1;
            to.y1 = cell->y1;
            to.x2 = cell->x2;
            to.y2 = cell->y2;
        }
    } else {
        // The same mark that AddTask uses for no split, so a loaded info can be passed to
        // ModifyTaskEx unchanged.
        info->scheme.count = -1;
    }
    info->windows.clear();
    // Windows are written in order 0, 1, 2 and so on, which is the order FillTask expects when
    // they are stored again.
    for (int i = 0; i < task->windowCount; ++i) {
        SchemeWindow* window = task->GetWindow(i);
        if (i >= SCHEME_MAX_WINDOWS || !window) {
            TASK_LOG("LoadTaskToInfoList failed,reason: m_pWindow = NULL");
            return TaskResult::kMissing;
        }
        TaskWndChannels entry;
        entry.index = i;
        for (SchemeChannel* c = window->FirstChannel(); c; c = window->NextChannel()) {
            TaskChannel channel;
            channel.name = c->text;
            channel.id = c->id;
            channel.subStream = c->subStream;
            channel.timeSpan = static_cast<int>(c->timeSpan);
            channel.presetPos = c->presetPos;
            channel.rotateDegree = c->rotateDegree;
            entry.channels.push_back(channel);
        }
        info->windows.push_back(entry);
    }
    return 0;
}

// Moves the items into the project and leaves the caller's list empty. It reads project->mode to
// choose which times to keep, so the mode must be set beforehand. Null items leave the project
// without any.
int Task::StoreItems(SchemeProject* project, std::list<SchemeProjectTask>* items)
{
    if (!items)
        return 0;
    while (!items->empty()) {
        SchemeProjectTask item = items->front();
        items->pop_front();
        if (project->mode == 0) {
            // Begin and end both 0 mark the default task, which BuildSchedule uses to fill the
            // hours no other item covers.
            if (item.beginTime == 0 && item.endTime == 0)
                project->AddItem(item.id, 0, 0, 0);
            else if (!project->HasItem(item.id, item.beginTime))
                project->AddItem(item.id, item.beginTime, item.endTime, 0);
        } else if (project->mode == 1) {
            // Here order and runtime count, not the time of day, so the same task may appear
            // several times.
            project->AddItem(item.id, 0, 0, item.runtime);
        }
    }
    return 0;
}

int Task::AddProject(const char* name, std::list<SchemeProjectTask>* items, int mode)
{
    if (!name) {
        TASK_LOG("AddProject failed,reason: NULL == szName ");
        return TaskResult::kMissing;
    }
    int rc = CheckName(name);
    if (rc != 0)
        return rc;
    std::string stored;
    {
        wbl::DMutexGuard doc(m_docLock);
        if (!m_pMonitorScheme)
            return TaskResult::kMissing;
        if (m_pMonitorScheme->HasProject(name)) {
            TASK_LOG("AddProject failed,reason: szName have the same name ");
            return TaskResult::kDuplicateName;
        }
        SchemeProject* project = m_pMonitorScheme->AddProject(name);
        if (!project) {
            TASK_LOG("AddProject failed,reason: pProject = NULL");
            return TaskResult::kMissing;
        }
        // Must come before StoreItems, which picks the fields to store by this mode.
        project->mode = mode;
        StoreItems(project, items);
        // Kept as a copy because the project may be changed or deleted once the lock is gone.
        stored = project->name;
    }
    NotifyProj(stored.c_str(), 16, nullptr);
    return 0;
}

// Replaces all items but keeps the project's mode, which then decides how the new items are
// stored. An unknown name changes nothing, sends no notification and returns 0.
int Task::ModifyProject(const char* name, std::list<SchemeProjectTask>* items)
{
    if (!name)
        return TaskResult::kMissing;
    bool found = false;
    {
        wbl::DMutexGuard doc(m_docLock);
        SchemeProject* project = m_pMonitorScheme ? m_pMonitorScheme->FindProject(name) : nullptr;
        if (project) {
            found = true;
            project->ClearItems();
            StoreItems(project, items);
        }
    }
    if (found)
        NotifyProj(name, 17, nullptr);
    return 0;
}

int Task::DelProject(const char* name)
{
    if (!name)
        return TaskResult::kMissing;
    // Remains -1 when the document or the project does not exist; listeners hear code 18 only
    // after a successful delete.
    int rc = -1;
    {
        wbl::DMutexGuard doc(m_docLock);
        if (m_pMonitorScheme && m_pMonitorScheme->HasProject(name))
            rc = m_pMonitorScheme->DeleteProject(name);
    }
    if (rc == 0)
        NotifyProj(name, 18, nullptr);
    return rc;
}

// Appends copies of the items to the caller's list. For an unknown name it returns 0 and leaves
// items and mode untouched, so callers should give mode a start value.
int Task::LoadProjToInfoList(const char* name, std::list<SchemeProjectTask>* items, int* mode)
{
    if (!name)
        return TaskResult::kMissing;
    wbl::DMutexGuard doc(m_docLock);
    SchemeProject* project = m_pMonitorScheme ? m_pMonitorScheme->FindProject(name) : nullptr;
    if (!project)
        return 0;
    if (mode)
        *mode = project->mode;
    if (items) {
        for (SchemeProjectTask* i = project->FirstItem(); i; i = project->NextItem())
            items->push_back(*i);
    }
    return 0;
}

// Stores a layout under its name in the separate layout document, then writes that whole document
// to path. An existing name is overwritten in place and keeps its id. No listener is notified.
int Task::SaveRealMonitorTask(const char* path, const char* name, int wndCount, TaskInfo* info)
{
    if (!path) {
        TASK_LOG("SaveRealMonitorTask failed,reason: NULL == szSavePath");
        return TaskResult::kMissing;
    }
    if (!name || !info)
        return TaskResult::kMissing;
    int rc = CheckName(name);
    if (rc != 0)
        return rc;
    wbl::DMutexGuard doc(m_docLock);
    if (!m_pRealMonitorInfo) {
        TASK_LOG("AddTask failed,reason: m_pRealMonitorInfo = NULL");
        return TaskResult::kMissing;
    }
    if (m_pRealMonitorInfo->HasTaskName(name)) {
        SchemeTask* task = m_pRealMonitorInfo->FindTaskByName(name);
        if (!task)
            return TaskResult::kMissing;
        // Takes m_docLock a second time on this thread, which works only because the lock can be
        // entered again.
        rc = ModifyRealMonitorTask(static_cast<int>(task->id), wndCount, info);
    } else {
        SchemeTask* task = m_pRealMonitorInfo->CreateTask(name, wndCount);
        rc = task ? FillTask(task, wndCount, info, "AddTask failed,reason: m_pWindow = NULL")
                  : TaskResult::kMissing;
    }
    // A failed fill returns before the file is written, so the file at path keeps its previous
    // content.
    if (rc != 0)
        return rc;
    m_pRealMonitorInfo->saveToFile(path);
    return 0;
}

int Task::ModifyRealMonitorTask(int taskId, int wndCount, TaskInfo* info)
{
    if (!info)
        return TaskResult::kMissing;
    wbl::DMutexGuard doc(m_docLock);
    SchemeTask* task =
        m_pRealMonitorInfo ? m_pRealMonitorInfo->FindTask(static_cast<uint32_t>(taskId)) : nullptr;
    if (!task)
        return TaskResult::kMissing;
    // Cleared first for the same reason as in ModifyTaskEx: FillTask adds to what is there.
    task->ClearWindows();
    task->DeleteSplit();
    return FillTask(task, wndCount, info, "ModifyRealMonitorTask failed,reason: m_pWindow = NULL");
}

}  // namespace GXM

// This file's own log macro ends with it: files may share one compile.
#undef TASK_LOG
