#pragma once

#include <list>
#include <map>
#include <string>
#include <vector>

#include "client/components/MonitorProjScheme.h"
#include "client/components/TVMatrixRecords.h"

namespace RWSdk {
class IRWSDKEntity;
}

namespace GXM {

class IClientInitComponent;
class IDeviceInfoComponent;
class IMatrixTaskListener;

namespace TVMatrixTaskResult {
// A required argument, object or scheme is missing, or a plan cannot be made.
constexpr int kMissing = -7001;
// A plan name of 64 bytes or more.
constexpr int kNameTooLong = -7600;
// A plan name that is empty once its blanks are taken out.
constexpr int kBlankName = -7602;
// Another plan has the name already.
constexpr int kDuplicateName = -7603;
}  // namespace TVMatrixTaskResult

// The TV walls the user may use, the tasks of the selected wall, its plans,
// the locks held on walls and what each wall runs. The origin listener of a
// call is not told of the change it made.
class ITVMatrixTaskComponent {
public:
    virtual ~ITVMatrixTaskComponent() = default;
    virtual int Init(IClientInitComponent* clientInit, RWSdk::IRWSDKEntity* entity,
                     IDeviceInfoComponent* deviceInfo) = 0;
    virtual int AddListener(IMatrixTaskListener* listener) = 0;
    virtual int AttachListener(IMatrixTaskListener* listener) = 0;
    virtual int RemoveListener(IMatrixTaskListener* listener) = 0;
    virtual int ImportTaskFile(const char* path) = 0;
    virtual int ExportTaskFile(const char* path) = 0;
    virtual int ModifyTaskBaseInfo(int taskId, const char* text, int which, IMatrixTaskListener* origin) = 0;
    virtual int CheckTaskName(const char* name) = 0;
    virtual int GetTaskList(std::vector<TVWallTaskItem>* tasks) = 0;
    virtual int GetEditModel(MatrixWndSourceMap* sources, BandOprTaskMap* bands) = 0;
    virtual int SetEditModel(const MatrixWndSourceMap* sources, const BandOprTaskMap* bands) = 0;
    virtual int QueryTVWallList() = 0;
    virtual int GetUsableTvWallList(std::vector<TVWallItem>* walls) = 0;
    virtual int SelectTVWall(int tvWallId) = 0;
    virtual int SetScreenMap(const TVWallScreenMap* screens) = 0;
    virtual int GetScreenMap(TVWallScreenMap* screens) = 0;
    virtual int GetTaskTVWallCfgId(int taskId) = 0;
    virtual std::string GetTaskName(int taskId) = 0;
    virtual std::string GetTaskDesc(int taskId) = 0;
    virtual bool IsTaskOnlineSend(int taskId) = 0;
    virtual int DeleteTask(int taskId, IMatrixTaskListener* origin) = 0;
    virtual int PurgeTasks(bool byConfig, int tvWallCfgId) = 0;
    virtual int DownloadMonitorScheme() = 0;
    virtual int GetSentTaskId() = 0;
    virtual int GetTVWallName(const int* tvWallId, std::string* name) = 0;
    virtual int UnInit() = 0;
    virtual int ControlScreenPower(const char* decoderId, int a, int b, int c) = 0;
    virtual int QueryTaskList(int tvWallId) = 0;
    virtual int QueryTaskInfo(int tvWallId, int taskId) = 0;
    virtual int SetScreenState(int screenId, int spare, uint8_t enabled, uint8_t online, int maxSplit) = 0;
    virtual int SetDecoderPlayPort(const char* decoderId, int port, float speed) = 0;
    virtual int SetDecoderWndCount(int channelType, int windowCount, uint8_t combined) = 0;
    virtual int SetConnectMode(bool on) = 0;
    virtual void SetCompactSplit(bool on) = 0;
    virtual bool IsTVWallLocked(int tvWallId) = 0;
    virtual int SetLock(int tvWallId, int lock, int retainTime) = 0;
    virtual bool IsLockPending(int tvWallId, int lock) = 0;
    virtual int GetProjectItems(const char* name, std::vector<TVWallProjectItem>* items) = 0;
    virtual int GetProjectNames(std::map<std::string, int>* names) = 0;
    virtual int DownloadProjects(int tvWallId) = 0;
    virtual int QueryCurrentTasks() = 0;
    virtual int GetRunningTaskId(int tvWallId, int* taskId) = 0;
    virtual int GetRunningProjectName(int tvWallId, std::string* name) = 0;
    virtual bool IsTaskInProject(int tvWallId, int taskId) = 0;
    virtual int AddScreenFrame(const void* request) = 0;
    virtual int NotifyTVWallInfoUpdate(int value, IMatrixTaskListener* origin) = 0;
    virtual int NotifyTaskInfoUpdate(int a, int b, IMatrixTaskListener* origin) = 0;
    virtual int GetBoundScreenIds(std::vector<int>* ids) = 0;
    // A new task from the editing model; its id, -2 when no screen has a decoder.
    virtual int CreateTask(const char* name, int tvWallCfgId, const char* desc,
                           IMatrixTaskListener* origin) = 0;
    virtual int SaveTask(int taskId) = 0;
    virtual int LoadTaskEditModel(int taskId) = 0;
    virtual int BuildScreens() = 0;
    virtual int GetCachedTaskLayout(int taskId, BandOprTaskMap* bands) = 0;
    // To the wall's decoders: a task, a screen or a window operation.
    virtual int SendTaskToMatrix(const MatrixSendRequest* request) = 0;
    // Plans of the current wall; the items handled are taken out of the list.
    virtual int AddProject(const char* name, std::list<TVWallProjectItem>* items, int mode) = 0;
    virtual int ModifyProject(const char* name, std::list<TVWallProjectItem>* items, int mode) = 0;
    virtual int DeleteProject(const char* name) = 0;
    virtual int RunProject(const MatrixRunRequest* request) = 0;
};

}  // namespace GXM
