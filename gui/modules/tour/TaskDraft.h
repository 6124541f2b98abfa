#pragma once

#include <QString>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "client/components/StayParser.h"
#include "client/components/StreamRule.h"
#include "client/components/TaskRecords.h"

namespace GXM {

// What the task editor knows of a channel from the organisation and the PTZ
// presets; the page answers it from its components, a test from a table.
class ITaskChannelFacts {
public:
    virtual ~ITaskChannelFacts() = default;
    // The streams of the channel's encoder unit (1 the main alone, 2 with the
    // assist stream, 3 with the third); 0 when it cannot be read.
    virtual int UnitStreams(const std::string& strChannel) const = 0;
    // Whether the channel is one of an encoder unit (the streams count there only).
    virtual bool OnEncoderUnit(const std::string& strChannel) const = 0;
    // 0 normal camera, 1 ball camera (dome), 2 half ball camera.
    virtual int CameraType(const std::string& strChannel) const = 0;
    // The channel's name in the organisation; empty when it holds no record.
    virtual std::string ChannelName(const std::string& strChannel) const = 0;
    // The preset numbers of the channel's camera in list order, without repeats.
    virtual std::vector<int> Presets(const std::string& strChannel) const = 0;
};

// What is wrong with a task to be saved, in the order the checks run.
enum class TaskProblem {
    None,
    NameCharacters,         // one of \ % " & < > '
    DescriptionCharacters,  // the same in the description
    NameTooLong,
    DescriptionTooLong,
    NameEmpty,
    NameTaken,  // another task has it
};

// How a channel went into a window.
enum class AddResult {
    Added,
    // Added on the main stream: its unit lacks the default one.
    AddedOnMain,
    WindowFull,
    // No such window in the task, or no channel id.
    NoWindow,
};

// How a stream chosen for a channel was taken.
enum class StreamChange {
    Taken,
    // Nothing to change: the same stream, or the channel is of no encoder unit.
    Unchanged,
    NoAssist,  // the unit has the main stream alone
    NoThird,   // the unit has no third stream
};

// Why rows could not move up or down.
enum class RowMove { Moved, NoneChosen, NotContinuous, AtTop, AtBottom };

// The channels a window-count change drops: those of windows nFirst to nLast.
struct DroppedChannels {
    int nFirst = 0;
    int nLast = 0;
    std::vector<TaskChannel> channels;
};

// Rows moved to another window.
struct WindowMove {
    int nMoved = 0;
    // The target was full before any moved: nothing moved.
    bool bTargetFull = false;
    // The target filled up on the way: the rows after the last moved stayed.
    bool bStopped = false;
};

// A stream chosen for every channel of a window.
struct StreamForAll {
    int nChanged = 0;
    // Channels whose unit lacks the stream: they keep theirs.
    int nRefused = 0;
};

// A task as loaded.
struct TaskLoad {
    int nWindows = 0;
    // The stored task had more windows than the editor shows: the rest are cut.
    bool bCut = false;
};

// The tour task being edited, without widgets: the copy as loaded, the
// defaults of new channels and the edits. Windows are numbered from 1; the
// editor always holds 64 of them and saves the first WindowCount().
class TaskDraft {
public:
    static constexpr int kMaxWindows = 64;
    static constexpr int kMaxPerWindow = 36;
    static constexpr int kMinStay = 10;
    static constexpr int kMaxStay = 43200;
    static constexpr int kMaxName = 20;
    static constexpr int kMaxDesc = 80;
    // The stay a channel gets when no default was taken.
    static constexpr int kFirstStay = 10;

    explicit TaskDraft(const ITaskChannelFacts* pFacts = nullptr);
    void SetFacts(const ITaskChannelFacts* pFacts) { m_pFacts = pFacts; }

    // A new task: one window, no channels, no name; the defaults stay.
    void Reset();
    // The stored task of that id to edit: its windows (the first 64), channels,
    // name and description; a standard layout takes its count from its windows.
    TaskLoad Load(int nTaskId, const QString& strName, const QString& strDesc, const TaskInfo& task);
    int TaskId() const { return m_nTaskId; }
    bool IsEditing() const { return m_nTaskId >= 0; }

    // The defaults of new channels. A stream outside 1 to 3 and a stay the
    // editor refuses give way to the first choices (main, 10 s).
    void SetDefaults(int nStream, int nStay);
    int DefaultStream() const { return m_nDefaultStream; }
    int DefaultStay() const { return m_nDefaultStay; }
    void SetDefaultStream(int nStream);
    StayFault SetDefaultStay(const QString& strText);

