#pragma once

#include "client/components/StayParser.h"
#include "client/components/TVMatrixRecords.h"

#include <QString>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace GXM {

// The stream rules of a source by device type and camera type.
bool IsLocalSignalAllowed(int nDevType, int nCameraType);
bool HasEncodeStream(int nDevType, int nCameraType);
bool IsStreamAllowedForKind(int nDevType, int nCameraType);

// The selected rows (ascending) of a list moved up or down as one block.
template <typename T>
void MoveRowsUp(std::vector<T>& list, const std::vector<int>& rows);
template <typename T>
void MoveRowsDown(std::vector<T>& list, const std::vector<int>& rows);

// What the TV-wall task editor knows of a channel when it binds it to a window
// of a screen; the page reads it from the organisation, a test gives it.
struct MatrixChannelFacts {
    bool bKnown = false;        // the organisation holds the channel's device
    bool bEncoderUnit = false;  // a channel of an encoder unit
    int nDevType = 0;
    int nCameraType = 0;
    // The streams of the channel's encoder unit (see UnitPlaysStream); 0 unread.
    int nUnitStreams = 0;
    // The channel's device is the decoder of the window's screen.
    bool bOwnDecoder = false;
    // The preset numbers of a dome on an encoder unit, ascending, without repeats.
    std::vector<int> presets;
};

class IMatrixChannelFacts {
public:
    virtual ~IMatrixChannelFacts() = default;
    virtual MatrixChannelFacts Facts(const std::string& strChannel, int nScreenId) const = 0;
};

// The stream kinds a step plays (the wall's numbers).
enum class MatrixStream { Main = 1, Assist = 2, Third = 3, LocalSignal = 5 };

// Whether a channel may play a stream on a window, or why not.
enum class StreamFit {
    Fits,
    NotAStreamSource,  // unknown, or neither an encoder unit nor a device of type 101
    NoStream,          // the camera gives no encoded stream
    NoAssist,
    NoThird,
    NoLocalSignal,
};
StreamFit FitStream(const MatrixChannelFacts& facts, int nStream);
// Whether the stream choice of a step offers the local signal.
bool OffersLocalSignal(const MatrixChannelFacts& facts);
// The stream a new step of the channel takes when the default is nDefault.
int StreamForNewStep(const MatrixChannelFacts& facts, int nDefault);
// The preset a step shows: its own while the dome still has it, else 0.
int ShownPreset(const MatrixWndSource& step, const MatrixChannelFacts& facts);

// How a step went into a window.
enum class StepAdd {
    Added,
    // Added on another stream than the default: the channel cannot play that one.
    OtherStream,
    NoWindow,  // no window is current
    // A wall input of an encoder (camera types 3 and 4 of a device of type 301)
    // plays on its own decoder only: nothing was added.
    OwnDecoderOnly,
};

// What an edit of one step did.
enum class StepChange { Changed, Unchanged, NoStep, TextTooLong };

struct StayChange {
    StayFault fault = StayFault::None;  // the limit the text broke; then nothing changed
    StepChange change = StepChange::Unchanged;
};

struct StreamChange {
    StreamFit fit = StreamFit::Fits;  // anything but Fits changes nothing
    StepChange change = StepChange::Unchanged;
};

// Why a step could not move up or down.
enum class StepMove { Moved, NoStep, AtTop, AtBottom };

// Every step of the windows taking part given one value.
struct BatchChange {
    // The windows whose steps changed, by key.
    std::vector<std::string> changed;
    // A step of a taking window could not take the value and kept its own.
    bool bRefused = false;
    // The current window took part.
    bool bCurrent = false;
};

// What is wrong with a task's name, in the order the checks run.
enum class TaskNameProblem {
    None,
    Empty,       // nothing but blanks
    Characters,  // one of \ % " & < > '
    TooLong,
    Reserved,  // the name the new task's tile shows
    Taken,     // another task has it
};

// What a screen lets a task lay out on it.
struct ScreenLimits {
    int nMaxSplit = 0;    // cells of a screen that splits
    int nMaxWindows = 0;  // windows of a screen that opens them
    // A screen whose decoder only splits opens no window, whatever nMaxWindows says.
    bool bOpensWindows = true;
};

// A window's place in percent of its screen's drawing area.
struct WndPlace {
    float fLeft = 0, fTop = 0, fWidth = 0, fHeight = 0;
};

// What an edit of a screen's layout did.
enum class LayoutEdit {
    Changed,
    Unchanged,
    NoScreen,   // not a screen of the wall
    NoWindow,   // no such window or cell on the screen
    Full,       // every window the screen opens is open
    NotACount,  // the grid has no such number of cells
};

// Who opens a window: the operator, or the editor giving a screen its first
// window to bind to (no change of the task).
enum class WndOrigin { Operator, Default };

