/*
 * Keeps one task's windows in a fixed array where a window's own index is its slot, beside an
 * optional split. The stored count and the filled slots are separate state: the constructor takes
 * a count without making windows, and PutWindow fills a slot without touching windowCount. Deep
 * copies go through CopyFrom, which Clone runs on a blank task.
 */
#include "client/components/SchemeTask.h"

#include "client/components/CopyField.h"

namespace GXM {

SchemeTask::SchemeTask(const char* taskName, uint32_t taskId, const char* taskText, int32_t count,
                       int32_t taskRight)
    : windowCount(count), right(taskRight), id(taskId)
{
    CopyField(name, taskName);
    CopyField(text, taskText);
}

SchemeWindow* SchemeTask::GetWindow(int index) const
{
    if (index < 0 || index >= SCHEME_MAX_WINDOWS)
        return nullptr;
    return m_windows[index].get();
}

int SchemeTask::SetWindowCount(int count)
{
    if (count > SCHEME_MAX_WINDOWS)
        return -1;
    windowCount = count;
    // Only fills gaps: going from 4 to 2 leaves windows 2 and 3 in their slots, where
    // ResizeWindows would free them.
    for (int i = 0; i < count; ++i) {
        if (!m_windows[i])
            m_windows[i].reset(new SchemeWindow(i));
    }
    return 0;
}

int SchemeTask::ResizeWindows(int count)
{
    if (count > SCHEME_MAX_WINDOWS)
        return -1;
    // A negative count frees slots as 0 does but is stored as given. From 5 windows, a count of 2
    // frees slots 2 to 4, and a count of 7 makes 5 and 6.
    int from = count < 0 ? 0 : count;
    if (from < windowCount) {
        for (int i = from; i < windowCount && i < SCHEME_MAX_WINDOWS; ++i)
            m_windows[i].reset();
    } else {
        for (int i = windowCount < 0 ? 0 : windowCount; i < count; ++i) {
            if (!m_windows[i])
                m_windows[i].reset(new SchemeWindow(i));
        }
    }
    windowCount = count;
    return 0;
}

int SchemeTask::PutWindow(std::unique_ptr<SchemeWindow> window)
{
    if (!window || window->Index() < 0 || window->Index() >= SCHEME_MAX_WINDOWS)
        return -1;
    int slot = window->Index();
    m_windows[slot] = std::move(window);
    return 0;
}

void SchemeTask::ClearWindows()
{
    for (auto& w : m_windows)
        w.reset();
    windowCount = 0;
}

SchemeSplit* SchemeTask::CreateSplit(int32_t count, int32_t row, int32_t col)
{
    if (count < 1 || row < 1 || col < 1)
        return nullptr;
    // An existing split comes back with its old shape and the arguments are ignored; call
    // DeleteSplit first to get a new one.
    if (!m_split)
        m_split.reset(new SchemeSplit(count, row, col));
    return m_split.get();
}

void SchemeTask::Free()
{
    ClearWindows();
    m_split.reset();
}

int SchemeTask::CopyFrom(const SchemeTask* source)
{
    if (!source)
        return -1;
    ClearWindows();
    // Windows at or beyond the source's windowCount are not copied, even if PutWindow stored them.
    for (int i = 0; i < source->windowCount && i < SCHEME_MAX_WINDOWS; ++i) {
        if (source->m_windows[i]) {
            std::unique_ptr<SchemeWindow> copy = source->m_windows[i]->Clone();
            int slot = copy->Index();
            if (slot >= 0 && slot < SCHEME_MAX_WINDOWS)
                m_windows[slot] = std::move(copy);
        }
    }
    id = source->id;
    CopyField(name, source->name);
    windowCount = source->windowCount;
    CopyField(text, source->text);
    right = source->right;
    m_split.reset();
    if (source->m_split)
        m_split = source->m_split->Clone();
    return 0;
}

std::unique_ptr<SchemeTask> SchemeTask::Clone() const
{
    std::unique_ptr<SchemeTask> copy(new SchemeTask("", 0, "", 0, 0));
    if (copy->CopyFrom(this) != 0)
        return nullptr;
    return copy;
}

}  // namespace GXM
