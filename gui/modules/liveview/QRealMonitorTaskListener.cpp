/*
 * Forwards the task callbacks as signals and answers OnGetPlayWndInfo at once from a mutex-guarded
 * map of stopped cells. SetCellStopped writes that map, while opening a cell drops its mark and
 * closing all windows empties it.
 */
#include "gui/modules/liveview/QRealMonitorTaskListener.h"

namespace GXM {

QRealMonitorTaskListener::QRealMonitorTaskListener(QObject* pParent) : QObject(pParent)
{
    // Without this registration a queued connection could not carry the packed layout.
    qRegisterMetaType<QVector<int>>("QVector<int>");
}

QVector<int> QRealMonitorTaskListener::Pack(const SmartWnd_SplitInfo_t& layout)
{
    QVector<int> packed = {layout.rows, layout.cols, layout.count};
    packed.reserve(3 + 6 * TaskWndScheme::kMaxEntries);
    // Disabled cells are packed too, so cell i starts at 3 + 6 * i, which puts cell 2 at 15.
    for (const WndSplitEntry& cell : layout.entries)
        packed << (cell.enable ? 1 : 0) << cell.combine << cell.x1 << cell.y1 << cell.x2 << cell.y2;
    return packed;
}

int QRealMonitorTaskListener::OnOpenVideo(const char* channelId, int streamType, int wndIndex)
{
    if (channelId == nullptr)
        return -1;
    {
        // The lock ends before the emit, since a directly connected slot that calls SetCellStopped
        // would block on this non-recursive mutex.
        std::lock_guard<std::mutex> guard(m_mutex);
        m_stopped.remove(wndIndex);
    }
    emit sgnOpenVideo(QString::fromUtf8(channelId), streamType, wndIndex);
    return 0;
}

int QRealMonitorTaskListener::OnSpliteWindow(SmartWnd_SplitInfo_t splitInfo)
{
    emit sgnSpliteLayout(Pack(splitInfo));
    return 0;
}

int QRealMonitorTaskListener::OnSpliteWindow(int wndCount)
{
    emit sgnSpliteWindow(wndCount);
    return 0;
}

void QRealMonitorTaskListener::OnRecoverWindow()
{
    emit sgnRecoverWindow();
}

int QRealMonitorTaskListener::OnGetPlayWndInfo(int wndIndex, int* state)
{
    if (state == nullptr)
        return -1;
    std::lock_guard<std::mutex> guard(m_mutex);
    // Only a stopped cell's state is overwritten; otherwise the caller's value stands, and the
    // result is 0 in both cases.
    if (m_stopped.value(wndIndex, false))
        *state = 0;
    return 0;
}

int QRealMonitorTaskListener::OnCloseAllWnd()
{
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_stopped.clear();
    }
    emit sgnCloseAllWnd();
    return 0;
}

int QRealMonitorTaskListener::OnTaskNotify(int taskId, int code, void* who, const char* text)
{
    // The text is copied into a QString, so a queued slot does not read the caller's buffer.
    emit sgnTaskNotify(taskId, code, who, text != nullptr ? QString::fromUtf8(text) : QString());
    return 0;
}

int QRealMonitorTaskListener::OnProjNotify(const char* projName, int code, void* who)
{
    emit sgnProjNotify(projName != nullptr ? QString::fromUtf8(projName) : QString(), code, who);
    return 0;
}

void QRealMonitorTaskListener::SetCellStopped(int nWnd, bool bStopped)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_stopped[nWnd] = bStopped;
}

}  // namespace GXM
