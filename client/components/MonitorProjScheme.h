/*
 * Declares the data model of a TV-wall scheme and the operations on it. A scheme owns its tasks,
 * plans and external channels, and the items of a plan point to tasks by id. Data comes in through
 * the create and append calls or from an XML document, and goes out as a file, as text in a buffer
 * or as copies placed in another scheme. Loading a document first drops the tasks and plans held.
 * The classes do no locking of their own, so callers sharing a scheme between threads must
 * serialise access.
 */
#pragma once

#include <list>
#include <memory>
#include <set>
#include <string>

#include "client/components/TVWallTaskRecords.h"
#include "wbl/doc/pugi.h"

namespace GXM {

// One run of a task in a plan.
struct TVWallProjectItem {
    // Nothing checks that a task with this id exists; the link is resolved only when somebody
    // looks the task up.
    int taskId = 0;
    int beginTime = 0;
    int endTime = 0;
    int span = 0;
};

// A plan: named runs of tasks.
class TVWallProject {
public:
    TVWallProject(const char* projectName, int projectType);
    char name[64] = {};
    int type = 0;

    TVWallProjectItem* AddItem(int taskId, int beginTime, int endTime, int span);
    bool HasItem(int taskId, int beginTime) const { return FindItem(taskId, beginTime) != nullptr; }
    // Although const, it returns an item the caller may change; null when no run has both keys.
    TVWallProjectItem* FindItem(int taskId, int beginTime) const;
    int RemoveItem(int taskId, int beginTime);
    void RemoveTaskItems(int taskId);
    void ClearItems() { m_items.clear(); }
    const std::list<TVWallProjectItem>& Items() const { return m_items; }
    int CopyFrom(const TVWallProject* other);
    std::unique_ptr<TVWallProject> Clone() const;

private:
    std::list<TVWallProjectItem> m_items;
};

// A channel that tasks may name from outside the platform's organisation.
struct ExternChannel {
    // The key of the entry: AddExternChannel refuses a second channel with an id already held.
    char id[64] = {};
    std::string ip;
    int port = 0;
    int no = -1;
    std::string username;
    std::string password;
    int type = 0;
    int channelNum = 0;
};

// One TV-wall scheme: tasks, plans, external channels and the decoders met.
class MonitorProjScheme {
public:
    // ERR_PARAM answers an unusable argument, ERR_LIBRARY a document that could not be loaded,
    // parsed or saved, ERR_NO_ROOT a missing root element and ERR_RECORD a task whose id or counts
    // pass the limits. TVWallTask's stream methods return these codes too.
    enum { ERR_PARAM = -101, ERR_LIBRARY = -102, ERR_NO_ROOT = -201, ERR_RECORD = -202 };
    // This is 1 MiB. The print methods are not told the size of the buffer, so it must really be
    // this large; longer text is cut.
    enum { STREAM_CAPACITY = 1048576 };

    MonitorProjScheme() = default;
    // A copy would share nothing useful: the lists hold unique_ptr, and m_decoderCursor would
    // still point into the other object's set. The Clone methods copy single tasks and plans
    // instead.
    MonitorProjScheme(const MonitorProjScheme&) = delete;
    MonitorProjScheme& operator=(const MonitorProjScheme&) = delete;

    TVWallTask* CreateTask(const char* name, int screenCount, int tvWallCfgId);
    TVWallTask* AppendTask(std::unique_ptr<TVWallTask> task);
    TVWallTask* FindTask(int id) const;
    TVWallTask* FindTaskByName(const char* name) const;
    bool HasTaskName(const char* name) const { return FindTaskByName(name) != nullptr; }
    int DeleteTask(int id);
    // With fromPlans false the runs of the deleted task stay in the plans.
    int DeleteTaskByName(const char* name, bool fromPlans);
    void RemoveTaskFromProjects(int taskId);
    void ClearTasks();
    const std::list<std::unique_ptr<TVWallTask>>& Tasks() const { return m_tasks; }
    int NextTaskId() const { return m_nNextTaskId; }

    TVWallProject* AddProject(const char* name, int type);
    TVWallProject* AppendProject(std::unique_ptr<TVWallProject> project);
    TVWallProject* FindProject(const char* name) const;
    bool HasProject(const char* name) const { return FindProject(name) != nullptr; }
    int DeleteProject(const char* name);
    void ClearProjects() { m_projects.clear(); }
    const std::list<std::unique_ptr<TVWallProject>>& Projects() const { return m_projects; }

    ExternChannel* AddExternChannel(const char* id, const char* ip, int port, const char* username,
                                    const char* password, int no, int type, int channelNum);
    ExternChannel* CopyExternChannel(const ExternChannel& channel);
    ExternChannel* FindExternChannel(const char* id) const;
    void ClearExternChannels() { m_channels.clear(); }
    const std::list<std::unique_ptr<ExternChannel>>& ExternChannels() const { return m_channels; }

    void CollectDecoders();
    bool AddDecoder(const char* id);
    const char* FirstDecoder();
    const char* NextDecoder();

    bool CloneTaskByIdInto(int taskId, MonitorProjScheme& target) const;
    bool CloneTaskByNameInto(const char* name, MonitorProjScheme& target) const;
    bool CloneProjectInto(const char* name, MonitorProjScheme& target) const;

    // The document (root "TVWallScheme").
    int loadFromFile(const char* path);
    int fromStream(const char* text);
    // Written whole through a temporary file, mode 0600 when it lists external
    // channels (their passwords are in it).
    int saveToFile(const char* path);
    // Prints into buffer (STREAM_CAPACITY bytes); length gets
    // the bytes the print produced.
    int toStream(int* length, char* buffer);
    // Only the screens of that decoder.
    int toStreamOfDecoder(char* buffer, int* length, const char* decoderId);
    // Success does not reset the text, so it is meaningful only right after a call that failed.
    const char* LastError() const { return m_szError; }

private:
    int Fail(int code, const char* text);
    int Read(pugi::xml_document& doc);
    void Build(pugi::xml_document& doc, const char* decoderId);
    int Print(char* buffer, int* length, const char* decoderId);

    std::list<std::unique_ptr<TVWallProject>> m_projects;
    std::list<std::unique_ptr<TVWallTask>> m_tasks;
    std::list<std::unique_ptr<ExternChannel>> m_channels;
    std::set<std::string> m_decoders;
    // Must stay declared after m_decoders: members are initialised in declaration order, and end()
    // needs the set to exist.
    std::set<std::string>::iterator m_decoderCursor = m_decoders.end();
    // The id CreateTask hands out next. Reading a document lifts it above the highest id found
    // there.
    int m_nNextTaskId = 0;
    char m_szError[1024] = {};
};

}  // namespace GXM
