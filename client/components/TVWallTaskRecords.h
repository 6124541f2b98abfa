#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace GXM {

// The attributes of a window's "Channel" element as read, before they are cut
// to the record's fields.
struct TVWallTaskChannelAttrs {
    std::string id;
    std::string deviceId;
    int no = 0;
    int subStream = 0;
    int timeSpan = 0;
    int presetPos = 0;
    int manufacturerType = 0;
    int trackID = 701;
    int alarmType = 0;
    int devType = 1;
    std::string OsdText;
    bool enableOsd = false;
    int connType = 0;
    int patrolMode = 0;
    int fishFitMode = 0;
    int fishShowMode = 0;
    std::string groupId;
};

// One channel bound to a TV-wall window.
struct TVWallTaskChannel {
    char id[64] = {};
    int subStream = 0;
    int timeSpan = 0;
    int presetPos = -1;
    char deviceId[64] = {};
    int no = -1;
    int devType = 1;
    int alarmType = 0;
    char OsdText[256] = {};
    int manufacturerType = 0;
    int trackID = 701;
    bool enableOsd = false;
    int connType = 0;
    int patrolMode = 0;
    int fishFitMode = 0;
    int fishShowMode = 0;
    char groupId[64] = {};

    std::unique_ptr<TVWallTaskChannel> Clone() const
    {
        return std::unique_ptr<TVWallTaskChannel>(new TVWallTaskChannel(*this));
    }
};

struct TVWallTaskWndInfo {
    float left = 0, top = 0, width = 0, height = 0;
    int zorder = 0;
    char name[128] = {};
    int isAlarm = 0;
    int isHighLight = -1;
    int isOpenAudio = -1;
};

// One window ("SubTv") of a decoder screen.
class TVWallTaskWnd {
public:
    explicit TVWallTaskWnd(int wndId) : id(wndId) {}
    int id;
    TVWallTaskWndInfo info;

    void SetInfo(const TVWallTaskWndInfo& in) { info = in; }
    void GetInfo(TVWallTaskWndInfo& out) const { out = info; }
    TVWallTaskChannel* AddChannel(const TVWallTaskChannelAttrs& attrs);
    TVWallTaskChannel* AddChannelFromParams(const char* channelId, const char* deviceId, int no,
                                            int subStream, int timeSpan, int presetPos, int manufacturerType,
                                            int trackID, const char* osdText, bool enableOsd, int connType);
    int AppendChannel(std::unique_ptr<TVWallTaskChannel> channel);
    int RemoveChannel(const char* channelId);
    void ClearChannels();
    TVWallTaskChannel* FirstChannel();
    TVWallTaskChannel* NextChannel();
    TVWallTaskChannel* NextChannelCyclic(bool advance);
    size_t ChannelCount() const { return m_channels.size(); }
    const std::list<std::unique_ptr<TVWallTaskChannel>>& Channels() const { return m_channels; }
    int CopyFrom(const TVWallTaskWnd* other);
    std::unique_ptr<TVWallTaskWnd> Clone() const;

private:
    typedef std::list<std::unique_ptr<TVWallTaskChannel>> Channels_;
    Channels_ m_channels;
    Channels_::iterator m_walk = m_channels.end();
    Channels_::iterator m_cycle = m_channels.end();
};

// One TV of a combined screen.
struct CombinedScreenTV {
    int tvIdx = 0;
    int screenId = 0;
    float left = 0, top = 0, width = 0, height = 0;
    int screenAlarmWall = 0;
    int screenSeq = 0;
};

struct TVWallTaskScreenInfo {
    char decodeId[64] = {};
    int tvIdx = 0;
    bool isCombined = false;
    int screenMode = 0;
    int splitNum = 1;
    int visitorMode = 0;
    int screenId = 0;
    float left = 0, top = 0, width = 0, height = 0;
    int screenAlarmWall = 0;
    int screenSeq = 0;
    char name[128] = {};
    std::vector<CombinedScreenTV> combined;
};

// One decoder screen of a task, split into windows.
class TVWallTaskScreen {
public:
    enum { MAX_WINDOWS = 256 };
    explicit TVWallTaskScreen(int windowNumber) : wndNo(windowNumber) {}
    int wndNo;
    TVWallTaskScreenInfo info;

    void SetInfo(const TVWallTaskScreenInfo& in) { info = in; }
    void GetInfo(TVWallTaskScreenInfo& out) const { out = info; }
    void AddCombinedTV(const CombinedScreenTV& entry) { info.combined.push_back(entry); }
    int CreateWindows(int n);
    TVWallTaskWnd* FirstWindow();
    TVWallTaskWnd* NextWindow();
    TVWallTaskWnd* WindowAt(int index) const;
    TVWallTaskWnd* NextWindowCyclic(int restart);
    int RemoveWindow(int id);
    void ClearWindows();
    size_t WindowCount() const { return m_windows.size(); }
    int CopyFrom(const TVWallTaskScreen* other);
    std::unique_ptr<TVWallTaskScreen> Clone() const;

private:
    std::vector<std::unique_ptr<TVWallTaskWnd>> m_windows;
    size_t m_walk = 0;
    size_t m_cycle = 0;
};

struct TVWallTaskBase {
    char name[64] = {};
    int screenCount = 0;
    int tvWallCfgId = 0;
    char desc[256] = {};
    bool isOnlineSend = false;
    int isAlarmTime = 0;
    int prefTime = 0;
    int recordType = 0;
    int taskType = 0;
};

// One TV-wall task: its base information and its decoder screens.
class TVWallTask {
public:
    enum { MAX_SCREENS = 256 };
    explicit TVWallTask(int taskId) : id(taskId) {}
    int id;
    TVWallTaskBase base;

    void SetBase(const TVWallTaskBase& in) { base = in; }
    void GetBase(TVWallTaskBase& out) const { out = base; }
    int CreateScreens(int n);
    TVWallTaskScreen* ScreenAt(size_t index) const;
    size_t ScreenCount() const { return m_screens.size(); }
    int AppendScreenCopy(const TVWallTaskScreen* screen);
    int CopyFrom(const TVWallTask* other);
    std::unique_ptr<TVWallTask> Clone() const;
    void ClearScreens() { m_screens.clear(); }
    // The task alone as a document with root "Task"; the id is not read.
    int fromStream(const char* text);
    int toStream(char* buffer, int capacity, int* length);
    const char* LastError() const { return m_szError; }

private:
    std::vector<std::unique_ptr<TVWallTaskScreen>> m_screens;
    char m_szError[1024] = {};
};

}  // namespace GXM
