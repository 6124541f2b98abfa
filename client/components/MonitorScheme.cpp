/*
 * Keeps the tasks and the projects in two lists that own them, with lookup, creation, removal and
 * a First/Next walk for both. Projects refer to tasks by numeric id, so deleting a task also
 * strips its items from the projects. Each list has one cursor shared by its callers, hence two
 * walks over the same list cannot be interleaved. Pointers handed out still belong to the lists
 * and dangle once the entry is removed.
 */
#include "client/components/MonitorScheme.h"

#include "client/components/CopyField.h"

namespace GXM {

// A cursor at end() means no walk is running, so a Next call before First returns null instead of
// stepping an unset iterator.
MonitorScheme::MonitorScheme() : m_projectCursor(m_projects.end()), m_taskCursor(m_tasks.end()) {}

MonitorScheme::~MonitorScheme()
{
    ClearProjects();
    ClearTasks();
}

SchemeProject* MonitorScheme::FindProject(const char* name) const
{
    if (!name)
        return nullptr;
    for (const auto& p : m_projects) {
        if (FieldEquals(p->name, name))
            return p.get();
    }
    return nullptr;
}

SchemeProject* MonitorScheme::AddProject(const char* name)
{
    if (!name)
        return nullptr;
    // Names are not checked for duplicates; lookup and deletion by name act on the first match in
    // insertion order.
    m_projects.push_back(std::unique_ptr<SchemeProject>(new SchemeProject(name)));
    return m_projects.back().get();
}

int MonitorScheme::DeleteProject(const char* name)
{
    if (!name)
        return -1;
    for (auto it = m_projects.begin(); it != m_projects.end(); ++it) {
        if (FieldEquals((*it)->name, name)) {
            // Erasing invalidates an iterator to this node, so a cursor standing here is parked at
            // end(). NextProject then returns null, and the walk has to restart with FirstProject.
            if (m_projectCursor == it)
                m_projectCursor = m_projects.end();
            m_projects.erase(it);
            break;
        }
    }
    return 0;
}

void MonitorScheme::ClearProjects()
{
    m_projects.clear();
    m_projectCursor = m_projects.end();
}

int MonitorScheme::AppendProject(std::unique_ptr<SchemeProject> project)
{
    if (!project)
        return -1;
    m_projects.push_back(std::move(project));
    return 0;
}

SchemeProject* MonitorScheme::FirstProject()
{
    m_projectCursor = m_projects.begin();
    return m_projectCursor == m_projects.end() ? nullptr : m_projectCursor->get();
}

SchemeProject* MonitorScheme::NextProject()
{
    if (m_projectCursor == m_projects.end())
        return nullptr;
    ++m_projectCursor;
    return m_projectCursor == m_projects.end() ? nullptr : m_projectCursor->get();
}

SchemeTask* MonitorScheme::FindTaskByName(const char* name) const
{
    if (!name)
        return nullptr;
    for (const auto& t : m_tasks) {
        if (FieldEquals(t->name, name))
            return t.get();
    }
    return nullptr;
}

SchemeTask* MonitorScheme::FindTask(uint32_t id) const
{
    for (const auto& t : m_tasks) {
        if (t->id == id)
            return t.get();
    }
    return nullptr;
}

SchemeTask* MonitorScheme::CreateTask(const char* name, int32_t windowCount)
{
    if (!name)
        return nullptr;
    // Deleting a task does not lower the counter: after ids 1, 2 and 3, deleting 3 still gives the
    // next task 4.
    ++m_nIdCreator;
    m_tasks.push_back(std::unique_ptr<SchemeTask>(new SchemeTask(name, m_nIdCreator, "", windowCount, 0)));
    return m_tasks.back().get();
}

int MonitorScheme::DeleteTaskByName(const char* name)
{
    if (!name)
        return -1;
    for (auto it = m_tasks.begin(); it != m_tasks.end(); ++it) {
        if (FieldEquals((*it)->name, name)) {
            uint32_t id = (*it)->id;
            if (m_taskCursor == it)
                m_taskCursor = m_tasks.end();
            // Holds the task until the function returns, so a name argument that points into the
            // task itself stays readable after the erase.
            std::unique_ptr<SchemeTask> gone = std::move(*it);
            m_tasks.erase(it);
            RemoveTaskFromProjects(id);
            return 0;
        }
    }
    return -1;
}

int MonitorScheme::DeleteTask(uint32_t id)
{
    for (auto it = m_tasks.begin(); it != m_tasks.end(); ++it) {
        if ((*it)->id == id) {
            if (m_taskCursor == it)
                m_taskCursor = m_tasks.end();
            m_tasks.erase(it);
            RemoveTaskFromProjects(id);
            return 0;
        }
    }
    return -1;
}

void MonitorScheme::RemoveTaskFromProjects(uint32_t id)
{
    for (auto& p : m_projects)
        p->RemoveItemsOfTask(id);
}

void MonitorScheme::ClearTasks()
{
    // Project items that name these tasks stay; the next task created gets id 1 again.
    m_tasks.clear();
    m_taskCursor = m_tasks.end();
    m_nIdCreator = 0;
}

int MonitorScheme::AppendTask(std::unique_ptr<SchemeTask> task)
{
    if (!task)
        return -1;
    ++m_nIdCreator;
    // The id the task arrived with is overwritten, so project items must use the new one.
    task->id = m_nIdCreator;
    m_tasks.push_back(std::move(task));
    return 0;
}

SchemeTask* MonitorScheme::FirstTask()
{
    m_taskCursor = m_tasks.begin();
    return m_taskCursor == m_tasks.end() ? nullptr : m_taskCursor->get();
}

SchemeTask* MonitorScheme::NextTask()
{
    if (m_taskCursor == m_tasks.end())
        return nullptr;
    ++m_taskCursor;
    return m_taskCursor == m_tasks.end() ? nullptr : m_taskCursor->get();
}

}  // namespace GXM