struct WndOpen {
    LayoutEdit edit = LayoutEdit::NoScreen;
    int nWndIndex = -1;  // the window opened: the lowest free index
};

// What the screens' grids and windows are called; the picture gives its own.
struct LayoutRules {
    std::function<bool(int)> isSplitCount = [](int n) { return n >= 1; };
    std::function<std::string(int)> windowName = [](int n) { return "Window" + std::to_string(n + 1); };
};

// The TV-wall task being edited, without widgets: the steps of each window
// (keyed "screen-window") and the screens' layouts as the component loads and
// stores them, the current window and the defaults of new steps.
class MatrixTaskDraft {
public:
    static constexpr int kMinStay = 10;
    static constexpr int kMaxStay = 65535;
    static constexpr int kMaxOsdText = 80;

    static constexpr int kMaxName = 21;

    // The name trimmed and checked; an empty strReserved reserves nothing, taken
    // says whether another task has the name.
    static TaskNameProblem CheckName(const QString& strName, const QString& strReserved,
                                     const std::function<bool(const QString&)>& taken);

    static std::string Key(int nScreenId, int nWndIndex);
    static bool SplitKey(const std::string& strKey, int& nScreenId, int& nWndIndex);

    // The layouts of the wall's screens are taken as their grids and windows
    // can show them; those of other screens are kept as they came.
    void Load(const MatrixWndSourceMap& sources, const BandOprTaskMap& layouts);
    // No steps; each screen of the wall back to one cell.
    void Clear();
    const MatrixWndSourceMap& Sources() const { return m_sources; }
    const BandOprTaskMap& Layouts() const { return m_layouts; }

    // Screens and their layouts (MatrixTaskLayouts.cpp).
    void SetLayoutRules(const LayoutRules& rules) { m_rules = rules; }
    // A screen of the wall; one without a layout shows one cell.
    void SetScreen(int nScreenId, const ScreenLimits& limits);
    // A decoder's new split capacity; the layout keeps its count until it is saved.
    void SetMaxSplit(int nScreenId, int nMaxSplit);
    // No screens and no layouts.
    void ForgetScreens();
    const BandOprTaskInfo* Layout(int nScreenId) const;
    // As saved: a split screen no more cells than its decoder takes.
    BandOprTaskMap LayoutsToSave() const;
    // Whether the layout shows windows rather than cells.
    bool ShowsWindows(int nScreenId) const;
    // The windows the screen may still open; -1 for a screen that opens none.
    int FreeWindows(int nScreenId) const;
    // The index the next window opens at: the lowest free one; -1 when none is free.
    int FreeWindowIndex(int nScreenId) const;
    // A window is there to take a step: a cell, or an open window.
    bool HasWindowToBind(int nScreenId) const;
    // The current window's index when it is a cell or an open window of that screen, else -1.
    int CurrentWindow(int nScreenId) const;
    // The cell or window's frame mark.
    bool Frame(int nScreenId, int nIndex) const;
    // Cells of the screen, no more than it takes; its windows and frame marks go.
    LayoutEdit SetSplit(int nScreenId, int nCount);
    // A screen showing cells shows windows from the first one on; the window
    // opens at the lowest free index.
    WndOpen OpenWindow(int nScreenId, const WndPlace& place, WndOrigin origin = WndOrigin::Operator);
    // The windows above it come one level down.
    LayoutEdit CloseWindow(int nScreenId, int nWndIndex);
    // Kept inside the screen: no negative corner, no edge past 100.
    LayoutEdit PlaceWindow(int nScreenId, int nWndIndex, const WndPlace& place);
    // The window on top, those above it one level down.
    LayoutEdit RaiseWindow(int nScreenId, int nWndIndex);
    LayoutEdit SetFrame(int nScreenId, int nIndex, bool bOn);
    // Sound on in one window turns it off in the screen's other windows.
    LayoutEdit SetSound(int nScreenId, int nWndIndex, bool bOn);

    // Whether the task changed since it was loaded, saved or started: the edits of
    // steps and layouts mark it when they change something (the batch changes when a
    // window taking part holds steps). A default window does not, nor a channel the
    // organisation renamed or took away. Clearing the task or a screen with its layout
    // leaves a stored task changed and a new one unchanged: it has nothing to lose.
    bool IsChanged() const { return m_bChanged; }
    // The editor's own mark, where an operator's action counts as a change whatever it
    // changed: a batch over the rows or windows, an answered open, an added channel.
    void MarkChanged() { m_bChanged = true; }
    // No change since: the task as the platform holds it (bStored, loaded or saved),
    // or a new task's start.
    void Settle(bool bStored);

    void SetCurrent(const std::string& strKey) { m_strCurrent = strKey; }
    const std::string& Current() const { return m_strCurrent; }

