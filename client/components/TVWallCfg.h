#pragma once

#include <map>
#include <memory>
#include <string>

#include "client/components/TVWallCfgScreen.h"

namespace GXM {

// The screens driven by one decoder output channel (their code): types 1, 3,
// 4 and 5 in the first map, type 2 in the second.
class TVWallCfgGroup {
public:
    std::string code;
    int deviceType = 0;

    int AddScreen(int id, std::unique_ptr<TVWallCfgScreen>& screen) { return Add(m_first, id, screen); }
    int AddScreen2(int id, std::unique_ptr<TVWallCfgScreen>& screen) { return Add(m_second, id, screen); }
    std::unique_ptr<TVWallCfgScreen> FindScreen(int id) const { return Find(m_first, id); }
    std::unique_ptr<TVWallCfgScreen> FindScreen2(int id) const { return Find(m_second, id); }
    std::unique_ptr<TVWallCfgScreen> FirstScreen();
    std::unique_ptr<TVWallCfgScreen> NextScreen();
    std::unique_ptr<TVWallCfgScreen> FirstScreen2();
    std::unique_ptr<TVWallCfgScreen> NextScreen2();
    void CopyFrom(const TVWallCfgGroup& other);
    std::unique_ptr<TVWallCfgGroup> Clone() const;
    const std::map<int, std::unique_ptr<TVWallCfgScreen>>& Screens() const { return m_first; }
    const std::map<int, std::unique_ptr<TVWallCfgScreen>>& Screens2() const { return m_second; }

private:
    typedef std::map<int, std::unique_ptr<TVWallCfgScreen>> Screens_;
    static int Add(Screens_& map, int id, std::unique_ptr<TVWallCfgScreen>& screen);
    static std::unique_ptr<TVWallCfgScreen> Find(const Screens_& map, int id);
    Screens_ m_first;
    Screens_::iterator m_firstCursor = m_first.end();
    Screens_ m_second;
    Screens_::iterator m_secondCursor = m_second.end();
};

// One TV wall of the configuration: its screens and its screen groups.
class TVWallCfg {
public:
    int id = 0;
    std::string name;
    std::string code;
    float xmultiple = 0;
    float ymultiple = 0;
    int state = 0;

    // -1 for null or a key held already (the caller keeps the refused record).
    int AddGroup(const std::string& groupCode, std::unique_ptr<TVWallCfgGroup>& group);
    std::unique_ptr<TVWallCfgGroup> FindGroup(const std::string& groupCode) const;
    std::unique_ptr<TVWallCfgGroup> FirstGroup();
    std::unique_ptr<TVWallCfgGroup> NextGroup();
    int AddScreen(int screenId, std::unique_ptr<TVWallCfgScreen>& screen);
    std::unique_ptr<TVWallCfgScreen> FindScreen(int screenId) const;
    std::unique_ptr<TVWallCfgScreen> FirstScreen();
    std::unique_ptr<TVWallCfgScreen> NextScreen();
    void CopyFrom(const TVWallCfg& other);
    std::unique_ptr<TVWallCfg> Clone() const;
    void Clear();
    const std::map<std::string, std::unique_ptr<TVWallCfgGroup>>& Groups() const { return m_groups; }
    const std::map<int, std::unique_ptr<TVWallCfgScreen>>& Screens() const { return m_screens; }
    // The reader's access to a group being built.
    TVWallCfgGroup* GroupOf(const std::string& groupCode, int deviceType);

private:
    std::map<std::string, std::unique_ptr<TVWallCfgGroup>> m_groups;
    std::map<std::string, std::unique_ptr<TVWallCfgGroup>>::iterator m_groupCursor = m_groups.end();
    std::map<int, std::unique_ptr<TVWallCfgScreen>> m_screens;
    std::map<int, std::unique_ptr<TVWallCfgScreen>>::iterator m_screenCursor = m_screens.end();
};

}  // namespace GXM
