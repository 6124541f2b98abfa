#include "client/components/TVWallCfgScreen.h"

namespace GXM {

std::unique_ptr<TVWallCfgScreen> TVWallCfgScreen::Clone() const
{
    std::unique_ptr<TVWallCfgScreen> copy(new TVWallCfgScreen);
    copy->CopyFrom(*this);
    return copy;
}

void TVWallCfgScreen::CopyFrom(const TVWallCfgScreen& source)
{
    if (&source == this)
        return;
    Clear();
    info = source.info;
    for (const auto& c : source.m_children)
        m_children[c.first] = c.second->Clone();
    for (const auto& s : source.m_subTvs)
        m_subTvs[s.first].reset(new TVWallCfgSubTv(*s.second));
}

void TVWallCfgScreen::Clear()
{
    m_children.clear();
    m_subTvs.clear();
    m_child = m_children.end();
    m_subTv = m_subTvs.end();
}

int TVWallCfgScreen::AddChild(int id, std::unique_ptr<TVWallCfgScreen>& child)
{
    if (!child || m_children.count(id))
        return -1;
    m_children[id] = std::move(child);
    return 0;
}

std::unique_ptr<TVWallCfgScreen> TVWallCfgScreen::GetChild(int id) const
{
    auto it = m_children.find(id);
    return it == m_children.end() ? nullptr : it->second->Clone();
}

std::unique_ptr<TVWallCfgScreen> TVWallCfgScreen::FirstChild()
{
    m_child = m_children.begin();
    return m_child == m_children.end() ? nullptr : m_child->second->Clone();
}

std::unique_ptr<TVWallCfgScreen> TVWallCfgScreen::NextChild()
{
    if (m_child == m_children.end() || ++m_child == m_children.end())
        return nullptr;
    return m_child->second->Clone();
}

int TVWallCfgScreen::AddSubTv(int id, std::unique_ptr<TVWallCfgSubTv>& subTv)
{
    if (!subTv || m_subTvs.count(id))
        return -1;
    m_subTvs[id] = std::move(subTv);
    return 0;
}

std::unique_ptr<TVWallCfgSubTv> TVWallCfgScreen::GetSubTv(int id) const
{
    auto it = m_subTvs.find(id);
    return it == m_subTvs.end() ? nullptr : std::unique_ptr<TVWallCfgSubTv>(new TVWallCfgSubTv(*it->second));
}

std::unique_ptr<TVWallCfgSubTv> TVWallCfgScreen::FirstSubTv()
{
    m_subTv = m_subTvs.begin();
    return m_subTv == m_subTvs.end() ? nullptr
                                     : std::unique_ptr<TVWallCfgSubTv>(new TVWallCfgSubTv(*m_subTv->second));
}

std::unique_ptr<TVWallCfgSubTv> TVWallCfgScreen::NextSubTv()
{
    if (m_subTv == m_subTvs.end() || ++m_subTv == m_subTvs.end())
        return nullptr;
    return std::unique_ptr<TVWallCfgSubTv>(new TVWallCfgSubTv(*m_subTv->second));
}

}  // namespace GXM
