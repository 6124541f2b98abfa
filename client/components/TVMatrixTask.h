#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "client/components/ITVMatrixTaskComponent.h"
#include "client/components/TVWallCfgParser.h"
#include "wbl/sync/DMutex.h"

namespace RWSdk {
class IRWSDKGeneral;
class IRWSDKTvWall;
class RWSDKCBMessage;
struct MapToTvWallInfo;
}  // namespace RWSdk

namespace GXM {

// The TV-wall task component. Calls come from the GUI thread, answers on the
// SDK callback thread; both take the locks below one group at a time
// (scheme before editing), and no lock but the listener lock is held while
// listeners run.
class TVMatrixTask : public ITVMatrixTaskComponent {
public:
    enum { PRINT_CAPACITY = 1048576 };
    enum { ERR_NO_RECORD = 1000531 };

    TVMatrixTask();
    ~TVMatrixTask() override;

    int Init(IClientInitComponent* clientInit, RWSdk::IRWSDKEntity* entity,
             IDeviceInfoComponent* deviceInfo) override;
    int AddListener(IMatrixTaskListener* listener) override;
    int AttachListener(IMatrixTaskListener* listener) override { return AddListener(listener); }
    int RemoveListener(IMatrixTaskListener* listener) override;
    int ImportTaskFile(const char* path) override;
    int ExportTaskFile(const char* path) override;
    int ModifyTaskBaseInfo(int taskId, const char* text, int which, IMatrixTaskListener* origin) override;
    int CheckTaskName(const char* name) override;
    int GetTaskList(std::vector<TVWallTaskItem>* tasks) override;
    int GetEditModel(MatrixWndSourceMap* sources, BandOprTaskMap* bands) override;
    int SetEditModel(const MatrixWndSourceMap* sources, const BandOprTaskMap* bands) override;
    int QueryTVWallList() override;
    int GetUsableTvWallList(std::vector<TVWallItem>* walls) override;
    int SelectTVWall(int tvWallId) override;
    int SetScreenMap(const TVWallScreenMap* screens) override;
    int GetScreenMap(TVWallScreenMap* screens) override;
    int GetTaskTVWallCfgId(int taskId) override;
    std::string GetTaskName(int taskId) override;
    std::string GetTaskDesc(int taskId) override;
    bool IsTaskOnlineSend(int taskId) override;
    int DeleteTask(int taskId, IMatrixTaskListener* origin) override;
    int PurgeTasks(bool byConfig, int tvWallCfgId) override;
    int DownloadMonitorScheme() override;
    int GetSentTaskId() override { return m_nSentTaskId; }
    int GetTVWallName(const int* tvWallId, std::string* name) override;
    int UnInit() override;
    int ControlScreenPower(const char* decoderId, int a, int b, int c) override;
    int QueryTaskList(int tvWallId) override;
    int QueryTaskInfo(int tvWallId, int taskId) override;
    int SetScreenState(int screenId, int spare, uint8_t enabled, uint8_t online, int maxSplit) override;
    int SetDecoderPlayPort(const char* decoderId, int port, float speed) override;
    int SetDecoderWndCount(int channelType, int windowCount, uint8_t combined) override;
    int SetConnectMode(bool on) override;
    void SetCompactSplit(bool on) override { m_bCompactSplit = on; }
    bool IsTVWallLocked(int tvWallId) override;
    int SetLock(int tvWallId, int lock, int retainTime) override;
    bool IsLockPending(int tvWallId, int lock) override;
    int GetProjectItems(const char* name, std::vector<TVWallProjectItem>* items) override;
    int GetProjectNames(std::map<std::string, int>* names) override;
    int DownloadProjects(int tvWallId) override;
    int QueryCurrentTasks() override;
    int GetRunningTaskId(int tvWallId, int* taskId) override;
    int GetRunningProjectName(int tvWallId, std::string* name) override;
    bool IsTaskInProject(int tvWallId, int taskId) override;
    int AddScreenFrame(const void* request) override;
    int NotifyTVWallInfoUpdate(int value, IMatrixTaskListener* origin) override;
    int NotifyTaskInfoUpdate(int a, int b, IMatrixTaskListener* origin) override;
    int GetBoundScreenIds(std::vector<int>* ids) override;
    int CreateTask(const char* name, int tvWallCfgId, const char* desc, IMatrixTaskListener* origin) override;
    int SaveTask(int taskId) override;
    int LoadTaskEditModel(int taskId) override;
    int BuildScreens() override;
    int GetCachedTaskLayout(int taskId, BandOprTaskMap* bands) override;

    int SendTaskToMatrix(const MatrixSendRequest* request) override;
    int AddProject(const char* name, std::list<TVWallProjectItem>* items, int mode) override;
    int ModifyProject(const char* name, std::list<TVWallProjectItem>* items, int mode) override;
    int DeleteProject(const char* name) override;
    int RunProject(const MatrixRunRequest* request) override;