    void SetDefaults(int nStream, int nStay)
    {
        m_nDefaultStream = nStream;
        m_nDefaultStay = nStay;
    }
    int DefaultStream() const { return m_nDefaultStream; }
    int DefaultStay() const { return m_nDefaultStay; }

    // The steps of a window; none for a window without.
    const std::vector<MatrixWndSource>& Steps(const std::string& strKey) const;
    const std::vector<MatrixWndSource>& CurrentSteps() const { return Steps(m_strCurrent); }
    // Null past the current window's end.
    const MatrixWndSource* CurrentStep(int nRow) const;

    // A channel as a new step of the current window: the default stay, no preset
    // and the stream StreamForNewStep gives. bAlone: the window's steps give way
    // (unless nothing is added).
    StepAdd AddChannel(MatrixWndSource step, const MatrixChannelFacts& facts, bool bAlone);
    // A step as it is, at the end of the current window.
    StepAdd AddStep(const MatrixWndSource& step);
    void AppendSteps(const std::string& strKey, const std::vector<MatrixWndSource>& steps);

    // Edits of one step of the current window.
    StayChange SetStay(int nRow, const std::string& strText);
    StreamChange SetStream(int nRow, int nStream, const MatrixChannelFacts& facts);
    StepChange SetPreset(int nRow, int nPreset);
    StepChange SetOsd(int nRow, bool bOn);
    StepChange SetOsdText(int nRow, const std::string& strText);
    StepMove MoveStep(int nRow, int nStep);
    // The chosen rows (ascending) one place up or down as a block.
    void MoveBlock(const std::vector<int>& rows, bool bUp);
    bool RemoveStep(int nRow);
    int RemoveAllSteps();

    // Every step of every window takesPart picks; the stream where the channel plays it.
    BatchChange SetStayOf(const std::function<bool(const std::string&)>& takesPart, int nStay);
    BatchChange SetStreamOf(const std::function<bool(const std::string&)>& takesPart, int nStream,
                            const IMatrixChannelFacts& facts);
    // Every step of the current window turned on or off; whether there was any.
    bool SetOsdOfAll(bool bOn);

    // Windows and screens.
    // Whether the window held steps.
    bool ClearWindow(const std::string& strKey);
    // Every window of the screen (those of a large screen beyond the 36th too), and
    // with bLayout its layout; whether any of them held steps.
    bool ClearScreen(int nScreenId, bool bLayout);
    // Takes out every step gone picks; the windows that lost one.
    std::vector<std::string> RemoveChannels(const std::function<bool(const MatrixWndSource&)>& gone);
    // Each step's channel looked up again: renamed as the organisation names it,
    // or taken out when lookUp finds it no more. The windows that lost one.
    std::vector<std::string> RenameOrDrop(const std::function<bool(const std::string&, std::string&)>& lookUp,
                                          bool* pRenamed = nullptr);

private:
    MatrixWndSource* Step(int nRow);
    StepChange Marked(StepChange change);
    BandOprTaskInfo SplitLayout(int nCount) const;
    BandOprTaskInfo ShownLayout(const BandOprTaskInfo& loaded) const;
    TVWallTaskWndInfo* Window(int nScreenId, int nWndIndex);
    // The layout of a screen showing windows that holds the window, else null.
    BandOprTaskInfo* WindowLayout(int nScreenId, int nWndIndex);
    void Name(TVWallTaskWndInfo& info, int nWndIndex) const;

    MatrixWndSourceMap m_sources;
    BandOprTaskMap m_layouts;
    std::map<int, ScreenLimits> m_screens;
    LayoutRules m_rules;
    std::string m_strCurrent;
    int m_nDefaultStream = 1;
    int m_nDefaultStay = 10;
    bool m_bChanged = false;
    bool m_bStored = false;
};

template <typename T>
void MoveRowsUp(std::vector<T>& list, const std::vector<int>& rows)
{
    if (rows.empty() || rows.front() <= 0 || rows.back() >= int(list.size()))
        return;
    std::vector<T> block;
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        block.insert(block.begin(), list[*it]);
        list.erase(list.begin() + *it);
    }
    list.insert(list.begin() + (rows.front() - 1), block.begin(), block.end());
}

template <typename T>
void MoveRowsDown(std::vector<T>& list, const std::vector<int>& rows)
{
    if (rows.empty() || rows.front() < 0 || rows.back() >= int(list.size()) - 1)
        return;
    const int nLast = rows.back();
    const int k = int(rows.size());
    std::vector<T> block;
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        block.insert(block.begin(), list[*it]);
        list.erase(list.begin() + *it);
    }
    list.insert(list.begin() + (nLast - k + 2), block.begin(), block.end());
}

}  // namespace GXM
