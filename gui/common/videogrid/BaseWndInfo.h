#pragma once

#include <QWidget>

#include <map>

namespace GXM {

// The head every per-cell record of a video grid begins with.
struct BaseWndInfo {
    int nWndIndex = 0;
    int nRecordKind = 0;  // 1 playback and live records, 2 local-file records
    int nPlayerType = 0;
    int nPort = 0;
    QWidget* hWnd = nullptr;  // the cell's video surface, the player's "window"
    int nIvsRuleShow = 1;
    int nIvsObjShow = 1;
};

// Cell index to record; the records belong to the grid that made them.
template <typename T>
class CWndInfoMgr {
public:
    virtual ~CWndInfoMgr() = default;

    int Count() const { return int(m_map.size()); }
    T* GetWndInfo(int nIndex) const
    {
        auto it = m_map.find(nIndex);
        return it == m_map.end() ? nullptr : it->second;
    }
    // An index already present keeps its old record.
    void AddWndInfo(int nIndex, T* pInfo) { m_map.emplace(nIndex, pInfo); }
    void Clear() { m_map.clear(); }

private:
    std::map<int, T*> m_map;
};

}  // namespace GXM
