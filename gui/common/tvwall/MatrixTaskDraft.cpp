// The TV-wall task being edited: its steps and their rules, without widgets.
#include "gui/common/tvwall/MatrixTaskDraft.h"

#include "client/components/StreamRule.h"

#include <QString>

#include <algorithm>
#include <cstdio>

namespace GXM {

// Depends on both numbers: camera type 3 qualifies under device type 301 but not under 101, and
// other device types have no local signal.
bool IsLocalSignalAllowed(int nDevType, int nCameraType)
{
    if (nDevType == 301)
        return nCameraType == 1 || nCameraType == 3 || nCameraType == 4;
    if (nDevType == 101)
        return nCameraType == 1 || nCameraType == 4;
    return false;
}

// For 101 this is the exact opposite of IsLocalSignalAllowed, so a camera type there has one or
// the other. Under 301 the two overlap: types 1 and 4 have both, and type 3 has just the local
// signal.
bool HasEncodeStream(int nDevType, int nCameraType)
{
    if (nDevType == 301)
        return nCameraType != 3;
    if (nDevType == 101)
        return nCameraType != 1 && nCameraType != 4;
    return true;
}

// Stricter than HasEncodeStream for 301, as camera type 4 is turned down here as well. AddChannel
// uses it to decide which channels need their own decoder.
bool IsStreamAllowedForKind(int nDevType, int nCameraType)
{
    if (nDevType == 301)
        return nCameraType != 3 && nCameraType != 4;
    return true;
}

// Judges whether a channel can play the given stream and returns the first reason against it. The
// order decides the message: on an encoder unit of type 301 with camera type 3, stream 2 gives
// NoStream, before the unit's own streams are looked at.
StreamFit FitStream(const MatrixChannelFacts& f, int nStream)
{
    const bool bLocal = nStream == int(MatrixStream::LocalSignal);
    if (!f.bKnown)
        return StreamFit::NotAStreamSource;
    if (f.bEncoderUnit) {
        if (!HasEncodeStream(f.nDevType, f.nCameraType) && !bLocal)
            return StreamFit::NoStream;
        // Streams 2 and 3 depend on what the unit offers; stream 1 needs no more than the encode
        // stream checked above.
        if ((nStream == 2 || nStream == 3) && !UnitPlaysStream(f.nUnitStreams, nStream))
            return nStream == 2 ? StreamFit::NoAssist : StreamFit::NoThird;
        if (bLocal && !OffersLocalSignal(f))
            return StreamFit::NoLocalSignal;
        return StreamFit::Fits;
    }
    if (f.nDevType != 101)
        return StreamFit::NotAStreamSource;
    // Such a device plays its local signal on any decoder.
    if (bLocal)
        return IsLocalSignalAllowed(101, f.nCameraType) ? StreamFit::Fits : StreamFit::NoLocalSignal;
    return HasEncodeStream(101, f.nCameraType) ? StreamFit::Fits : StreamFit::NoStream;
}

// The camera type alone is not enough: the facts must be known, the source must be an encoder unit
// or type 101, and the decoder must be its own. FitStream relies on this for encoder units.
bool OffersLocalSignal(const MatrixChannelFacts& f)
{
    return f.bKnown && (f.bEncoderUnit || f.nDevType == 101) &&
           IsLocalSignalAllowed(f.nDevType, f.nCameraType) && f.bOwnDecoder;
}

// Picks the stream a new step starts with, staying with the default where the channel allows it.
// For device type 101 outside an encoder unit, camera type 1 takes a local default as it is, while
// a default of 2 becomes 1.
int StreamForNewStep(const MatrixChannelFacts& f, int nDefault)
{
    const int kLocal = int(MatrixStream::LocalSignal);
    const int T = f.nDevType;
    const int C = f.nCameraType;
    if (f.bEncoderUnit) {
        if (HasEncodeStream(T, C)) {
            if (nDefault == 2 || nDefault == 3)
                return StreamOrMain(f.nUnitStreams, nDefault);
            if (nDefault == kLocal)
                return IsLocalSignalAllowed(T, C) && f.bOwnDecoder ? kLocal : 1;
            return nDefault;
        }
        // Without an encode stream the default no longer matters: the local signal is taken if it
        // can be played, otherwise 1.
        return IsLocalSignalAllowed(T, C) && f.bOwnDecoder ? kLocal : 1;
    }
    if (T != 101)
        return 1;
    if (nDefault != kLocal)
        return HasEncodeStream(101, C) ? nDefault : 1;
    return IsLocalSignalAllowed(101, C) ? kLocal : 1;
}

// Gives the preset to display, with 0 for none, and leaves the step as it is. A stored 5 shows as
// 5 when the channel's presets are 1 and 5, and as 0 when they are 1 and 2.
int ShownPreset(const MatrixWndSource& step, const MatrixChannelFacts& facts)
{
    if (step.presetPos <= 0 || !facts.bEncoderUnit || facts.nCameraType != 1)
        return 0;
    return std::find(facts.presets.begin(), facts.presets.end(), step.presetPos) != facts.presets.end()
               ? step.presetPos
               : 0;
}

// Returns the first problem found in the trimmed name. The caller's string is not altered, so
// blanks at its ends are still there after a result of None.
TaskNameProblem MatrixTaskDraft::CheckName(const QString& strName, const QString& strReserved,
                                           const std::function<bool(const QString&)>& taken)
{
    const QString strTrimmed = strName.trimmed();
    if (strTrimmed.isEmpty())
        return TaskNameProblem::Empty;
    for (const QChar c : strTrimmed)
        if (QStringLiteral("\\%\"&<>'").contains(c))
            return TaskNameProblem::Characters;
    if (strTrimmed.size() > kMaxName)
        return TaskNameProblem::TooLong;
    if (!strReserved.isEmpty() && strTrimmed == strReserved)
        return TaskNameProblem::Reserved;
    // Asked last, so the lookup sees just names that passed the other rules; an empty function
    // skips it.
    if (taken && taken(strTrimmed))
        return TaskNameProblem::Taken;
    return TaskNameProblem::None;
}

// Builds the map key of a window, such as "3-0" for screen 3, window 0. Two ints with signs, the
// dash and the end mark need 24 bytes at most, so 32 hold them.
std::string MatrixTaskDraft::Key(int nScreenId, int nWndIndex)
{
    char szKey[32];
    snprintf(szKey, sizeof szKey, "%d-%d", nScreenId, nWndIndex);
    return szKey;
}

bool MatrixTaskDraft::SplitKey(const std::string& strKey, int& nScreenId, int& nWndIndex)
{
    // The search skips a leading minus sign, so "-1-2" splits into -1 and 2. Keys such as "3-" or
    // "-5" are refused.
    const size_t nDash = strKey.find('-', strKey.empty() || strKey[0] != '-' ? 0 : 1);
    if (nDash == std::string::npos || nDash == 0 || nDash + 1 >= strKey.size())
        return false;
    bool bOk1 = false, bOk2 = false;
    // The outputs may be overwritten even when the result is false, so use them after true alone.
    nScreenId = QString::fromStdString(strKey.substr(0, nDash)).toInt(&bOk1);
    nWndIndex = QString::fromStdString(strKey.substr(nDash + 1)).toInt(&bOk2);
    return bOk1 && bOk2;
}

// Replaces the whole draft with a stored task. The screens must be known beforehand: those without
// a stored layout get a single window, and layouts of screens not in m_screens are kept as they
// came.
void MatrixTaskDraft::Load(const MatrixWndSourceMap& sources, const BandOprTaskMap& layouts)
{
    m_sources = sources;
    m_layouts = layouts;
    for (const auto& screen : m_screens) {
        auto it = m_layouts.find(screen.first);
        m_layouts[screen.first] = it == m_layouts.end() ? SplitLayout(1) : ShownLayout(it->second);
    }
    Settle(true);
}

// Sets the point from which changes count; bStored is remembered because Clear and ClearScreen
// derive the changed flag from it.
void MatrixTaskDraft::Settle(bool bStored)
{
    m_bStored = bStored;
    m_bChanged = false;
}

void MatrixTaskDraft::Clear()
{
    m_sources.clear();
    m_layouts.clear();
    for (const auto& screen : m_screens)
        m_layouts[screen.first] = SplitLayout(1);
    m_strCurrent.clear();
    // Emptying a stored task is a change, while emptying a new one leaves nothing to save.
    m_bChanged = m_bStored;
}

const std::vector<MatrixWndSource>& MatrixTaskDraft::Steps(const std::string& strKey) const
{
    // The shared empty list lets a reference be returned for an unknown key without adding an
    // entry to the map.
    static const std::vector<MatrixWndSource> kNone;
    auto it = m_sources.find(strKey);
    return it == m_sources.end() ? kNone : it->second;
}

const MatrixWndSource* MatrixTaskDraft::CurrentStep(int nRow) const
{
    const std::vector<MatrixWndSource>& steps = CurrentSteps();
    return nRow >= 0 && nRow < int(steps.size()) ? &steps[size_t(nRow)] : nullptr;
}

// The pointer leads into the current window's list and is good until steps are added, moved or
// removed there. Writing through it does not mark the draft changed; the setters do that
// themselves.
MatrixWndSource* MatrixTaskDraft::Step(int nRow)
{
    auto it = m_sources.find(m_strCurrent);
    if (it == m_sources.end() || nRow < 0 || nRow >= int(it->second.size()))
        return nullptr;
    return &it->second[size_t(nRow)];
}

StepAdd MatrixTaskDraft::AddChannel(MatrixWndSource step, const MatrixChannelFacts& facts, bool bAlone)
{
    if (m_strCurrent.empty())
        return StepAdd::NoWindow;
    // Refuses camera types 3 and 4 on a 301 encoder unit without its own decoder. It comes before
    // the clearing below, so a refused channel leaves the window's steps in place.
    if (facts.bEncoderUnit && facts.nDevType == 301 && !IsStreamAllowedForKind(301, facts.nCameraType) &&
        !facts.bOwnDecoder)
        return StepAdd::OwnDecoderOnly;
    // The caller's stay, preset and stream are overwritten with the draft's defaults; AddStep is
    // the way to keep a step's own values.
    step.timeSpan = m_nDefaultStay;
    step.presetPos = 0;
    step.subStream = StreamForNewStep(facts, m_nDefaultStream);
    if (bAlone)
        m_sources[m_strCurrent].clear();
    AddStep(step);
    m_bChanged = true;
    // OtherStream is still a success: the step was added, but with a stream other than the
    // default.
    return step.subStream == m_nDefaultStream ? StepAdd::Added : StepAdd::OtherStream;
}

StepAdd MatrixTaskDraft::AddStep(const MatrixWndSource& step)
{
    if (m_strCurrent.empty())
        return StepAdd::NoWindow;
    m_sources[m_strCurrent].push_back(step);
    m_bChanged = true;
    return StepAdd::Added;
}

// Works on any window, not just the current one. An empty list can create the window's entry but
// is not a change.
void MatrixTaskDraft::AppendSteps(const std::string& strKey, const std::vector<MatrixWndSource>& steps)
{
    std::vector<MatrixWndSource>& to = m_sources[strKey];
    to.insert(to.end(), steps.begin(), steps.end());
    m_bChanged = m_bChanged || !steps.empty();
}

StayChange MatrixTaskDraft::SetStay(int nRow, const std::string& strText)
{
    StayChange result;
    int nStay = 0;
    // The text is checked before the row, so a bad stay is reported even when no step is selected,
    // and the step keeps its old value.
    result.fault = ParseStay(strText, kMinStay, kMaxStay, &nStay);
    if (result.fault != StayFault::None)
        return result;
    MatrixWndSource* pStep = Step(nRow);
    if (pStep == nullptr) {
        result.change = StepChange::NoStep;
    } else if (pStep->timeSpan != nStay) {
        pStep->timeSpan = nStay;
        result.change = StepChange::Changed;
        m_bChanged = true;
    }
    return result;
}

StreamChange MatrixTaskDraft::SetStream(int nRow, int nStream, const MatrixChannelFacts& facts)
{
    StreamChange result;
    MatrixWndSource* pStep = Step(nRow);
    if (pStep == nullptr) {
        result.change = StepChange::NoStep;
        return result;
    }
    // The verdict is returned even when nothing changes, so the caller can tell a refused stream
    // from one the step already had.
    result.fit = FitStream(facts, nStream);
    if (result.fit == StreamFit::Fits && pStep->subStream != nStream) {
        pStep->subStream = nStream;
        result.change = StepChange::Changed;
        m_bChanged = true;
    }
    return result;
}

namespace {
// Common core of the simple setters: the member pointer names the field, and an equal value is
// left alone, so entering the same text again does not mark the draft changed.
template <typename T>
StepChange Put(MatrixWndSource* pStep, T MatrixWndSource::*pField, const T& value)
{
    if (pStep == nullptr)
        return StepChange::NoStep;
    if (pStep->*pField == value)
        return StepChange::Unchanged;
    pStep->*pField = value;
    return StepChange::Changed;
}
}  // namespace

StepChange MatrixTaskDraft::Marked(StepChange change)
{
    // The flag can be raised here but not lowered; an unchanged or missing step keeps earlier
    // edits marked.
    m_bChanged = m_bChanged || change == StepChange::Changed;
    return change;
}

StepChange MatrixTaskDraft::SetPreset(int nRow, int nPreset)
{
    return Marked(Put(Step(nRow), &MatrixWndSource::presetPos, nPreset));
}

StepChange MatrixTaskDraft::SetOsd(int nRow, bool bOn)
{
    // The cast is needed because T is deduced from both the field and the value; a plain int would
    // not match the uint8_t field.
    return Marked(Put(Step(nRow), &MatrixWndSource::enableOsd, uint8_t(bOn ? 1 : 0)));
}

StepChange MatrixTaskDraft::SetOsdText(int nRow, const std::string& strText)
{
    // Counted in characters as typed, not in bytes.
    if (QString::fromStdString(strText).size() > kMaxOsdText)
        return StepChange::TextTooLong;
    return Marked(Put(Step(nRow), &MatrixWndSource::osdText, strText));
}

StepMove MatrixTaskDraft::MoveStep(int nRow, int nStep)
{
    auto it = m_sources.find(m_strCurrent);
    if (it == m_sources.end() || nRow < 0 || nRow >= int(it->second.size()))
        return StepMove::NoStep;
    std::vector<MatrixWndSource>& steps = it->second;
    // Just the sign of nStep counts, so -5 moves up by one row, and 0 moves down.
    const int nTo = nRow + (nStep < 0 ? -1 : 1);
    if (nTo < 0)
        return StepMove::AtTop;
    if (nTo >= int(steps.size()))
        return StepMove::AtBottom;
    std::swap(steps[size_t(nRow)], steps[size_t(nTo)]);
    m_bChanged = true;
    return StepMove::Moved;
}

// Expects the rows in ascending order, because the first and last are taken as the block's edges.
void MatrixTaskDraft::MoveBlock(const std::vector<int>& rows, bool bUp)
{
    auto it = m_sources.find(m_strCurrent);
    if (it == m_sources.end())
        return;
    // The block moves when it has room on that side (the bounds MoveRowsUp and MoveRowsDown keep).
    const int n = int(it->second.size());
    // With five steps, rows 1 and 2 can go either way, while rows 3 and 4 have no room below. This
    // test must follow any change to the helpers' bounds, or the changed flag will no longer match
    // what moved.
    const bool bMoves = !rows.empty() && (bUp ? rows.front() > 0 && rows.back() < n
                                              : rows.front() >= 0 && rows.back() < n - 1);
    if (bUp)
        MoveRowsUp(it->second, rows);
    else
        MoveRowsDown(it->second, rows);
    m_bChanged = m_bChanged || bMoves;
}

bool MatrixTaskDraft::RemoveStep(int nRow)
{
    auto it = m_sources.find(m_strCurrent);
    if (it == m_sources.end() || nRow < 0 || nRow >= int(it->second.size()))
        return false;
    // Removing the last step leaves an empty list under the key; ClearWindow is what drops the
    // entry itself.
    it->second.erase(it->second.begin() + nRow);
    m_bChanged = true;
    return true;
}

int MatrixTaskDraft::RemoveAllSteps()
{
    auto it = m_sources.find(m_strCurrent);
    if (it == m_sources.end())
        return 0;
    const int n = int(it->second.size());
    it->second.clear();
    // Clearing a window that was already empty is not a change.
    m_bChanged = m_bChanged || n > 0;
    return n;
}

// Sets the stay in all windows the callback accepts. The value is stored without a range check, so
// it must already lie within the limits that SetStay applies. The result lists windows where a
// value differed and says whether the current one took part.
BatchChange MatrixTaskDraft::SetStayOf(const std::function<bool(const std::string&)>& takesPart, int nStay)
{
    BatchChange result;
    for (auto& entry : m_sources) {
        if (!takesPart(entry.first))
            continue;
        result.bCurrent = result.bCurrent || entry.first == m_strCurrent;
        // Steps given the value are a change, even those that had it.
        m_bChanged = m_bChanged || !entry.second.empty();
        // Separate from the draft's flag: a window whose steps all stay 10 and are given 10 marks
        // the draft but is not listed as changed.
        bool bChanged = false;
        for (MatrixWndSource& s : entry.second)
            if (s.timeSpan != nStay) {
                s.timeSpan = nStay;
                bChanged = true;
            }
        if (bChanged)
            result.changed.push_back(entry.first);
    }
    return result;
}

BatchChange MatrixTaskDraft::SetStreamOf(const std::function<bool(const std::string&)>& takesPart,
                                         int nStream, const IMatrixChannelFacts& facts)
{
    BatchChange result;
    for (auto& entry : m_sources) {
        int nScreen = -1, nWnd = -1;
        // The screen number is needed below, so a key that does not split is left out.
        if (!takesPart(entry.first) || !SplitKey(entry.first, nScreen, nWnd))
            continue;
        result.bCurrent = result.bCurrent || entry.first == m_strCurrent;
        m_bChanged = m_bChanged || !entry.second.empty();
        bool bChanged = false;
        for (MatrixWndSource& s : entry.second) {
            // Facts are asked per channel and screen, since the own-decoder rule can turn out
            // differently on another screen. A step that does not fit keeps its stream and the
            // rest go on, so one call can both change and refuse.
            if (FitStream(facts.Facts(s.channelId, nScreen), nStream) != StreamFit::Fits) {
                result.bRefused = true;
                continue;
            }
            if (s.subStream != nStream) {
                s.subStream = nStream;
                bChanged = true;
            }
        }
        if (bChanged)
            result.changed.push_back(entry.first);
    }
    return result;
}

// Covers all steps of the current window, not of the whole task, and returns false when there are
// none.
bool MatrixTaskDraft::SetOsdOfAll(bool bOn)
{
    auto it = m_sources.find(m_strCurrent);
    if (it == m_sources.end() || it->second.empty())
        return false;
    for (MatrixWndSource& s : it->second)
        s.enableOsd = bOn ? 1 : 0;
    m_bChanged = true;
    return true;
}

// Drops the entry along with its steps. The result tells whether steps were lost; an entry that
// was already empty goes without marking a change.
bool MatrixTaskDraft::ClearWindow(const std::string& strKey)
{
    auto it = m_sources.find(strKey);
    if (it == m_sources.end())
        return false;
    const bool bHeld = !it->second.empty();
    m_sources.erase(it);
    m_bChanged = m_bChanged || bHeld;
    return bHeld;
}

bool MatrixTaskDraft::ClearScreen(int nScreenId, bool bLayout)
{
    // A screen still in use must keep a layout, so it falls back to a single window; one no longer
    // listed loses its entry.
    if (bLayout && m_screens.count(nScreenId) != 0)
        m_layouts[nScreenId] = SplitLayout(1);
    else if (bLayout)
        m_layouts.erase(nScreenId);
    // The dash belongs to the prefix: without it, clearing screen 1 would also take "12-0". The
    // number has to be written as Key writes it.
    const std::string strPrefix = std::to_string(nScreenId) + "-";
    bool bHeld = false;
    for (auto it = m_sources.begin(); it != m_sources.end();) {
        if (it->first.compare(0, strPrefix.size(), strPrefix) != 0) {
            ++it;
            continue;
        }
        bHeld = bHeld || !it->second.empty();
        // erase returns the next entry, which is why the loop header does not advance the iterator
        // itself.
        it = m_sources.erase(it);
    }
    // A screen cleared with its layout leaves a stored task changed and a new one with
    // nothing to lose; steps cleared for a new layout are a change.
    if (bLayout)
        m_bChanged = m_bStored;
    else
        m_bChanged = m_bChanged || bHeld;
    return bHeld;
}

// Drops the steps the callback names and returns the windows that lost some, for the caller to
// refresh. An emptied window keeps its key, and m_bChanged is not touched.
std::vector<std::string> MatrixTaskDraft::RemoveChannels(
    const std::function<bool(const MatrixWndSource&)>& gone)
{
    std::vector<std::string> windows;
    for (auto& entry : m_sources) {
        auto& steps = entry.second;
        const auto end = std::remove_if(steps.begin(), steps.end(), gone);
        if (end == steps.end())
            continue;
        steps.erase(end, steps.end());
        windows.push_back(entry.first);
    }
    return windows;
}

// Brings channel names up to date and drops steps whose channel lookUp does not find. The returned
// windows are those that lost steps; renaming is reported through pRenamed, which may be null and
// is set even when the name found equals the old one.
std::vector<std::string> MatrixTaskDraft::RenameOrDrop(
    const std::function<bool(const std::string&, std::string&)>& lookUp, bool* pRenamed)
{
    bool bRenamed = false;
    std::vector<std::string> windows;
    for (auto& entry : m_sources) {
        std::vector<MatrixWndSource> kept;
        for (MatrixWndSource& s : entry.second) {
            std::string strName;
            if (!lookUp(s.channelId, strName))
                continue;
            // Written to the original before copying, because the original list stays in use when
            // no step is dropped.
            s.name = strName;
            bRenamed = true;
            kept.push_back(s);
        }
        // Equal sizes mean that no step was dropped. With three steps and one unknown channel, two
        // are kept, and the window is replaced and listed.
        if (kept.size() == entry.second.size())
            continue;
        entry.second = std::move(kept);
        windows.push_back(entry.first);
    }
    if (pRenamed != nullptr)
        *pRenamed = bRenamed;
    return windows;
}

}  // namespace GXM
