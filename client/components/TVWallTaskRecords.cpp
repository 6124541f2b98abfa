#include "client/components/TVWallTaskRecords.h"

#include <algorithm>

#include "client/components/CopyField.h"

namespace GXM {

TVWallTaskChannel* TVWallTaskWnd::AddChannel(const TVWallTaskChannelAttrs& a)
{
    std::unique_ptr<TVWallTaskChannel> c(new TVWallTaskChannel);
    CopyField(c->id, a.id.c_str());
    CopyField(c->deviceId, a.deviceId.c_str());
    c->no = a.no;
    c->subStream = a.subStream;
    c->timeSpan = a.timeSpan;
    c->presetPos = a.presetPos;
    c->manufacturerType = a.manufacturerType;
    c->trackID = a.trackID;
    c->alarmType = a.alarmType;
    c->devType = a.devType;
    if (!a.OsdText.empty())
        CopyField(c->OsdText, a.OsdText.c_str());
    c->enableOsd = a.enableOsd;
    c->connType = a.connType;
    c->patrolMode = a.patrolMode;
    c->fishFitMode = a.fishFitMode;
    c->fishShowMode = a.fishShowMode;
    CopyField(c->groupId, a.groupId.c_str());
    m_channels.push_back(std::move(c));
    return m_channels.back().get();
}

TVWallTaskChannel* TVWallTaskWnd::AddChannelFromParams(const char* channelId, const char* deviceId, int no,
                                                       int subStream, int timeSpan, int presetPos,
                                                       int manufacturerType, int trackID, const char* osdText,
                                                       bool enableOsd, int connType)
{
    std::unique_ptr<TVWallTaskChannel> c(new TVWallTaskChannel);
    CopyField(c->id, channelId);
    CopyField(c->deviceId, deviceId);
    c->no = no;
    c->subStream = subStream;
    c->timeSpan = timeSpan;
    c->presetPos = presetPos;
    c->manufacturerType = manufacturerType;
    c->trackID = trackID;
    if (osdText && *osdText)
        CopyField(c->OsdText, osdText);
    c->enableOsd = enableOsd;
    c->connType = connType;
    m_channels.push_back(std::move(c));
    return m_channels.back().get();
}

int TVWallTaskWnd::AppendChannel(std::unique_ptr<TVWallTaskChannel> channel)
{
    if (!channel)
        return -1;
    m_channels.push_back(std::move(channel));
    return 0;
}

int TVWallTaskWnd::RemoveChannel(const char* channelId)
{
    for (auto it = m_channels.begin(); it != m_channels.end(); ++it) {
        if (FieldEquals((*it)->id, channelId)) {
            if (m_walk == it)
                m_walk = m_channels.end();
            if (m_cycle == it)
                m_cycle = m_channels.end();
            m_channels.erase(it);
            return 0;
        }
    }
    return -1;
}

void TVWallTaskWnd::ClearChannels()
{
    m_channels.clear();
    m_walk = m_cycle = m_channels.end();
}

TVWallTaskChannel* TVWallTaskWnd::FirstChannel()
{
    m_walk = m_channels.begin();
    return m_walk == m_channels.end() ? nullptr : m_walk->get();
}

TVWallTaskChannel* TVWallTaskWnd::NextChannel()
{
    if (m_walk == m_channels.end())
        return nullptr;
    ++m_walk;
    return m_walk == m_channels.end() ? nullptr : m_walk->get();
}

TVWallTaskChannel* TVWallTaskWnd::NextChannelCyclic(bool advance)
{
    if (m_channels.empty())
        return nullptr;
    if (advance && m_cycle != m_channels.end() && ++m_cycle != m_channels.end())
        return m_cycle->get();
    m_cycle = m_channels.begin();
    return m_cycle->get();
}

int TVWallTaskWnd::CopyFrom(const TVWallTaskWnd* other)
{
    if (!other)
        return -1;
    info = other->info;
    ClearChannels();
    for (const auto& c : other->m_channels)
        m_channels.push_back(c->Clone());
    return 0;
}

std::unique_ptr<TVWallTaskWnd> TVWallTaskWnd::Clone() const
{
    std::unique_ptr<TVWallTaskWnd> copy(new TVWallTaskWnd(id));
    copy->CopyFrom(this);
    return copy;
}

int TVWallTaskScreen::CreateWindows(int n)
{
    if (n < 0 || m_windows.size() + static_cast<size_t>(n) > MAX_WINDOWS)
        return -1;
    for (int i = 0; i < n; ++i)
        m_windows.push_back(std::unique_ptr<TVWallTaskWnd>(new TVWallTaskWnd(i)));
    return 0;
}

TVWallTaskWnd* TVWallTaskScreen::FirstWindow()
{
    m_walk = 0;
    return m_windows.empty() ? nullptr : m_windows[0].get();
}

TVWallTaskWnd* TVWallTaskScreen::NextWindow()
{
    if (m_walk >= m_windows.size())
        return nullptr;
    ++m_walk;
    return m_walk < m_windows.size() ? m_windows[m_walk].get() : nullptr;
}

TVWallTaskWnd* TVWallTaskScreen::WindowAt(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= m_windows.size())
        return nullptr;
    return m_windows[static_cast<size_t>(index)].get();
}

