#pragma once

#include <list>
#include <memory>

#include "client/components/SchemeProject.h"
#include "client/components/SchemeRecords.h"
#include "client/components/SchemeTask.h"

class TiXmlDocument;

namespace GXM {

// The tour tasks, their projects and the on-screen text settings of one user:
// the in-memory form of the task document ("task.xml").
class MonitorScheme {
public:
    enum {
        ERR_PARAM = -101,
        ERR_LIBRARY = -102,
        ERR_NO_ROOT = -201,
        ERR_ATTRIBUTE = -202,
    };

    MonitorScheme();
    ~MonitorScheme();
    MonitorScheme(const MonitorScheme&) = delete;
    MonitorScheme& operator=(const MonitorScheme&) = delete;

    bool HasProject(const char* name) const { return FindProject(name) != nullptr; }
    SchemeProject* FindProject(const char* name) const;
    SchemeProject* AddProject(const char* name);
    int DeleteProject(const char* name);
    void ClearProjects();
    int AppendProject(std::unique_ptr<SchemeProject> project);
    SchemeProject* FirstProject();
    SchemeProject* NextProject();
    size_t ProjectCount() const { return m_projects.size(); }

    bool HasTaskName(const char* name) const { return FindTaskByName(name) != nullptr; }
    SchemeTask* FindTaskByName(const char* name) const;
    SchemeTask* FindTask(uint32_t id) const;
    SchemeTask* CreateTask(const char* name, int32_t windowCount);
    int DeleteTaskByName(const char* name);
    int DeleteTask(uint32_t id);
    void RemoveTaskFromProjects(uint32_t id);
    void ClearTasks();
    int AppendTask(std::unique_ptr<SchemeTask> task);
    SchemeTask* FirstTask();
    SchemeTask* NextTask();
    size_t TaskCount() const { return m_tasks.size(); }

    uint32_t IdCreator() const { return m_nIdCreator; }
    SchemeOsdText& Osd() { return m_osd; }
    const char* LastError() const { return m_szError; }

    // The document in files and texts; 0 or one of the codes above, with the
    // last-error text set on failure.
    int loadFromFile(const char* path);
    // Written whole through a temporary file.
    int saveToFile(const char* path);
    int fromStream(const char* text);
    // Prints into buffer (at most capacity bytes, terminated); -102 when the
    // text does not fit, with length at capacity - 1.
    int toStream(char* buffer, int capacity, int* length);
    int parseDocument(TiXmlDocument& document);
    int buildDocument(TiXmlDocument& document);

private:
    typedef std::list<std::unique_ptr<SchemeProject>> Projects;
    typedef std::list<std::unique_ptr<SchemeTask>> Tasks;
    int Fail(int code, const char* text, const char* name = nullptr);
    int ReadTask(void* element);

    Projects m_projects;
    Projects::iterator m_projectCursor;
    Tasks m_tasks;
    Tasks::iterator m_taskCursor;
    uint32_t m_nIdCreator = 0;
    char m_szError[1024] = {};
    SchemeOsdText m_osd;
};

}  // namespace GXM
