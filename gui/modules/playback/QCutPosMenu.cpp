/*
 * Offers the time line's right-click actions, collects the picked positions into cut and lock
 * spans, and turns a finished lock span into a request and into entries for the table. The control
 * path is OpenFor with the clicked window and time, PickOf for the chosen action, then Choose,
 * which works on the time OpenFor stored. A complete lock span goes to TimeLineLockRequest, and
 * LockEntriesOverFiles later reads that request's times back from text.
 */
#include "gui/modules/playback/QCutPosMenu.h"

#include "gui/common/QNoDstDateTime.h"
#include "gui/modules/playback/PendingLockOperation.h"

#include <QAction>
#include <QCoreApplication>
#include <QUuid>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace GXM {

namespace {
QString OrderText()
{
    // The context is that of another class, so the text is found among that class's translations;
    // the context and the wording together form the key.
    return QCoreApplication::translate("GXM::QTimePlayBackCtrl", "endtime must bigger than begintime!");
}

QString NoBeginText()
{
    return QCoreApplication::translate("GXM::QTimePlayBackCtrl", "please select begin time first!");
}

// N is deduced from the array itself, so a plain pointer does not compile here. Longer text is cut
// to N - 1 bytes and the field ends with a terminator either way.
template <size_t N>
void CopyField(char (&field)[N], const std::string& strText)
{
    snprintf(field, N, "%s", strText.c_str());
}
}  // namespace

QCutPosMenu::QCutPosMenu(QWidget* pParent) : QMenu(pParent)
{
    // The object names stay fixed while the visible texts follow the translation.
    m_pStartAction = addAction(tr("Start Pos"));
    m_pStartAction->setObjectName(QStringLiteral("START_RECORD"));
    m_pStopAction = addAction(tr("Stop Pos"));
    m_pStopAction->setObjectName(QStringLiteral("STOP_RECORD"));
    m_pBeginLockAction = addAction(tr("Lock BeginTime"));
    m_pBeginLockAction->setObjectName(QStringLiteral("BEGIN_LOCKREC"));
    m_pEndLockAction = addAction(tr("Lock EndTime"));
    m_pEndLockAction->setObjectName(QStringLiteral("End_LOCKREC"));
}

void QCutPosMenu::SetLockVisible(bool bVisible)
{
    m_pBeginLockAction->setVisible(bVisible);
    m_pEndLockAction->setVisible(bVisible);
}

int CCutLockPicker::PickOf(const QCutPosMenu& menu, const QAction* pAction)
{
    // By the kept actions, never by their texts, which a style may change with accelerators.
    if (pAction == nullptr)
        return -1;
    if (pAction == menu.StartAction())
        return kStartPos;
    if (pAction == menu.StopAction())
        return kStopPos;
    if (pAction == menu.BeginLockAction())
        return kLockBegin;
    if (pAction == menu.EndLockAction())
        return kLockEnd;
    return -1;
}

void CCutLockPicker::OpenFor(int nWnd, int64_t nTime)
{
    // The window starts as -1, so the first click on a real window resets too. A second click on
    // the same window keeps what was picked: that is how a begin from one opening of the menu
    // meets an end from the next.
    if (nWnd != m_nMenuWnd) {
        ResetCut();
        ResetLock();
        m_nMenuWnd = nWnd;
    }
    m_nMenuTime = nTime;
}

void CCutLockPicker::ResetCut()
{
    // Clearing the flags is enough: the stored times are read only while their flag is set.
    m_bCutBeginSet = false;
    m_bCutEndSet = false;
}

void CCutLockPicker::ResetLock()
{
    m_bLockBeginSet = false;
    m_bLockEndSet = false;
}

CCutLockPicker::Result CCutLockPicker::Choose(Pick ePick)
{
    // The result starts out as kRefused, so the early returns below only add the text.
    Result result;
    const int64_t t = m_nMenuTime;
    switch (ePick) {
        case kStartPos:
            if (m_bCutEndSet && t >= m_nCutEnd) {
                result.strText = OrderText();
                return result;
            }
            // Picking a start again before the stop simply moves it.
            m_nCutBegin = t;
            m_bCutBeginSet = true;
            break;
        case kStopPos:
            if (!m_bCutBeginSet) {
                result.strText = NoBeginText();
                return result;
            }
            // Equal times are refused as well: with a begin of 100, a stop at 100 spans nothing,
            // while one at 101 is accepted.
            if (m_nCutBegin >= t) {
                result.strText = OrderText();
                return result;
            }
            m_nCutEnd = t;
            m_bCutEndSet = true;
            break;
        case kLockBegin:
            if (m_bLockEndSet && t >= m_nLockEnd) {
                result.strText = OrderText();
                return result;
            }
            m_nLockBegin = t;
            m_bLockBeginSet = true;
            break;
        case kLockEnd:
            if (!m_bLockBeginSet) {
                result.strText = NoBeginText();
                return result;
            }
            if (m_nLockBegin >= t) {
                result.strText = OrderText();
                return result;
            }
            m_nLockEnd = t;
            m_bLockEndSet = true;
            // The lock pair is complete here by construction, since its begin was checked above.
            // The times are copied before the reset, and the return keeps this pick away from the
            // cut test below.
            result.eOutcome = kLockComplete;
            result.nBegin = m_nLockBegin;
            result.nEnd = m_nLockEnd;
            ResetLock();
            return result;
    }
    // Reached by the start, stop and lock begin picks. A start at 100 followed by a stop at 160
    // comes out as the span 100 to 160, and the cut pair is empty again when the caller sees it.
    if (m_bCutBeginSet && m_bCutEndSet) {
        result.eOutcome = kCutComplete;
        result.nBegin = m_nCutBegin;
        result.nEnd = m_nCutEnd;
        ResetCut();
        return result;
    }
    result.eOutcome = kPicked;
    return result;
}

