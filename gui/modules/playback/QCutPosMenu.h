#pragma once

#include "client/data/GXMRecords.h"
#include "client/media/PlaybackTypes.h"
#include "client/media/QueryTypes.h"

#include <QMenu>

#include <cstdint>
#include <utility>
#include <vector>

class QAction;

namespace GXM {

// The time line's right-click menu: the start and stop of a span to download,
// the begin and end of a span to lock.
class QCutPosMenu : public QMenu {
    Q_OBJECT
public:
    explicit QCutPosMenu(QWidget* pParent = nullptr);

    void SetLockVisible(bool bVisible);
    QAction* StartAction() const { return m_pStartAction; }
    QAction* StopAction() const { return m_pStopAction; }
    QAction* BeginLockAction() const { return m_pBeginLockAction; }
    QAction* EndLockAction() const { return m_pEndLockAction; }

private:
    QAction* m_pStartAction = nullptr;
    QAction* m_pStopAction = nullptr;
    QAction* m_pBeginLockAction = nullptr;
    QAction* m_pEndLockAction = nullptr;
};

// A span the time line marks on a window's row (seconds).
struct CutLockSpan {
    enum Kind { kCut = 1, kLock = 2 };
    int64_t nBegin = 0;
    int64_t nEnd = 0;
    int nKind = kCut;
};

// The cut and lock positions picked on one window's row. Picks that come in
// the wrong order are refused with the text the operator reads; a complete
// pair is handed out once and the pair starts afresh.
class CCutLockPicker {
public:
    enum Pick { kStartPos, kStopPos, kLockBegin, kLockEnd };
    enum Outcome { kRefused, kPicked, kCutComplete, kLockComplete };
    struct Result {
        Outcome eOutcome = kRefused;
        QString strText;  // the refusal's text
        int64_t nBegin = 0;
        int64_t nEnd = 0;
    };

    // A right click at nTime on window nWnd: another window starts both pairs afresh.
    void OpenFor(int nWnd, int64_t nTime);
    Result Choose(Pick ePick);
    // The pick an action of the menu stands for; -1 for another action.
    static int PickOf(const QCutPosMenu& menu, const QAction* pAction);
    void ResetCut();
    void ResetLock();

    int MenuWnd() const { return m_nMenuWnd; }
    int64_t MenuTime() const { return m_nMenuTime; }
    // What the window's row shows: the picked positions of each pair (a lone
    // begin as a span of no length).
    std::vector<CutLockSpan> Spans() const;

private:
    int m_nMenuWnd = -1;
    int64_t m_nMenuTime = 0;
    int64_t m_nCutBegin = 0;
    int64_t m_nCutEnd = 0;
    bool m_bCutBeginSet = false;
    bool m_bCutEndSet = false;
    int64_t m_nLockBegin = 0;
    int64_t m_nLockEnd = 0;
    bool m_bLockBeginSet = false;
    bool m_bLockEndSet = false;
};

// The lock request of a span picked on the time line.
RecordLockOperation TimeLineLockRequest(const std::string& strChannelId, int64_t nBegin, int64_t nEnd,
                                        int nRecordSource, const ClientInfo& user, const QString& strReason);
// The lock entries a confirmed lock adds to a window: one per record file it
// overlaps, clipped to the file, each with an id of its own.
std::vector<RecordLockItem> LockEntriesOverFiles(const RecordLockOperation& request, const ClientInfo& user,
                                                 const std::vector<std::pair<int64_t, int64_t>>& files);

}  // namespace GXM