    // One screen of the editing model with only the window wndId filled.
    int SaveTVWallTaskSingleScreen(TVWallTask* task, MonitorProjScheme* target, int screenId, int wndId);
    static std::string WndKey(int screenId, int wndId);
    // Writes the editing model into the task, one screen per bound screen;
    // -2 without bound screens, -1 for a screen without band.
    int SaveTVWallTask(TVWallTask* task, MonitorProjScheme* target, bool toDecoder);

    // Answers of both facades; null pointers or types not ours do nothing.
    static int SdkCallback(int reserved, RWSdk::RWSDKCBMessage* msg, void* user);
    void DealWithMsg(RWSdk::RWSDKCBMessage* msg);

    // Uploads of the user files; 0, or -1 when the print passes 1 MiB.
    int UploadTaskFile();
    // reason 0 add, 1 modify, 2 or 3 other; name is the plan for 0 and 1.
    int UploadProjectFile(int reason, const char* name);
    static std::string ProjectFileName(int tvWallId);

private:
    void ForEachListener(IMatrixTaskListener* skip, const std::function<void(IMatrixTaskListener*)>& f);
    void OnWallNotify(int operation, const TVWallInfo& wall);
    void OnLockAnswer(RWSdk::RWSDKCBMessage* msg);
    void OnCurrentTasks(RWSdk::RWSDKCBMessage* msg);
    int OnOwnerFile(RWSdk::RWSDKCBMessage* msg, bool* notify);
    int OnSchemeInfo(RWSdk::RWSDKCBMessage* msg, bool* notify);
    bool DecoderOf(const std::string& code, int* type, uint8_t* online);
    bool ChannelOnline(const std::string& channelId);
    TVWallScreen PlainScreen(const TVWallCfgScreenInfo& info);
    TVWallScreen CombinedScreen(const TVWallCfgScreen& screen);
    int ReadTask(const TVWallTask& task, BandOprTaskMap& bands, MatrixWndSourceMap* sources, bool cached);
    int FillScreen(TVWallTaskScreen& slot, const TVWallScreen& screen, bool toDecoder, bool single,
                   const BandOprTaskInfo** band);
    int VisitorMode(const TVWallScreen& screen);
    // The stream type the source's device offers (assist and third streams
    // fall back to the main one) and its track value.
    int StreamAndTrack(const MatrixWndSource& src, int* stream);
    // The device access data of a source for decoders that fetch it themselves.
    void AddSourceAccess(const MatrixWndSource& src, const TVWallScreen& screen, MonitorProjScheme& target);
    void WriteSource(TVWallTaskWnd& wnd, const MatrixWndSource& src, const TVWallScreen& screen,
                     const TVWallTaskScreenInfo& info, MonitorProjScheme* target);
    void CacheWorkingCopy(int taskId);
    int WallVersion(int tvWallId);
    // True (and logged) for a listed wall the user has no right on or that is not usable.
    bool WallRefused(int tvWallId, const char* operation);
    int SendToDecoders(MonitorProjScheme* scheme, const RWSdk::MapToTvWallInfo& model);
    bool FillScreenRecord(int screenId, RWSdk::MapToTvWallInfo& info);
    int AddItems(TVWallProject* project, std::list<TVWallProjectItem>* items, int mode);

    IClientInitComponent* m_pClientInit = nullptr;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    RWSdk::IRWSDKTvWall* m_pTvWall = nullptr;
    RWSdk::IRWSDKGeneral* m_pGeneral = nullptr;

    wbl::DMutex m_listenerLock;
    std::set<IMatrixTaskListener*> m_listeners;

    wbl::DMutex m_schemeLock;
    std::unique_ptr<MonitorProjScheme> m_pTaskScheme;

    wbl::DMutex m_wallListLock;
    std::map<uint32_t, TVWallInfo> m_tvWallList;

    wbl::DMutex m_taskListLock;
    int m_nCurrentTvWallId = 0;
    int m_nCurrentTaskId = 0;
    int m_nNextTaskId = 1;
    std::vector<TVWallTaskBrief> m_taskList;
    TVWallCfgParser m_layout;

    wbl::DMutex m_editLock;
    MatrixWndSourceMap m_wndSources;
    BandOprTaskMap m_mapBandOprTaskInfo;

    TVWallScreenMap m_screens;
    std::multimap<int, std::pair<uint8_t, int>> m_decoderWndTable;
    bool m_bConnectMode = false;
    int m_nConnType = -1;
    bool m_bCompactSplit = false;

    wbl::DMutex m_lockListLock;
    std::list<std::pair<int, int64_t>> m_lockedWalls;
    wbl::DMutex m_pendingLock;
    std::map<int, int> m_pendingLocks;

    wbl::DMutex m_cacheLock;
    std::map<int, std::unique_ptr<MonitorProjScheme>> m_taskCache;

    wbl::DMutex m_projectLock;
    std::unique_ptr<MonitorProjScheme> m_pProjectScheme;

    wbl::DMutex m_runInfoLock;
    std::map<int, TVWallRunInfo> m_runInfo;
    int m_nSentTaskId = 0;
};

}  // namespace GXM
