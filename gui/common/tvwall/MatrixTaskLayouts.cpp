// The layouts of the task's screens: cells or windows, their places, levels,
// frame marks and sound, without widgets.
#include "gui/common/tvwall/MatrixTaskDraft.h"

#include <algorithm>
#include <cstring>

namespace GXM {

namespace {

bool SameWindow(const TVWallTaskWndInfo& a, const TVWallTaskWndInfo& b)
{
    // Places are compared exactly, so the smallest move counts as a change. The names are compared
    // up to their terminator; bytes behind it do not matter.
    return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height &&
           a.zorder == b.zorder && std::strcmp(a.name, b.name) == 0 && a.isAlarm == b.isAlarm &&
           a.isHighLight == b.isHighLight && a.isOpenAudio == b.isOpenAudio;
}

bool SameLayout(const BandOprTaskInfo& a, const BandOprTaskInfo& b)
{
    // The four-iterator form of std::equal compares the sizes too: layouts with the same count but
    // a different number of stored windows differ, and neither map is read past its end.
    return a.mode == b.mode && a.windowCount == b.windowCount &&
           std::equal(a.windows.begin(), a.windows.end(), b.windows.begin(), b.windows.end(),
                      [](const auto& x, const auto& y) {
                          return x.first == y.first && SameWindow(x.second, y.second);
                      });
}

// The corner is moved in first and the size then cut to what is left: left 70 with width 50 gives
// width 30, while left -10 with width 50 gives left 0 and keeps the 50.
WndPlace Inside(WndPlace p)
{
    p.fLeft = std::max(0.0f, p.fLeft);
    p.fTop = std::max(0.0f, p.fTop);
    if (p.fLeft + p.fWidth > 100)
        p.fWidth = 100 - p.fLeft;
    if (p.fTop + p.fHeight > 100)
        p.fHeight = 100 - p.fTop;
    return p;
}

void Put(TVWallTaskWndInfo& info, const WndPlace& place)
{
    const WndPlace p = Inside(place);
    info.left = p.fLeft;
    info.top = p.fTop;
    info.width = p.fWidth;
    info.height = p.fHeight;
}

}  // namespace

void MatrixTaskDraft::Name(TVWallTaskWndInfo& info, int nWndIndex) const
{
    const std::string strName = m_rules.windowName ? m_rules.windowName(nWndIndex) : std::string();
    // Cut at a character's start, so that a long name stays valid UTF-8.
    size_t nKeep = std::min(strName.size(), sizeof info.name - 1);
    // nKeep is the first byte left out. While that is a continuation byte (10xxxxxx), the cut lies
    // inside a character and moves back: with room for 31 bytes and a three-byte character at 30
    // to 32, it stops at 30 and drops the whole character. A name that fits skips the loop.
    while (nKeep < strName.size() && nKeep > 0 && (static_cast<unsigned char>(strName[nKeep]) & 0xC0) == 0x80)
        --nKeep;
    std::memset(info.name, 0, sizeof info.name);
    std::memcpy(info.name, strName.data(), nKeep);
}

// Cells are keyed 0 to nCount - 1 without gaps, which LayoutsToSave relies on when it cuts the
// list. Their sound is -1, whereas windows have 0 or 1.
BandOprTaskInfo MatrixTaskDraft::SplitLayout(int nCount) const
{
    BandOprTaskInfo layout;
    layout.mode = 0;
    layout.windowCount = nCount;
    for (int i = 0; i < nCount; ++i) {
        TVWallTaskWndInfo& cell = layout.windows[i];
        cell.isHighLight = 0;
        cell.isOpenAudio = -1;
    }
    return layout;
}

// A loaded layout is rebuilt: of cells just the count and the frame marks survive; of windows the
// place, frame and sound are brought into range and the name is made anew from the index.
BandOprTaskInfo MatrixTaskDraft::ShownLayout(const BandOprTaskInfo& loaded) const
{
    if (loaded.mode == 0) {
        // A count the grid has no cells for leaves the screen at one cell.
        const bool bCount = m_rules.isSplitCount && m_rules.isSplitCount(loaded.windowCount);
        BandOprTaskInfo layout = SplitLayout(bCount ? loaded.windowCount : 1);
        for (auto& cell : layout.windows) {
            const auto it = loaded.windows.find(cell.first);
            cell.second.isHighLight = it != loaded.windows.end() && it->second.isHighLight == 1 ? 1 : 0;
        }
        return layout;
    }
    BandOprTaskInfo layout;
    layout.mode = 1;
    int nTaken = 0;
    for (const auto& item : loaded.windows) {
        // windowCount limits how many stored entries are read, in key order: with a count of 2 and
        // windows 0, 1 and 4, window 4 is left out.
        if (nTaken >= loaded.windowCount)
            break;
        ++nTaken;
        // A key out of range would make a window no index can name.
        if (item.first < 0)
            continue;
        TVWallTaskWndInfo info = item.second;
        Put(info, WndPlace{info.left, info.top, info.width, info.height});
        info.isHighLight = info.isHighLight == 1 ? 1 : 0;
        info.isOpenAudio = info.isOpenAudio == 1 ? 1 : 0;
        Name(info, item.first);
        layout.windows[item.first] = info;
    }
    layout.windowCount = int(layout.windows.size());
    return layout;
}

void MatrixTaskDraft::SetScreen(int nScreenId, const ScreenLimits& limits)
{
    m_screens[nScreenId] = limits;
    // A layout that is already there stays, so new limits do not cost the screen its cells or
    // windows.
    if (m_layouts.count(nScreenId) == 0)
        m_layouts[nScreenId] = SplitLayout(1);
}

void MatrixTaskDraft::SetMaxSplit(int nScreenId, int nMaxSplit)
{
    // An unknown screen is passed over; m_screens[nScreenId] would add it and so make it a screen
    // of the wall.
    auto it = m_screens.find(nScreenId);
    if (it != m_screens.end())
        it->second.nMaxSplit = nMaxSplit;
}

void MatrixTaskDraft::ForgetScreens()
{
    m_screens.clear();
    m_layouts.clear();
}

const BandOprTaskInfo* MatrixTaskDraft::Layout(int nScreenId) const
{
    auto it = m_layouts.find(nScreenId);
    return it == m_layouts.end() ? nullptr : &it->second;
}

BandOprTaskMap MatrixTaskDraft::LayoutsToSave() const
{
    // The cut is made on a copy, so the draft keeps its cells: 16 cells on a decoder that takes 9
    // are saved as 9, without cells 9 to 15, and come back if the capacity rises again. Window
    // layouts and screens off the wall go out unchanged.
    BandOprTaskMap layouts = m_layouts;
    for (auto& entry : layouts) {
        auto screen = m_screens.find(entry.first);
        BandOprTaskInfo& layout = entry.second;
        if (screen == m_screens.end() || layout.mode != 0)
            continue;
        layout.windowCount = std::max(0, std::min(layout.windowCount, screen->second.nMaxSplit));
        layout.windows.erase(layout.windows.lower_bound(layout.windowCount), layout.windows.end());
    }
    return layouts;
}

bool MatrixTaskDraft::ShowsWindows(int nScreenId) const
{
    const BandOprTaskInfo* pLayout = Layout(nScreenId);
    return pLayout != nullptr && pLayout->mode != 0;
}

int MatrixTaskDraft::FreeWindows(int nScreenId) const
{
    auto screen = m_screens.find(nScreenId);
    if (screen == m_screens.end() || !screen->second.bOpensWindows)
        return -1;
    const BandOprTaskInfo* pLayout = Layout(nScreenId);
    const int nOpen = pLayout != nullptr && pLayout->mode != 0 ? int(pLayout->windows.size()) : 0;
    // A limit below the number of windows already open gives 0, because -1 is kept for a screen
    // that opens none.
    return std::max(0, screen->second.nMaxWindows - nOpen);
}

int MatrixTaskDraft::FreeWindowIndex(int nScreenId) const
{
    if (FreeWindows(nScreenId) <= 0)
        return -1;
    // This needs a layout for each screen in m_screens: SetScreen gives it one, and ForgetScreens
    // clears both maps together.
    const BandOprTaskInfo* pLayout = Layout(nScreenId);
    int nIndex = 0;
    // The first gap is filled: with windows 0, 1 and 3 open the next one gets 2. Cells hold no
    // index back, so a screen showing cells starts at 0.
    if (pLayout->mode != 0)
        while (pLayout->windows.count(nIndex) != 0)
            ++nIndex;
    return nIndex < m_screens.at(nScreenId).nMaxWindows ? nIndex : -1;
}

bool MatrixTaskDraft::HasWindowToBind(int nScreenId) const
{
    auto screen = m_screens.find(nScreenId);
    if (screen == m_screens.end())
        return false;
    const BandOprTaskInfo* pLayout = Layout(nScreenId);
    // A screen that opens windows binds to none before its first is open.
    return !screen->second.bOpensWindows || (ShowsWindows(nScreenId) && !pLayout->windows.empty());
}

int MatrixTaskDraft::CurrentWindow(int nScreenId) const
{
    int nScreen = -1, nIndex = -1;
    const BandOprTaskInfo* pLayout = Layout(nScreenId);
    // Closing a window or lowering the split does not reset m_strCurrent, so the index is checked
    // against the layout on each call: with "3-5" current and screen 3 cut to 4 cells, the result
    // is -1.
    if (pLayout == nullptr || m_screens.count(nScreenId) == 0 || !SplitKey(m_strCurrent, nScreen, nIndex) ||
        nScreen != nScreenId || nIndex < 0)
        return -1;
    if (pLayout->mode == 0)
        return nIndex < pLayout->windowCount ? nIndex : -1;
    return pLayout->windows.count(nIndex) != 0 ? nIndex : -1;
}

bool MatrixTaskDraft::Frame(int nScreenId, int nIndex) const
{
    const BandOprTaskInfo* pLayout = Layout(nScreenId);
    if (pLayout == nullptr)
        return false;
    auto it = pLayout->windows.find(nIndex);
    return it != pLayout->windows.end() && it->second.isHighLight == 1;
}

// Finds cells as well as windows. PlaceWindow and SetSound therefore ask ShowsWindows first, while
// SetFrame works on both.
TVWallTaskWndInfo* MatrixTaskDraft::Window(int nScreenId, int nWndIndex)
{
    auto it = m_layouts.find(nScreenId);
    if (m_screens.count(nScreenId) == 0 || it == m_layouts.end())
        return nullptr;
    auto wnd = it->second.windows.find(nWndIndex);
    return wnd == it->second.windows.end() ? nullptr : &wnd->second;
}

LayoutEdit MatrixTaskDraft::SetSplit(int nScreenId, int nCount)
{
    auto screen = m_screens.find(nScreenId);
    if (screen == m_screens.end())
        return LayoutEdit::NoScreen;
    // The capacity comes first, then the grid's rule: 16 asked of a decoder that takes 9 becomes
    // 9, and a capacity of 0 ends as NotACount under the default rule.
    nCount = std::min(nCount, screen->second.nMaxSplit);
    if (!m_rules.isSplitCount || !m_rules.isSplitCount(nCount))
        return LayoutEdit::NotACount;
    BandOprTaskInfo& layout = m_layouts[nScreenId];
    const BandOprTaskInfo split = SplitLayout(nCount);
    if (SameLayout(layout, split))
        return LayoutEdit::Unchanged;
    // The task changes with the count; frame marks cleared by the same count do not
    // change it. Windows given up for cells do, even for one cell: they are lost.
    if (layout.mode != split.mode || layout.windowCount != split.windowCount)
        m_bChanged = true;
    layout = split;
    return LayoutEdit::Changed;
}

WndOpen MatrixTaskDraft::OpenWindow(int nScreenId, const WndPlace& place, WndOrigin origin)
{
    WndOpen result;
    auto screen = m_screens.find(nScreenId);
    if (screen == m_screens.end())
        return result;
    BandOprTaskInfo& layout = m_layouts[nScreenId];
    // Asked while a cell layout is still in place, which gives index 0. A screen that opens no
    // windows gets -1 as well, so it too is answered with Full.
    const int nIndex = FreeWindowIndex(nScreenId);
    if (nIndex < 0) {
        result.edit = LayoutEdit::Full;
        return result;
    }
    if (layout.mode == 0) {
        layout.mode = 1;
        layout.windows.clear();
    }
    TVWallTaskWndInfo info;
    Put(info, place);
    // Levels run from 0 at the bottom, so the number of windows already open is the new top: a
    // third window gets 2.
    info.zorder = int(layout.windows.size());
    info.isHighLight = 0;
    info.isOpenAudio = 0;
    Name(info, nIndex);
    layout.windows[nIndex] = info;
    layout.windowCount = int(layout.windows.size());
    // The window a screen is given to bind to is no change of the task.
    if (origin == WndOrigin::Operator)
        m_bChanged = true;
    result.edit = LayoutEdit::Changed;
    result.nWndIndex = nIndex;
    return result;
}

BandOprTaskInfo* MatrixTaskDraft::WindowLayout(int nScreenId, int nWndIndex)
{
    // operator[] would add a layout for an unknown id, so the callers check m_screens before they
    // come here.
    BandOprTaskInfo& layout = m_layouts[nScreenId];
    return layout.mode != 0 && layout.windows.count(nWndIndex) != 0 ? &layout : nullptr;
}

LayoutEdit MatrixTaskDraft::CloseWindow(int nScreenId, int nWndIndex)
{
    if (m_screens.count(nScreenId) == 0)
        return LayoutEdit::NoScreen;
    BandOprTaskInfo* pLayout = WindowLayout(nScreenId, nWndIndex);
    if (pLayout == nullptr)
        return LayoutEdit::NoWindow;
    BandOprTaskInfo& layout = *pLayout;
    // Read before the erase destroys the window. The other windows keep their indices, and with
    // them the keys of their steps; just the levels close up, so 0, 1, 2 without 1 become 0, 1.
    const int nLevel = layout.windows[nWndIndex].zorder;
    layout.windows.erase(nWndIndex);
    for (auto& other : layout.windows)
        if (other.second.zorder > nLevel)
            other.second.zorder = std::max(0, other.second.zorder - 1);
    layout.windowCount = int(layout.windows.size());
    m_bChanged = true;
    return LayoutEdit::Changed;
}

LayoutEdit MatrixTaskDraft::PlaceWindow(int nScreenId, int nWndIndex, const WndPlace& place)
{
    if (m_screens.count(nScreenId) == 0)
        return LayoutEdit::NoScreen;
    TVWallTaskWndInfo* pWnd = ShowsWindows(nScreenId) ? Window(nScreenId, nWndIndex) : nullptr;
    if (pWnd == nullptr)
        return LayoutEdit::NoWindow;
    // The place is clamped on a copy before the comparison, so a window at left 60 with width 40
    // that is asked for width 50 ends where it was and leaves the task unchanged.
    TVWallTaskWndInfo placed = *pWnd;
    Put(placed, place);
    if (SameWindow(placed, *pWnd))
        return LayoutEdit::Unchanged;
    *pWnd = placed;
    m_bChanged = true;
    return LayoutEdit::Changed;
}

LayoutEdit MatrixTaskDraft::RaiseWindow(int nScreenId, int nWndIndex)
{
    if (m_screens.count(nScreenId) == 0)
        return LayoutEdit::NoScreen;
    BandOprTaskInfo* pLayout = WindowLayout(nScreenId, nWndIndex);
    if (pLayout == nullptr)
        return LayoutEdit::NoWindow;
    BandOprTaskInfo& layout = *pLayout;
    TVWallTaskWndInfo& wnd = layout.windows[nWndIndex];
    const int nTop = int(layout.windows.size()) - 1;
    const int nLevel = wnd.zorder;
    if (nLevel == nTop)
        return LayoutEdit::Unchanged;
    // Raising level 1 of four windows turns 2 into 1 and 3 into 2, then the window takes 3. Were
    // its own level set before the loop, the loop would lower it as well.
    for (auto& other : layout.windows)
        if (other.second.zorder > nLevel)
            --other.second.zorder;
    wnd.zorder = nTop;
    m_bChanged = true;
    return LayoutEdit::Changed;
}

LayoutEdit MatrixTaskDraft::SetFrame(int nScreenId, int nIndex, bool bOn)
{
    if (m_screens.count(nScreenId) == 0)
        return LayoutEdit::NoScreen;
    TVWallTaskWndInfo* pWnd = Window(nScreenId, nIndex);
    if (pWnd == nullptr)
        return LayoutEdit::NoWindow;
    const int nFrame = bOn ? 1 : 0;
    if (pWnd->isHighLight == nFrame)
        return LayoutEdit::Unchanged;
    pWnd->isHighLight = nFrame;
    m_bChanged = true;
    return LayoutEdit::Changed;
}

LayoutEdit MatrixTaskDraft::SetSound(int nScreenId, int nWndIndex, bool bOn)
{
    if (m_screens.count(nScreenId) == 0)
        return LayoutEdit::NoScreen;
    TVWallTaskWndInfo* pWnd = ShowsWindows(nScreenId) ? Window(nScreenId, nWndIndex) : nullptr;
    if (pWnd == nullptr)
        return LayoutEdit::NoWindow;
    bool bChanged = false;
    // One window of a screen has sound: the one turned on takes it from the others.
    for (auto& other : m_layouts[nScreenId].windows) {
        // Comparing addresses works because pWnd points into this same map. Turning on writes 0 to
        // the other windows; turning off leaves them as they are.
        const int nSound = (&other.second == pWnd) ? (bOn ? 1 : 0) : (bOn ? 0 : other.second.isOpenAudio);
        if (other.second.isOpenAudio != nSound) {
            other.second.isOpenAudio = nSound;
            bChanged = true;
        }
    }
    if (!bChanged)
        return LayoutEdit::Unchanged;
    m_bChanged = true;
    return LayoutEdit::Changed;
}

}  // namespace GXM
