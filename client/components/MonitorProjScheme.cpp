/*
 * Holds a TV-wall scheme in memory: it creates, finds, copies and removes tasks, plans and
 * external channels, and walks the decoder ids that the tasks' screens name. Plans refer to tasks
 * by id alone, so deleting a task takes a second pass over the plans to drop its runs. The lists
 * own their entries, and the raw pointers handed out last until that entry is deleted or its list
 * is cleared. Searches go in insertion order and stop at the first match. FirstDecoder fills the
 * decoder set and places the cursor that NextDecoder moves, so it has to run first.
 */
#include "client/components/MonitorProjScheme.h"

#include "client/components/CopyField.h"

namespace GXM {

TVWallProject::TVWallProject(const char* projectName, int projectType) : type(projectType)
{
    CopyField(name, projectName);
}

// Equal runs are not looked for, so the same taskId and beginTime can be held twice. The returned
// pointer survives later additions, because list nodes do not move.
TVWallProjectItem* TVWallProject::AddItem(int taskId, int beginTime, int endTime, int span)
{
    m_items.push_back(TVWallProjectItem{taskId, beginTime, endTime, span});
    return &m_items.back();
}

TVWallProjectItem* TVWallProject::FindItem(int taskId, int beginTime) const
{
    for (const auto& i : m_items) {
        if (i.taskId == taskId && i.beginTime == beginTime)
            return const_cast<TVWallProjectItem*>(&i);
    }
    return nullptr;
}

// Drops the first run that matches both keys, and returns straight after erase because the
// iterator is no longer valid then.
int TVWallProject::RemoveItem(int taskId, int beginTime)
{
    for (auto it = m_items.begin(); it != m_items.end(); ++it) {
        if (it->taskId == taskId && it->beginTime == beginTime) {
            m_items.erase(it);
            return 0;
        }
    }
    return -1;
}

void TVWallProject::RemoveTaskItems(int taskId)
{
    m_items.remove_if([taskId](const TVWallProjectItem& i) { return i.taskId == taskId; });
}

int TVWallProject::CopyFrom(const TVWallProject* other)
{
    if (!other)
        return -1;
    CopyField(name, other->name);
    type = other->type;
    m_items = other->m_items;
    return 0;
}

std::unique_ptr<TVWallProject> TVWallProject::Clone() const
{
    // These constructor values do not matter: CopyFrom overwrites the name, the type and the
    // items.
    std::unique_ptr<TVWallProject> copy(new TVWallProject("", 0));
    copy->CopyFrom(this);
    return copy;
}

TVWallTask* MonitorProjScheme::CreateTask(const char* name, int screenCount, int tvWallCfgId)
{
    std::unique_ptr<TVWallTask> task(new TVWallTask(m_nNextTaskId));
    CopyField(task->base.name, name);
    task->base.tvWallCfgId = tvWallCfgId;
    if (task->CreateScreens(screenCount) != 0)
        return nullptr;
    // An id is used up only once the screens exist. If CreateScreens fails with the counter at 5,
    // the new task is freed and the next one gets 5 again.
    ++m_nNextTaskId;
    m_tasks.push_back(std::move(task));
    return m_tasks.back().get();
}

// Takes ownership but leaves m_nNextTaskId as it is; Read moves the counter itself after
// appending.
TVWallTask* MonitorProjScheme::AppendTask(std::unique_ptr<TVWallTask> task)
{
    if (!task)
        return nullptr;
    m_tasks.push_back(std::move(task));
    return m_tasks.back().get();
}

TVWallTask* MonitorProjScheme::FindTask(int id) const
{
    for (const auto& t : m_tasks) {
        if (t->id == id)
            return t.get();
    }
    return nullptr;
}

TVWallTask* MonitorProjScheme::FindTaskByName(const char* name) const
{
    for (const auto& t : m_tasks) {
        if (FieldEquals(t->base.name, name))
            return t.get();
    }
    return nullptr;
}

int MonitorProjScheme::DeleteTask(int id)
{
    for (auto it = m_tasks.begin(); it != m_tasks.end(); ++it) {
        if ((*it)->id == id) {
            m_tasks.erase(it);
            RemoveTaskFromProjects(id);
            return 0;
        }
    }
    return -1;
}

int MonitorProjScheme::DeleteTaskByName(const char* name, bool fromPlans)
{
    if (!name)
        return -1;
    for (auto it = m_tasks.begin(); it != m_tasks.end(); ++it) {
        if (FieldEquals((*it)->base.name, name)) {
            // The id has to be read before erase, which destroys the task.
            int id = (*it)->id;
            m_tasks.erase(it);
            if (fromPlans)
                RemoveTaskFromProjects(id);
            return 0;
        }
    }
    return -1;
}

void MonitorProjScheme::RemoveTaskFromProjects(int taskId)
{
    for (auto& p : m_projects)
        p->RemoveTaskItems(taskId);
}

// Numbering starts from 0 again while plan items stay as they are. The document loaders clear the
// plans first, so no old run is left naming a reused id.
void MonitorProjScheme::ClearTasks()
{
    m_tasks.clear();
    m_nNextTaskId = 0;
}

TVWallProject* MonitorProjScheme::AddProject(const char* name, int type)
{
    if (!name)
        return nullptr;
    m_projects.push_back(std::unique_ptr<TVWallProject>(new TVWallProject(name, type)));
    return m_projects.back().get();
}

TVWallProject* MonitorProjScheme::AppendProject(std::unique_ptr<TVWallProject> project)
{
    if (!project)
        return nullptr;
    m_projects.push_back(std::move(project));
    return m_projects.back().get();
}

TVWallProject* MonitorProjScheme::FindProject(const char* name) const
{
    for (const auto& p : m_projects) {
        if (FieldEquals(p->name, name))
            return p.get();
    }
    return nullptr;
}

// Gives -1 for a null name only; a name that no plan has also gives 0.
int MonitorProjScheme::DeleteProject(const char* name)
{
    if (!name)
        return -1;
    for (auto it = m_projects.begin(); it != m_projects.end(); ++it) {
        if (FieldEquals((*it)->name, name)) {
            m_projects.erase(it);
            break;
        }
    }
    return 0;
}

ExternChannel* MonitorProjScheme::AddExternChannel(const char* id, const char* ip, int port,
                                                   const char* username, const char* password, int no,
                                                   int type, int channelNum)
{
    // The first entry for an id wins: if it is already held, the other arguments are ignored and
    // the held channel comes back unchanged.
    if (ExternChannel* held = FindExternChannel(id))
        return held;
    std::unique_ptr<ExternChannel> c(new ExternChannel);
    CopyField(c->id, id);
    // A std::string must not be assigned from a null pointer, so missing text is stored as empty.
    c->ip = ip ? ip : "";
    c->port = port;
    c->username = username ? username : "";
    c->password = password ? password : "";
    c->no = no;
    c->type = type;
    c->channelNum = channelNum;
    m_channels.push_back(std::move(c));
    return m_channels.back().get();
}

ExternChannel* MonitorProjScheme::CopyExternChannel(const ExternChannel& c)
{
    return AddExternChannel(c.id, c.ip.c_str(), c.port, c.username.c_str(), c.password.c_str(), c.no, c.type,
                            c.channelNum);
}

ExternChannel* MonitorProjScheme::FindExternChannel(const char* id) const
{
    if (!id)
        return nullptr;
    for (const auto& c : m_channels) {
        if (FieldEquals(c->id, id))
            return c.get();
    }
    return nullptr;
}

// True only for an id that was not yet in the set; null, empty and known ids give false.
bool MonitorProjScheme::AddDecoder(const char* id)
{
    if (!id || !*id)
        return false;
    return m_decoders.insert(id).second;
}

void MonitorProjScheme::CollectDecoders()
{
    for (const auto& t : m_tasks) {
        for (size_t i = 0; i < t->ScreenCount(); ++i) {
            if (TVWallTaskScreen* s = t->ScreenAt(i))
                AddDecoder(s->info.decodeId);
        }
    }
}

// The walk is sorted and without repeats: screens naming b, a, b yield a, then b, then null.
// Inserting into a set leaves its iterators and elements in place, so the cursor and the returned
// text stay good if AddDecoder runs during a walk.
const char* MonitorProjScheme::FirstDecoder()
{
    CollectDecoders();
    m_decoderCursor = m_decoders.begin();
    return m_decoderCursor == m_decoders.end() ? nullptr : m_decoderCursor->c_str();
}

const char* MonitorProjScheme::NextDecoder()
{
    // Moving past end() is undefined, so a finished walk keeps giving null. The cursor also starts
    // at end(), which covers a call made before FirstDecoder.
    if (m_decoderCursor == m_decoders.end())
        return nullptr;
    ++m_decoderCursor;
    return m_decoderCursor == m_decoders.end() ? nullptr : m_decoderCursor->c_str();
}

bool MonitorProjScheme::CloneTaskByIdInto(int taskId, MonitorProjScheme& target) const
{
    TVWallTask* task = FindTask(taskId);
    if (!task)
        return false;
    target.AppendTask(task->Clone());
    // The target also gets a new plan with a single run of the task, its begin and end both -1.
    // Another call adds another plan of the same name.
    target.AddProject("NewTmpName", 0)->AddItem(task->id, -1, -1, 0);
    return true;
}

bool MonitorProjScheme::CloneTaskByNameInto(const char* name, MonitorProjScheme& target) const
{
    TVWallTask* task = FindTaskByName(name);
    return task && CloneTaskByIdInto(task->id, target);
}

bool MonitorProjScheme::CloneProjectInto(const char* name, MonitorProjScheme& target) const
{
    TVWallProject* project = FindProject(name);
    if (!project)
        return false;
    target.AppendProject(project->Clone());
    for (const TVWallProjectItem& item : project->Items()) {
        TVWallTask* task = FindTask(item.taskId);
        if (!task)
            return false;
        target.AppendTask(task->Clone());
    }
    return true;
}

}  // namespace GXM
