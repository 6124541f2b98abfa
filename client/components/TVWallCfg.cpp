#include "client/components/TVWallCfg.h"

namespace GXM {

int TVWallCfgGroup::Add(Screens_& map, int id, std::unique_ptr<TVWallCfgScreen>& screen)
{
    if (!screen || map.count(id))
        return -1;
    map[id] = std::move(screen);
    return 0;
}

std::unique_ptr<TVWallCfgScreen> TVWallCfgGroup::Find(const Screens_& map, int id)
{
    auto it = map.find(id);
    return it == map.end() ? nullptr : it->second->Clone();
}

std::unique_ptr<TVWallCfgScreen> TVWallCfgGroup::FirstScreen()
{
    m_firstCursor = m_first.begin();
    return m_firstCursor == m_first.end() ? nullptr : m_firstCursor->second->Clone();
}

std::unique_ptr<TVWallCfgScreen> TVWallCfgGroup::NextScreen()
{
    if (m_firstCursor == m_first.end() || ++m_firstCursor == m_first.end())
        return nullptr;
    return m_firstCursor->second->Clone();
}

std::unique_ptr<TVWallCfgScreen> TVWallCfgGroup::FirstScreen2()
{
    m_secondCursor = m_second.begin();
    return m_secondCursor == m_second.end() ? nullptr : m_secondCursor->second->Clone();
}

std::unique_ptr<TVWallCfgScreen> TVWallCfgGroup::NextScreen2()
{
    if (m_secondCursor == m_second.end() || ++m_secondCursor == m_second.end())
        return nullptr;
    return m_secondCursor->second->Clone();
}

void TVWallCfgGroup::CopyFrom(const TVWallCfgGroup& other)
{
    if (&other == this)
        return;
    code = other.code;
    deviceType = other.deviceType;
    for (const auto& s : other.m_first)
        m_first[s.first] = s.second->Clone();
    for (const auto& s : other.m_second)
        m_second[s.first] = s.second->Clone();
    m_firstCursor = m_first.end();
    m_secondCursor = m_second.end();
}

std::unique_ptr<TVWallCfgGroup> TVWallCfgGroup::Clone() const
{
    std::unique_ptr<TVWallCfgGroup> copy(new TVWallCfgGroup);
    copy->CopyFrom(*this);
    return copy;
}

int TVWallCfg::AddGroup(const std::string& groupCode, std::unique_ptr<TVWallCfgGroup>& group)
{
    if (!group || m_groups.count(groupCode))
        return -1;
    m_groups[groupCode] = std::move(group);
    return 0;
}

std::unique_ptr<TVWallCfgGroup> TVWallCfg::FindGroup(const std::string& groupCode) const
{
    auto it = m_groups.find(groupCode);
    return it == m_groups.end() ? nullptr : it->second->Clone();
}

std::unique_ptr<TVWallCfgGroup> TVWallCfg::FirstGroup()
{
    m_groupCursor = m_groups.begin();
    return m_groupCursor == m_groups.end() ? nullptr : m_groupCursor->second->Clone();
}

std::unique_ptr<TVWallCfgGroup> TVWallCfg::NextGroup()
{
    if (m_groupCursor == m_groups.end() || ++m_groupCursor == m_groups.end())
        return nullptr;
    return m_groupCursor->second->Clone();
}

int TVWallCfg::AddScreen(int screenId, std::unique_ptr<TVWallCfgScreen>& screen)
{
    if (!screen || m_screens.count(screenId))
        return -1;
    m_screens[screenId] = std::move(screen);
    return 0;
}

std::unique_ptr<TVWallCfgScreen> TVWallCfg::FindScreen(int screenId) const
{
    auto it = m_screens.find(screenId);
    return it == m_screens.end() ? nullptr : it->second->Clone();
}

std::unique_ptr<TVWallCfgScreen> TVWallCfg::FirstScreen()
{
    m_screenCursor = m_screens.begin();
    return m_screenCursor == m_screens.end() ? nullptr : m_screenCursor->second->Clone();
}

std::unique_ptr<TVWallCfgScreen> TVWallCfg::NextScreen()
{
    if (m_screenCursor == m_screens.end() || ++m_screenCursor == m_screens.end())
        return nullptr;
    return m_screenCursor->second->Clone();
}

void TVWallCfg::CopyFrom(const TVWallCfg& other)
{
    if (&other == this)
        return;
    id = other.id;
    name = other.name;
    code = other.code;
    xmultiple = other.xmultiple;
    ymultiple = other.ymultiple;
    state = other.state;
    for (const auto& g : other.m_groups)
        m_groups[g.first] = g.second->Clone();
    for (const auto& s : other.m_screens)
        m_screens[s.first] = s.second->Clone();
    m_groupCursor = m_groups.end();
    m_screenCursor = m_screens.end();
}

std::unique_ptr<TVWallCfg> TVWallCfg::Clone() const
{
    std::unique_ptr<TVWallCfg> copy(new TVWallCfg);
    copy->CopyFrom(*this);
    return copy;
}

void TVWallCfg::Clear()
{
    m_groups.clear();
    m_screens.clear();
    m_groupCursor = m_groups.end();
    m_screenCursor = m_screens.end();
}

TVWallCfgGroup* TVWallCfg::GroupOf(const std::string& groupCode, int deviceType)
{
    std::unique_ptr<TVWallCfgGroup>& group = m_groups[groupCode];
    if (!group) {
        group.reset(new TVWallCfgGroup);
        group->code = groupCode;
        group->deviceType = deviceType;
    }
    return group.get();
}

}  // namespace GXM