    QString Name() const { return m_strName; }
    QString Description() const { return m_strDesc; }
    void SetName(const QString& strName) { m_strName = strName; }
    void SetDescription(const QString& strDesc) { m_strDesc = strDesc; }

    int WindowCount() const { return m_nWindows; }
    // Count -1: a standard layout; else the custom layout.
    const TaskWndScheme& Scheme() const { return m_scheme; }
    bool IsCustom() const { return m_scheme.count >= 1; }
    // What choosing that count or that layout would drop.
    DroppedChannels WouldDrop(int nCount) const;
    // A standard layout of 1 to 64 windows; the channels of windows beyond go at once.
    DroppedChannels SetWindowCount(int nCount);
    // A custom layout (1 to 64 windows); false, changing nothing, for one that is not sound.
    bool SetCustomLayout(const TaskWndScheme& layout, DroppedChannels* pDropped = nullptr);

    const std::vector<TaskChannel>& Channels(int nWindow) const;
    int ChannelCount(int nWindow) const { return static_cast<int>(Channels(nWindow).size()); }
    // The preset a channel shows: 0 when it has none, or its camera is no dome,
    // or the dome no longer has it.
    int ShownPreset(const TaskChannel& channel) const;
    // The name the channel is shown and stored by: the organisation's, else its own.
    std::string ShownName(const TaskChannel& channel) const;

    // A channel from the tree, with the defaults; the default stream where its
    // unit plays it, else the main stream.
    AddResult AddChannel(int nWindow, const std::string& strId, const std::string& strName);
    // A channel as it is (its stay, stream and preset); a stream outside 1 to 3 is the main one.
    AddResult PutChannel(int nWindow, TaskChannel channel);

    StayFault SetStay(int nWindow, int nRow, const QString& strText);
    StreamChange SetStream(int nWindow, int nRow, int nStream);
    void SetPreset(int nWindow, int nRow, int nPreset);
    // The row as shown written over its entry: a preset the dome lost becomes 0.
    void WriteBack(int nWindow, int nRow);

    // The chosen rows (any order) one place up (-1) or down (1), as a block.
    RowMove MoveRows(int nWindow, std::vector<int> rows, int nStep);
    // The chosen rows, in their order, to the end of another window until it is full.
    WindowMove MoveToWindow(int nWindow, std::vector<int> rows, int nTarget);
    int RemoveRows(int nWindow, std::vector<int> rows);
    int RemoveAll(int nWindow);
    // Takes out every channel, in any window, whose id the test picks; how many went.
    int RemoveChannels(const std::function<bool(const std::string&)>& gone);

    // Every channel of a window at once.
    void SetStayOfAll(int nWindow, int nStay);
    StreamForAll SetStreamOfAll(int nWindow, UnitStream stream);

    // The first problem of the name and description, checked in the save's
    // order, and against the other tasks' names (this task's own id skipped).
    TaskProblem Check(const std::map<int, std::string>& tasks) const;
    // The name as saved: trimmed. The description: one line.
    QString SavedName() const { return m_strName.trimmed(); }
    QString SavedDescription() const;
    // The checks a name alone goes through.
    static TaskProblem CheckName(const QString& strName);
    // Whether saving would store something: a new task always; an edited one
    // when a channel or the count changed, or the name, the description or the
    // layout differs from the loaded one.
    bool HasChanges() const;
    bool IsChanged() const { return m_bChanged; }
    // The record to store: the layout and the first WindowCount() windows.
    TaskInfo Build() const;
    // Stored: what was saved is the loaded copy now.
    void MarkSaved();

private:
    std::vector<TaskChannel>* Window(int nWindow);
    DroppedChannels DropBeyond(int nCount);

    const ITaskChannelFacts* m_pFacts = nullptr;
    int m_nTaskId = -1;
    QString m_strName;
    QString m_strDesc;
    int m_nWindows = 1;
    TaskWndScheme m_scheme;
    std::vector<std::vector<TaskChannel>> m_windows;
    int m_nDefaultStream = 1;
    int m_nDefaultStay = kFirstStay;
    bool m_bChanged = false;
    // The task as loaded, to compare with on saving.
    QString m_strOldName;
    QString m_strOldDesc;
    int m_nOldWindows = 0;
    TaskWndScheme m_oldScheme;
};

}  // namespace GXM