TVWallTaskWnd* TVWallTaskScreen::NextWindowCyclic(int restart)
{
    if (m_windows.empty())
        return nullptr;
    if (restart < 1) {
        m_cycle = 0;
    } else if (++m_cycle >= m_windows.size()) {
        m_cycle = 0;
    }
    return m_windows[m_cycle].get();
}

int TVWallTaskScreen::RemoveWindow(int id)
{
    for (auto it = m_windows.begin(); it != m_windows.end(); ++it) {
        if ((*it)->id == id) {
            m_windows.erase(it);
            m_walk = m_cycle = 0;
            return 0;
        }
    }
    return -1;
}

void TVWallTaskScreen::ClearWindows()
{
    m_windows.clear();
    m_walk = m_cycle = 0;
}

int TVWallTaskScreen::CopyFrom(const TVWallTaskScreen* other)
{
    if (!other)
        return -1;
    info = other->info;
    if (other->m_windows.size() > static_cast<size_t>(std::max(0, info.splitNum)))
        return -1;
    ClearWindows();
    if (CreateWindows(info.splitNum) != 0)
        return -1;
    for (size_t i = 0; i < other->m_windows.size(); ++i) {
        if (other->m_windows[i]) {
            m_windows[i]->id = other->m_windows[i]->id;
            m_windows[i]->CopyFrom(other->m_windows[i].get());
        }
    }
    return 0;
}

std::unique_ptr<TVWallTaskScreen> TVWallTaskScreen::Clone() const
{
    std::unique_ptr<TVWallTaskScreen> copy(new TVWallTaskScreen(wndNo));
    if (copy->CopyFrom(this) != 0)
        return nullptr;
    return copy;
}

int TVWallTask::CreateScreens(int n)
{
    m_screens.clear();
    if (n < 0 || n > MAX_SCREENS)
        return -1;
    for (int i = 0; i < n; ++i)
        m_screens.push_back(std::unique_ptr<TVWallTaskScreen>(new TVWallTaskScreen(i)));
    base.screenCount = n;
    return 0;
}

TVWallTaskScreen* TVWallTask::ScreenAt(size_t index) const
{
    return index < m_screens.size() ? m_screens[index].get() : nullptr;
}

int TVWallTask::AppendScreenCopy(const TVWallTaskScreen* screen)
{
    if (!screen)
        return -1;
    m_screens.push_back(screen->Clone());
    return static_cast<int>(m_screens.size()) - 1;
}

int TVWallTask::CopyFrom(const TVWallTask* other)
{
    if (!other)
        return -1;
    m_screens.clear();
    base = other->base;
    for (const auto& s : other->m_screens) {
        if (s)
            m_screens.push_back(s->Clone());
    }
    return 0;
}

std::unique_ptr<TVWallTask> TVWallTask::Clone() const
{
    std::unique_ptr<TVWallTask> copy(new TVWallTask(id));
    copy->CopyFrom(this);
    return copy;
}

}  // namespace GXM
