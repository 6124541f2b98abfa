#pragma once

#include <map>
#include <memory>
#include <string>

namespace GXM {

// A SubTv rectangle of a configured screen.
struct TVWallCfgSubTv {
    int id = 0;
    float left = 0, top = 0, width = 0, height = 0;
};

struct TVWallCfgScreenInfo {
    int id = 0;
    std::string name;
    float left = 0, top = 0, width = 0, height = 0;
    std::string code;
    int unit = 0;
    int seq = 0;
    int type = 0;
    int deviceType = 0;
    int screenAlarmWall = 0;
    int screenSeq = 0;
    std::string sn;
};

// A screen of a TV wall's configuration, with the child screens it is made of
// and its SubTv rectangles. Look-ups hand out copies the caller owns.
class TVWallCfgScreen {
public:
    TVWallCfgScreenInfo info;

    std::unique_ptr<TVWallCfgScreen> Clone() const;
    void CopyFrom(const TVWallCfgScreen& source);
    void SetInfo(const TVWallCfgScreenInfo& in) { info = in; }
    void GetInfo(TVWallCfgScreenInfo& out) const { out = info; }
    void Clear();
    // -1 for null or an id held already (the caller keeps the refused one).
    int AddChild(int id, std::unique_ptr<TVWallCfgScreen>& child);
    std::unique_ptr<TVWallCfgScreen> GetChild(int id) const;
    std::unique_ptr<TVWallCfgScreen> FirstChild();
    std::unique_ptr<TVWallCfgScreen> NextChild();
    int AddSubTv(int id, std::unique_ptr<TVWallCfgSubTv>& subTv);
    std::unique_ptr<TVWallCfgSubTv> GetSubTv(int id) const;
    std::unique_ptr<TVWallCfgSubTv> FirstSubTv();
    std::unique_ptr<TVWallCfgSubTv> NextSubTv();
    const std::map<int, std::unique_ptr<TVWallCfgScreen>>& Children() const { return m_children; }
    const std::map<int, std::unique_ptr<TVWallCfgSubTv>>& SubTvs() const { return m_subTvs; }
    // The reader's replacing store: a later element of the same id wins.
    void PutChild(int id, std::unique_ptr<TVWallCfgScreen> child) { m_children[id] = std::move(child); }
    void PutSubTv(int id, const TVWallCfgSubTv& subTv) { m_subTvs[id].reset(new TVWallCfgSubTv(subTv)); }

private:
    std::map<int, std::unique_ptr<TVWallCfgScreen>> m_children;
    std::map<int, std::unique_ptr<TVWallCfgScreen>>::iterator m_child = m_children.end();
    std::map<int, std::unique_ptr<TVWallCfgSubTv>> m_subTvs;
    std::map<int, std::unique_ptr<TVWallCfgSubTv>>::iterator m_subTv = m_subTvs.end();
};

}  // namespace GXM
