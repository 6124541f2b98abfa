/*
 * Manages the items of one project, each tying a task id to its times. MonitorScheme adds items
 * while reading a document and has them removed when their task is deleted. The list owns the
 * items, and a single cursor serves the First/Next walk, so removal has to keep that cursor off
 * erased nodes.
 */
#include "client/components/SchemeProject.h"

#include "client/components/CopyField.h"

namespace GXM {

SchemeProject::SchemeProject(const char* projectName) : m_cursor(m_items.end())
{
    CopyField(name, projectName);
}

SchemeProjectTask* SchemeProject::FindItem(uint32_t taskId, uint32_t beginTime) const
{
    for (const auto& i : m_items) {
        // Items with a run time are passed over: task 5 beginning at 0 with runtime 600 is not
        // found by (5, 0), but with runtime 0 it is.
        if (i->id == taskId && i->beginTime == beginTime && i->runtime == 0)
            return i.get();
    }
    return nullptr;
}

SchemeProjectTask* SchemeProject::AddItem(uint32_t taskId, uint32_t beginTime, uint32_t endTime,
                                          uint32_t runtime)
{
    std::unique_ptr<SchemeProjectTask> item(new SchemeProjectTask);
    item->id = taskId;
    item->beginTime = beginTime;
    item->endTime = endTime;
    item->runtime = runtime;
    m_items.push_back(std::move(item));
    return m_items.back().get();
}

int SchemeProject::RemoveItemsOfTask(uint32_t taskId)
{
    for (auto it = m_items.begin(); it != m_items.end();) {
        if ((*it)->id == taskId) {
            if (m_cursor == it)
                m_cursor = m_items.end();
            // erase() returns the following node, so the loop advances here without ++it. Items of
            // the task go whatever their runtime, unlike in DeleteItem.
            it = m_items.erase(it);
        } else {
            ++it;
        }
    }
    return 0;
}

int SchemeProject::DeleteItem(uint32_t taskId, uint32_t beginTime)
{
    for (auto it = m_items.begin(); it != m_items.end(); ++it) {
        if ((*it)->id == taskId && (*it)->beginTime == beginTime && (*it)->runtime == 0) {
            if (m_cursor == it)
                m_cursor = m_items.end();
            m_items.erase(it);
            return 0;
        }
    }
    return -1;
}

void SchemeProject::ClearItems()
{
    m_items.clear();
    m_cursor = m_items.end();
}

SchemeProjectTask* SchemeProject::FirstItem()
{
    m_cursor = m_items.begin();
    return m_cursor == m_items.end() ? nullptr : m_cursor->get();
}

SchemeProjectTask* SchemeProject::NextItem()
{
    if (m_cursor == m_items.end())
        return nullptr;
    ++m_cursor;
    return m_cursor == m_items.end() ? nullptr : m_cursor->get();
}

int SchemeProject::CopyFrom(const SchemeProject* source)
{
    if (!source)
        return -1;
    CopyField(name, source->name);
    mode = source->mode;
    // Appends deep copies to the items already present; Clone starts from an empty project and so
    // ends up with just the source's items.
    for (const auto& i : source->m_items)
        m_items.push_back(i->Clone());
    return 0;
}

std::unique_ptr<SchemeProject> SchemeProject::Clone() const
{
    std::unique_ptr<SchemeProject> copy(new SchemeProject(""));
    if (copy->CopyFrom(this) != 0)
        return nullptr;
    return copy;
}

}  // namespace GXM
