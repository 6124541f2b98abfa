#include "gui/modules/tour/TaskDraft.h"

#include <QRegularExpression>

#include <algorithm>

#include "client/components/StreamRule.h"

namespace GXM {

namespace {
// Knows nothing: no records, no presets, no streams read.
class NoFacts : public ITaskChannelFacts {
public:
    int UnitStreams(const std::string&) const override { return 0; }
    bool OnEncoderUnit(const std::string&) const override { return false; }
    int CameraType(const std::string&) const override { return 0; }
    std::string ChannelName(const std::string&) const override { return std::string(); }
    std::vector<int> Presets(const std::string&) const override { return {}; }
};

// Lets the callers skip a null test. The static object lives on after the call, so the returned
// reference stays valid.
const ITaskChannelFacts& Facts(const ITaskChannelFacts* pFacts)
{
    static const NoFacts kNone;
    return pFacts ? *pFacts : kNone;
}

// The characters the task store cannot keep in a name or a description.
const QRegularExpression& Forbidden()
{
    // Compiled once and shared. The four backslashes shrink to two in the string and to one
    // literal backslash in the pattern.
    static const QRegularExpression kForbidden(QStringLiteral("[\\\\%\"&<>']"));
    return kForbidden;
}

// Stream numbers run from 1 to 3; 0 or 7, for example, becomes 1.
int ClampStream(int nStream)
{
    return nStream >= 1 && nStream <= 3 ? nStream : 1;
}

// Unsorted, repeated and out-of-range rows leave the choice.
std::vector<int> Chosen(std::vector<int> rows, int nCount)
{
    rows.erase(std::remove_if(rows.begin(), rows.end(), [nCount](int n) { return n < 0 || n >= nCount; }),
               rows.end());
    // Sorting has to come before unique, which only removes equal neighbours. With five rows, {4,
    // 1, 1, 9} ends as {1, 4}; callers rely on the ascending order.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

// Whether two layouts differ in what the save compares: their count, their
// size in unit cells and which unit cells start a window.
bool LayoutsDiffer(const TaskWndScheme& a, const TaskWndScheme& b)
{
    // Only the product is compared, so with equal counts 2 by 6 and 3 by 4 both have 12 cells and
    // go on to the cell test.
    if (a.count != b.count || a.rows * a.cols != b.rows * b.cols)
        return true;
    // The cap keeps the loop inside the entries array whatever rows and cols say.
    const int nMaxCells = TaskWndScheme::kMaxEntries;
    const int nCells = std::min(a.rows * a.cols, nMaxCells);
    for (int i = 0; i < nCells; ++i)
        if (a.entries[i].enable != b.entries[i].enable)
            return true;
    return false;
}
}  // namespace

// The pointer is kept and not owned, so the facts object must outlive the draft. Null is allowed.
TaskDraft::TaskDraft(const ITaskChannelFacts* pFacts) : m_pFacts(pFacts)
{
    Reset();
}

// The id -1 stands for a task not stored yet, and a scheme count of -1 for no custom layout.
// m_windows gets kMaxWindows lists however many are in use. The default stream and stay are not
// touched, so they survive Reset and Load.
void TaskDraft::Reset()
{
    m_nTaskId = -1;
    m_strName.clear();
    m_strDesc.clear();
    m_strOldName.clear();
    m_strOldDesc.clear();
    m_nWindows = 1;
    m_nOldWindows = 0;
    m_scheme.Clear();
    m_scheme.count = -1;
    m_oldScheme.Clear();
    m_windows.assign(kMaxWindows, {});
    m_bChanged = false;
}

TaskLoad TaskDraft::Load(int nTaskId, const QString& strName, const QString& strDesc, const TaskInfo& task)
{
    Reset();
    m_nTaskId = nTaskId;
    m_strName = m_strOldName = strName;
    m_strDesc = m_strOldDesc = strDesc;
    // A window's place is its index; a list longer than its indexes counts by its length.
    int nWindows = static_cast<int>(task.windows.size());
    // Two entries with indexes 0 and 5 make six windows; three entries that all have index 0 make
    // three.
    for (const TaskWndChannels& w : task.windows)
        nWindows = std::max(nWindows, w.index + 1);
    TaskLoad load;
    load.bCut = nWindows > kMaxWindows;
    // The old count is kept before clamping. Without a valid layout, a task that was cut, or one
    // without windows, therefore differs from m_nWindows and HasChanges reports it from the start.
    m_nOldWindows = nWindows;
    m_nWindows = std::max(1, std::min(nWindows, kMaxWindows));
    m_oldScheme.count = -1;
    // A valid stored layout overrules the number of windows found in the list, for the present and
    // the old count alike.
    if (task.scheme.count >= 1 && task.scheme.count <= kMaxWindows && task.scheme.IsValid()) {
        m_scheme = task.scheme;
        m_oldScheme = task.scheme;
        m_nWindows = m_nOldWindows = task.scheme.count;
    }
    for (const TaskWndChannels& w : task.windows) {
        // Entries outside the final window count are skipped, which also keeps the index into
        // m_windows in range.
        if (w.index < 0 || w.index >= m_nWindows)
            continue;
        // Stored channels come as they are, a window fuller than the editor's limit too.
        for (TaskChannel c : w.channels) {
            c.subStream = ClampStream(c.subStream);
            m_windows[w.index].push_back(c);
        }
    }
    load.nWindows = m_nWindows;
    return load;
}

// Values out of range are replaced here, the stream by 1 and the stay by kFirstStay, whereas
// SetDefaultStream and SetDefaultStay keep the previous default.
void TaskDraft::SetDefaults(int nStream, int nStay)
{
    m_nDefaultStream = ClampStream(nStream);
    m_nDefaultStay = nStay >= kMinStay && nStay <= kMaxStay ? nStay : kFirstStay;
}

void TaskDraft::SetDefaultStream(int nStream)
{
    if (nStream >= 1 && nStream <= 3)
        m_nDefaultStream = nStream;
}

StayFault TaskDraft::SetDefaultStay(const QString& strText)
{
    int nStay = 0;
    const StayFault fault = ParseStay(strText.toStdString(), kMinStay, kMaxStay, &nStay);
    // The parsed number is taken only without a fault; otherwise the caller gets the fault and the
    // default stays.
    if (fault == StayFault::None)
        m_nDefaultStay = nStay;
    return fault;
}

// Turns a window number into its list: window 1 is m_windows[0]. A number beyond the present count
// gives null even though a list exists for it, so edits cannot reach unused windows.
std::vector<TaskChannel>* TaskDraft::Window(int nWindow)
{
    return nWindow >= 1 && nWindow <= m_nWindows ? &m_windows[nWindow - 1] : nullptr;
}

const std::vector<TaskChannel>& TaskDraft::Channels(int nWindow) const
{
    // Static, so that a wrong window number can also be answered with a reference that stays
    // valid.
    static const std::vector<TaskChannel> kNone;
    return nWindow >= 1 && nWindow <= m_nWindows ? m_windows[nWindow - 1] : kNone;
}

// Changes nothing, so it can be asked before a decision. With four windows, a count of 2 gives
// nFirst 3, nLast 4 and the channels of windows 3 and 4. When no window goes, nFirst is greater
// than nLast and the list is empty.
DroppedChannels TaskDraft::WouldDrop(int nCount) const
{
    DroppedChannels dropped;
    dropped.nFirst = nCount + 1;
    dropped.nLast = m_nWindows;
    for (int n = std::max(1, nCount + 1); n <= m_nWindows; ++n)
        dropped.channels.insert(dropped.channels.end(), m_windows[n - 1].begin(), m_windows[n - 1].end());
    return dropped;
}

// The channels are collected before they are cleared. Clearing runs up to kMaxWindows, so windows
// that come back with a later, larger count start empty. The count must not be negative, as it is
// used as an index; both callers pass at least 1.
DroppedChannels TaskDraft::DropBeyond(int nCount)
{
    DroppedChannels dropped = WouldDrop(nCount);
    for (int n = nCount; n < kMaxWindows; ++n)
        m_windows[n].clear();
    return dropped;
}

DroppedChannels TaskDraft::SetWindowCount(int nCount)
{
    nCount = std::max(1, std::min(nCount, kMaxWindows));
    // This has to run before m_nWindows changes, because WouldDrop reads the old count to know
    // where the dropped windows end.
    DroppedChannels dropped = DropBeyond(nCount);
    m_nWindows = nCount;
    // Choosing a plain count gives up any custom layout, and it counts as a change even if the
    // number is the same.
    m_scheme.Clear();
    m_scheme.count = -1;
    m_bChanged = true;
    return dropped;
}

bool TaskDraft::SetCustomLayout(const TaskWndScheme& layout, DroppedChannels* pDropped)
{
    // The windows are counted from the layout itself and replace the count it carries. A refused
    // layout leaves both the draft and pDropped untouched.
    const int nCount = layout.CountWindows();
    if (!layout.IsValid() || nCount < 1 || nCount > kMaxWindows)
        return false;
    TaskWndScheme scheme = layout;
    scheme.count = nCount;
    DroppedChannels dropped = DropBeyond(nCount);
    // Compared before m_scheme is overwritten; afterwards no difference could be seen. Setting the
    // same layout again leaves the draft unchanged.
    m_bChanged = m_bChanged || !dropped.channels.empty() || LayoutsDiffer(scheme, m_scheme);
    m_scheme = scheme;
    m_nWindows = nCount;
    if (pDropped)
        *pDropped = std::move(dropped);
    return true;
}

// Gives the stored preset only if the camera type is 1 and the preset is still listed, otherwise
// 0. The stored value itself stays as it is.
int TaskDraft::ShownPreset(const TaskChannel& channel) const
{
    if (channel.presetPos <= 0 || Facts(m_pFacts).CameraType(channel.id) != 1)
        return 0;
    const std::vector<int> presets = Facts(m_pFacts).Presets(channel.id);
    return std::find(presets.begin(), presets.end(), channel.presetPos) != presets.end() ? channel.presetPos
                                                                                         : 0;
}

// The present name from the facts wins; the name stored with the channel is the fallback.
std::string TaskDraft::ShownName(const TaskChannel& channel) const
{
    const std::string strName = Facts(m_pFacts).ChannelName(channel.id);
    return strName.empty() ? channel.name : strName;
}

AddResult TaskDraft::AddChannel(int nWindow, const std::string& strId, const std::string& strName)
{
    TaskChannel channel;
    channel.id = strId;
    channel.name = strName;
    channel.timeSpan = m_nDefaultStay;
    channel.presetPos = 0;
    channel.subStream = StreamOrMain(Facts(m_pFacts).UnitStreams(strId), m_nDefaultStream);
    const AddResult result = PutChannel(nWindow, channel);
    // PutChannel works on a copy, so channel.subStream is still the stream chosen above. If it
    // differs from the default, the caller learns that the channel went in on another stream than
    // the one preferred; a failed add keeps its own result.
    return result == AddResult::Added && channel.subStream != m_nDefaultStream ? AddResult::AddedOnMain
                                                                               : result;
}

// Takes the channel by value, so the corrections below do not reach the caller's copy. An empty id
// is answered like a missing window. Nothing looks for duplicates, so the same channel can stand
// in a window more than once.
AddResult TaskDraft::PutChannel(int nWindow, TaskChannel channel)
{
    std::vector<TaskChannel>* pWindow = Window(nWindow);
    if (!pWindow || channel.id.empty())
        return AddResult::NoWindow;
    if (static_cast<int>(pWindow->size()) >= kMaxPerWindow)
        return AddResult::WindowFull;
    channel.subStream = ClampStream(channel.subStream);
    channel.rotateDegree = 0;
    pWindow->push_back(channel);
    m_bChanged = true;
    return AddResult::Added;
}

// A window or row that does not exist also returns None, with nothing changed.
StayFault TaskDraft::SetStay(int nWindow, int nRow, const QString& strText)
{
    std::vector<TaskChannel>* pWindow = Window(nWindow);
    if (!pWindow || nRow < 0 || nRow >= static_cast<int>(pWindow->size()))
        return StayFault::None;
    int nStay = 0;
    const StayFault fault = ParseStay(strText.toStdString(), kMinStay, kMaxStay, &nStay);
    if (fault == StayFault::None) {
        (*pWindow)[nRow].timeSpan = nStay;
        m_bChanged = true;
    }
    return fault;
}

StreamChange TaskDraft::SetStream(int nWindow, int nRow, int nStream)
{
    std::vector<TaskChannel>* pWindow = Window(nWindow);
    if (!pWindow || nRow < 0 || nRow >= static_cast<int>(pWindow->size()) || nStream < 1 || nStream > 3)
        return StreamChange::Unchanged;
    TaskChannel& channel = (*pWindow)[nRow];
    // Setting the stream already in use, or any stream on a channel that is not on an encoder
    // unit, ends here without marking a change.
    if (channel.subStream == nStream || !Facts(m_pFacts).OnEncoderUnit(channel.id))
        return StreamChange::Unchanged;
    if (!UnitPlaysStream(Facts(m_pFacts).UnitStreams(channel.id), nStream))
        return nStream == 2 ? StreamChange::NoAssist : StreamChange::NoThird;
    channel.subStream = nStream;
    m_bChanged = true;
    return StreamChange::Taken;
}

// A negative preset becomes 0, meaning none. Whether the camera has the preset is not asked here
// but in ShownPreset.
void TaskDraft::SetPreset(int nWindow, int nRow, int nPreset)
{
    std::vector<TaskChannel>* pWindow = Window(nWindow);
    if (!pWindow || nRow < 0 || nRow >= static_cast<int>(pWindow->size()))
        return;
    (*pWindow)[nRow].presetPos = std::max(0, nPreset);
    m_bChanged = true;
}

// Makes the stored row equal to the shown one. A preset the camera no longer lists becomes 0 for
// good, and the draft counts as changed even if both values were the same.
void TaskDraft::WriteBack(int nWindow, int nRow)
{
    std::vector<TaskChannel>* pWindow = Window(nWindow);
    if (!pWindow || nRow < 0 || nRow >= static_cast<int>(pWindow->size()))
        return;
    TaskChannel& channel = (*pWindow)[nRow];
    channel.presetPos = ShownPreset(channel);
    channel.name = ShownName(channel);
    m_bChanged = true;
}

RowMove TaskDraft::MoveRows(int nWindow, std::vector<int> rows, int nStep)
{
    std::vector<TaskChannel>* pWindow = Window(nWindow);
    const int nCount = pWindow ? static_cast<int>(pWindow->size()) : 0;
    // A missing window has a count of 0, so no row survives and the test below returns before
    // pWindow is used.
    rows = Chosen(std::move(rows), nCount);
    if (rows.empty() || (nStep != -1 && nStep != 1))
        return RowMove::NoneChosen;
    // The rows are sorted and unique, so a block without gaps rises by exactly one: {1, 2} passes,
    // {1, 2, 4} does not.
    for (size_t i = 1; i < rows.size(); ++i)
        if (rows[i] != rows[i - 1] + 1)
            return RowMove::NotContinuous;
    if (nStep < 0 && rows.front() == 0)
        return RowMove::AtTop;
    // The two edge tests guarantee the neighbour the rotation needs. With A B C D and rows {1, 2},
    // a step of -1 gives B C A D and a step of 1 gives A D B C.
    if (nStep > 0 && rows.back() == nCount - 1)
        return RowMove::AtBottom;
    // The block moves past its neighbour, which takes the block's far end.
    if (nStep < 0)
        std::rotate(pWindow->begin() + rows.front() - 1, pWindow->begin() + rows.front(),
                    pWindow->begin() + rows.back() + 1);
    else
        std::rotate(pWindow->begin() + rows.front(), pWindow->begin() + rows.back() + 1,
                    pWindow->begin() + rows.back() + 2);
    m_bChanged = true;
    return RowMove::Moved;
}

WindowMove TaskDraft::MoveToWindow(int nWindow, std::vector<int> rows, int nTarget)
{
    WindowMove move;
    std::vector<TaskChannel>* pWindow = Window(nWindow);
    std::vector<TaskChannel>* pTarget = Window(nTarget);
    if (!pWindow || !pTarget || nTarget == nWindow)
        return move;
    // A full target is reported before the rows are looked at, so bTargetFull means nothing moved,
    // while bStopped means the target filled up on the way.
    if (static_cast<int>(pTarget->size()) >= kMaxPerWindow) {
        move.bTargetFull = true;
        return move;
    }
    rows = Chosen(std::move(rows), static_cast<int>(pWindow->size()));
    // Rows are appended in ascending order and keep their sequence. With room for two and rows {0,
    // 2, 3}, rows 0 and 2 move, row 3 stays and bStopped is set.
    for (int nRow : rows) {
        if (static_cast<int>(pTarget->size()) >= kMaxPerWindow) {
            move.bStopped = true;
            break;
        }
        pTarget->push_back((*pWindow)[nRow]);
        ++move.nMoved;
    }
    // The first nMoved entries are exactly the rows copied. Erasing from the highest down keeps
    // the lower indexes right.
    for (int i = move.nMoved - 1; i >= 0; --i)
        pWindow->erase(pWindow->begin() + rows[i]);
    m_bChanged = m_bChanged || move.nMoved > 0;
    return move;
}

// Returns how many rows really went: in a window of three, {2, 2, -1} removes one. The erasing
// runs backwards so that earlier removals do not shift later ones.
int TaskDraft::RemoveRows(int nWindow, std::vector<int> rows)
{
    std::vector<TaskChannel>* pWindow = Window(nWindow);
    if (!pWindow)
        return 0;
    rows = Chosen(std::move(rows), static_cast<int>(pWindow->size()));
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        pWindow->erase(pWindow->begin() + *it);
    m_bChanged = m_bChanged || !rows.empty();
    return static_cast<int>(rows.size());
}

int TaskDraft::RemoveAll(int nWindow)
{
    std::vector<TaskChannel>* pWindow = Window(nWindow);
    if (!pWindow)
        return 0;
    const int nRemoved = static_cast<int>(pWindow->size());
    pWindow->clear();
    m_bChanged = m_bChanged || nRemoved > 0;
    return nRemoved;
}

int TaskDraft::RemoveChannels(const std::function<bool(const std::string&)>& gone)
{
    int nRemoved = 0;
    for (std::vector<TaskChannel>& window : m_windows) {
        const auto it =
            std::remove_if(window.begin(), window.end(), [&](const TaskChannel& c) { return gone(c.id); });
        // Counted before the erase, which invalidates the iterator. The loop covers all the lists,
        // not only those of windows in use.
        nRemoved += static_cast<int>(window.end() - it);
        window.erase(it, window.end());
    }
    m_bChanged = m_bChanged || nRemoved > 0;
    return nRemoved;
}

void TaskDraft::SetStayOfAll(int nWindow, int nStay)
{
    std::vector<TaskChannel>* pWindow = Window(nWindow);
    // A stay out of range changes no row; it is not pulled to the nearest limit.
    if (!pWindow || nStay < kMinStay || nStay > kMaxStay)
        return;
    for (TaskChannel& channel : *pWindow)
        channel.timeSpan = nStay;
    m_bChanged = m_bChanged || !pWindow->empty();
}

StreamForAll TaskDraft::SetStreamOfAll(int nWindow, UnitStream stream)
{
    StreamForAll result;
    std::vector<TaskChannel>* pWindow = Window(nWindow);
    if (!pWindow)
        return result;
    for (TaskChannel& channel : *pWindow) {
        // Only an encoder unit's channels have streams to choose from.
        if (!Facts(m_pFacts).OnEncoderUnit(channel.id))
            continue;
        // A refused channel keeps its stream and the rest go on. Channels skipped above appear in
        // neither count, and one already on the wanted stream counts as changed.
        if (!UnitPlaysStream(Facts(m_pFacts).UnitStreams(channel.id), stream)) {
            ++result.nRefused;
            continue;
        }
        channel.subStream = static_cast<int>(stream);
        ++result.nChanged;
    }
    m_bChanged = m_bChanged || result.nChanged > 0;
    return result;
}

// Each line break becomes one space, so the length does not change.
QString TaskDraft::SavedDescription() const
{
    QString strDesc = m_strDesc;
    strDesc.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return strDesc;
}

// Tests the trimmed name and reports the first problem in the order characters, length, empty. A
// name of blanks alone is therefore empty.
TaskProblem TaskDraft::CheckName(const QString& strName)
{
    const QString strTrimmed = strName.trimmed();
    if (strTrimmed.contains(Forbidden()))
        return TaskProblem::NameCharacters;
    if (strTrimmed.size() > kMaxName)
        return TaskProblem::NameTooLong;
    if (strTrimmed.isEmpty())
        return TaskProblem::NameEmpty;
    return TaskProblem::None;
}

TaskProblem TaskDraft::Check(const std::map<int, std::string>& tasks) const
{
    const QString strName = SavedName();
    const QString strDesc = SavedDescription();
    if (strName.contains(Forbidden()))
        return TaskProblem::NameCharacters;
    if (m_strDesc.contains(Forbidden()))
        return TaskProblem::DescriptionCharacters;
    if (strName.size() > kMaxName)
        return TaskProblem::NameTooLong;
    if (strDesc.size() > kMaxDesc)
        return TaskProblem::DescriptionTooLong;
    if (strName.isEmpty())
        return TaskProblem::NameEmpty;
    // The names in the map are compared as UTF-8 and must match exactly, case included. The task's
    // own id is passed over, so it can be saved under the name it already has.
    const std::string strUtf8 = strName.toStdString();
    for (const auto& task : tasks)
        if (task.first != m_nTaskId && task.second == strUtf8)
            return TaskProblem::NameTaken;
    return TaskProblem::None;
}

// A draft that is not editing a stored task always counts as changed. An edit that is undone by
// hand still counts too, since m_bChanged is not lowered by the editing methods.
bool TaskDraft::HasChanges() const
{
    if (!IsEditing() || m_bChanged)
        return true;
    // The saved forms are compared, so a loaded description with a line break differs from its old
    // text at once.
    return SavedName() != m_strOldName || SavedDescription() != m_strOldDesc || m_nWindows != m_nOldWindows ||
           LayoutsDiffer(m_scheme, m_oldScheme);
}

TaskInfo TaskDraft::Build() const
{
    TaskInfo task;
    task.id = m_nTaskId;
    task.name = SavedName().toStdString();
    task.description = SavedDescription().toStdString();
    task.scheme = m_scheme;
    // Every window keeps its place, the empty ones too.
    for (int n = 0; n < m_nWindows; ++n) {
        TaskWndChannels window;
        window.index = n;
        // Each channel is copied, so the present name goes into the record while the draft keeps
        // its stored one. The preset goes out as stored, not as ShownPreset would give it.
        for (TaskChannel channel : m_windows[n]) {
            channel.name = ShownName(channel);
            window.channels.push_back(channel);
        }
        task.windows.push_back(window);
    }
    return task;
}

// Call this once the built task has been stored. It keeps the saved forms of name and description
// because HasChanges compares those, and it does not assign an id to a new task.
void TaskDraft::MarkSaved()
{
    m_strOldName = SavedName();
    m_strOldDesc = SavedDescription();
    m_nOldWindows = m_nWindows;
    m_oldScheme = m_scheme;
    m_bChanged = false;
}

}  // namespace GXM
