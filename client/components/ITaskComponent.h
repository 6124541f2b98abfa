#pragma once

#include <list>
#include <map>
#include <string>
#include <vector>

#include "client/components/SchemeRecords.h"
#include "client/components/TaskRecords.h"
#include "client/components/WndSchemeStore.h"

namespace RWSdk {
class IRWSDKEntity;
}

namespace GXM {

class IClientInitComponent;
class IPtzComponent;
class ITaskListener;

namespace TaskResult {
// A required argument, object or listener is missing.
constexpr int kMissing = -7001;
// A task or project name of the name field's size or more.
constexpr int kNameTooLong = -7600;
// A description of its field's size or more.
constexpr int kDescriptionTooLong = -7601;
// A name that is empty once its blanks are taken out.
constexpr int kBlankName = -7602;
// Another task or project has the name already.
constexpr int kDuplicateName = -7603;
}  // namespace TaskResult

// The operator's video tours: tasks and projects kept in one document and run
// for any number of video grids.
class ITaskComponent {
public:
    virtual ~ITaskComponent() = default;
    virtual int Init(IClientInitComponent* clientInit, IPtzComponent* ptz, RWSdk::IRWSDKEntity* entity) = 0;
    virtual int SetWndCount(int count) = 0;
    virtual int SetListener(ITaskListener* listener) = 0;
    virtual int DeleteListener(ITaskListener* listener) = 0;
    virtual int ImportTask(const char* file) = 0;
    virtual int ExportTask(const char* file) = 0;
    virtual int AddTask(const char* name, int wndCount, const char* desc,
                        std::list<TaskWndChannels>* windows) = 0;
    virtual int AddTaskEx(const char* name, int wndCount, const char* desc, TaskInfo* info) = 0;
    virtual int ModifyTask(int taskId, const char* name, int wndCount, const char* desc,
                           std::list<TaskWndChannels>* windows) = 0;
    virtual int ModifyTaskEx(int taskId, const char* name, int wndCount, const char* desc,
                             TaskInfo* info) = 0;
    virtual int LoadTaskToInfoList(int taskId, std::list<TaskWndChannels>* windows) = 0;
    virtual int LoadTaskToInfoListEx(int taskId, TaskInfo* info) = 0;
    virtual int GetTaskList(std::map<int, std::string>* tasks) = 0;
    virtual int GetTaskListEx(std::map<int, std::string>* tasks, bool* gotFile) = 0;
    virtual std::string GetTaskName(int taskId) = 0;
    virtual std::string GetTaskDesc(int taskId) = 0;
    virtual int GetProjCurTaskId(ITaskListener* listener, std::string name) = 0;
    virtual int StartTask(int taskId, ITaskListener* listener, const char* text) = 0;
    virtual int StopTask(ITaskListener* listener, const char* text) = 0;
    virtual int PauseTask(ITaskListener* listener) = 0;
    virtual int ResumeTask(ITaskListener* listener) = 0;
    virtual int PauseTaskOrProj(ITaskListener* listener) = 0;
    virtual int ResumeTaskOrProj(ITaskListener* listener) = 0;
    virtual int DeleteTask(int taskId) = 0;
    virtual int GetRunningTaskId(ITaskListener* listener) = 0;
    virtual int GetRunningTaskIds(std::vector<int>* ids) = 0;
    virtual int UnInit() = 0;
    virtual int SaveTaskToServer() = 0;
    virtual int ReloadTask() = 0;
    virtual WndSchemeStore* GetWndSchemeStore() = 0;
    virtual int SaveWndSchemeToServer() = 0;
    virtual int SetWndSchemeState(std::string name, bool on) = 0;
    virtual int SetWndSchemeSteps(std::vector<WndSchemeStep> steps) = 0;
    virtual int SaveRealMonitorTask(const char* path, const char* name, int wndCount, TaskInfo* info) = 0;
    virtual int StartRealMonitorTask(const char* path, int taskId, ITaskListener* listener) = 0;
    virtual int PauseTaskByWndIndex(ITaskListener* listener, int wndIndex, bool pause) = 0;
    virtual int AddProject(const char* name, std::list<SchemeProjectTask>* items, int mode) = 0;
    virtual int ModifyProject(const char* name, std::list<SchemeProjectTask>* items) = 0;
    virtual int DelProject(const char* name) = 0;
    virtual int LoadProjToInfoList(const char* name, std::list<SchemeProjectTask>* items, int* mode) = 0;
    virtual int GetProjList(std::vector<std::string>* names) = 0;
    virtual int StartProj(std::string name, ITaskListener* listener) = 0;
    virtual int StopProj(ITaskListener* listener) = 0;
    virtual int GetRunningProjList(std::vector<std::string>* names) = 0;
    virtual std::string GetRunningProjName(ITaskListener* listener) = 0;
};

}  // namespace GXM