std::vector<CutLockSpan> CCutLockPicker::Spans() const
{
    std::vector<CutLockSpan> spans;
    // A begin of 100 without an end becomes the span 100 to 100, so the row can mark it before the
    // pair is complete.
    if (m_bCutBeginSet)
        spans.push_back({m_nCutBegin, m_bCutEndSet ? m_nCutEnd : m_nCutBegin, CutLockSpan::kCut});
    if (m_bLockBeginSet)
        spans.push_back({m_nLockBegin, m_bLockEndSet ? m_nLockEnd : m_nLockBegin, CutLockSpan::kLock});
    return spans;
}

RecordLockOperation TimeLineLockRequest(const std::string& strChannelId, int64_t nBegin, int64_t nEnd,
                                        int nRecordSource, const ClientInfo& user, const QString& strReason)
{
    RecordLockOperation request;
    RecordLockChannel channel;
    channel.strChannelId = strChannelId;
    // The times travel as text. LockEntriesOverFiles parses them with the same pattern, so
    // LockTimeText and that pattern must change together.
    channel.strBeginTime = LockTimeText(nBegin).toStdString();
    channel.strEndTime = LockTimeText(nEnd).toStdString();
    request.channels.push_back(channel);
    request.nRecordSource = nRecordSource;
    request.nOwnerId = uint32_t(user.m_nUserId);
    // The length is bounded by the field's size, so an address that fills the field without a
    // terminator is not read past its end.
    request.strOwnerIp = std::string(user.m_szLocalIp, strnlen(user.m_szLocalIp, sizeof user.m_szLocalIp));
    request.strReason = strReason.toUtf8().toStdString();
    request.strOperatorTime =
        QNoDstDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toStdString();
    request.nOperatingType = kLockRecord;
    return request;
}

std::vector<RecordLockItem> LockEntriesOverFiles(const RecordLockOperation& request, const ClientInfo& user,
                                                 const std::vector<std::pair<int64_t, int64_t>>& files)
{
    std::vector<RecordLockItem> entries;
    const QString strFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");
    for (const RecordLockChannel& channel : request.channels) {
        const int64_t nBegin =
            QNoDstDateTime::fromString(QString::fromStdString(channel.strBeginTime), strFormat).toTime_t();
        const int64_t nEnd =
            QNoDstDateTime::fromString(QString::fromStdString(channel.strEndTime), strFormat).toTime_t();
        for (const auto& file : files) {
            // The overlap of lock and file. A lock from 100 to 200 over files 50 to 120, 120 to
            // 150 and 300 to 400 gives entries 100 to 120 and 120 to 150, and none for the third
            // file, where the start 300 lies past the end 200.
            const int64_t nFrom = std::max(file.first, nBegin);
            const int64_t nTo = std::min(file.second, nEnd);
            if (nFrom >= nTo)
                continue;
            RecordLockItem entry;
            CopyField(entry.szChannelId, channel.strChannelId);
            entry.nRecordSource = request.nRecordSource;
            CopyField(entry.szBeginTime, LockTimeText(nFrom).toStdString());
            CopyField(entry.szEndTime, LockTimeText(nTo).toStdString());
            CopyField(entry.szOperatorTime, request.strOperatorTime);
            entry.nOwnerId = int32_t(request.nOwnerId);
            CopyField(entry.szOwnerIp, request.strOwnerIp);
            CopyField(entry.szReason, request.strReason);
            // Braces off: the id is shown and compared as plain text.
            CopyField(entry.szDBId, QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString());
            // The name comes from the user, as the request carries only the owner's id and
            // address.
            CopyField(entry.szOwnerName,
                      std::string(user.m_szUserName, strnlen(user.m_szUserName, sizeof user.m_szUserName)));
            entries.push_back(entry);
        }
    }
    return entries;
}

}  // namespace GXM
