// Saving the live grid's layout and channels as a tour task.
#include "gui/common/IPageServices.h"
#include "gui/modules/liveview/QRealMonitorWnd.h"

#include "client/components/ITaskComponent.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "gui/common/QCommon.h"
#include "gui/common/smartwnd/QSmartWnd.h"
#include "gui/modules/liveview/QSaveTaskCtrl.h"

namespace GXM {

namespace {

// The task file's fields for name and description hold 1024 bytes with their end.
QByteArray Bounded(const QString& strText)
{
    QByteArray bytes = strText.toUtf8();
    if (bytes.size() < 1024)
        return bytes;
    // Cut at a character's first byte, never inside one.
    int n = 1023;
    while (n > 0 && (uint8_t(bytes[n]) & 0xC0) == 0x80)
        --n;
    return bytes.left(n);
}

// The live-view task the last view is kept as.
const char* const kLastViewTask = "RealMonitorInfo";

}  // namespace

int QRealMonitorWnd::SetTaskComponent(ITaskComponent* pTask)
{
    if (pTask == nullptr)
        return -1;
    m_pTask = pTask;
    return 0;
}

int QRealMonitorWnd::BuildTaskInfo(TaskInfo& info, bool* pByPreview) const
{
    *pByPreview = false;
    // The task keeps the grid's own layout when it uses one; -1 is a plain split.
    if (SmartWnd() != nullptr && SmartWnd()->GetCustomSplitFlag())
        SmartWnd()->GetCustomSplit(info.scheme);
    else
        info.scheme.count = -1;
    const int nCount = GetSplitType();
    for (int i = 0; i < nCount; ++i) {
        Grid::WndInfo* pInfo = Record(i);
        if (pInfo == nullptr)
            return RealMonitorWndResult::kNoRecord;
        if (pInfo->nByPreview != 0) {
            *pByPreview = true;
            return 0;
        }
        TaskWndChannels window;
        window.index = i;
        if (pInfo->nVideoState != Grid::OpenVideo_None && !pInfo->strChannelId.isEmpty()) {
            TaskChannel channel;
            channel.id = pInfo->strChannelId.toStdString();
            ChannelInfo record;
            if (m_pDeviceInfo != nullptr &&
                m_pDeviceInfo->GetChannelBaseInfo(channel.id.c_str(), record) == 0)
                channel.name = record.m_strName;
            channel.subStream = pInfo->nStreamType;
            window.channels.push_back(channel);
        }
        info.windows.push_back(window);
    }
    return 0;
}

int QRealMonitorWnd::SaveVideoTask()
{
    if (m_pTask == nullptr)
        return RealMonitorWndResult::kMissing;
    TaskInfo info;
    bool bByPreview = false;
    const int nResult = BuildTaskInfo(info, &bByPreview);
    if (nResult != 0)
        return nResult;
    if (bByPreview) {
        PageServicesOf(this).Tell(this, tr("Multi-preview, do not save task!"));
        return 0;
    }
    QSaveTaskCtrl dlg(this);
    dlg.m_pTaskComponent = m_pTask;
    if (!dlg.Ask())
        return 0;
    const QByteArray name = Bounded(dlg.TaskName());
    const QByteArray desc = Bounded(dlg.TaskDescription());
    info.name = name.toStdString();
    info.description = desc.toStdString();
    return m_pTask->AddTaskEx(name.constData(), GetSplitType(), desc.constData(), &info) < 0 ? -1 : 0;
}

int QRealMonitorWnd::SaveRealMonitorInfo(const char* pszPath)
{
    if (m_pTask == nullptr)
        return RealMonitorWndResult::kMissing;
    if (pszPath == nullptr || *pszPath == '\0')
        return -1;
    TaskInfo info;
    bool bByPreview = false;
    const int nResult = BuildTaskInfo(info, &bByPreview);
    // A cell opened by preview is not a view that can be opened again.
    if (nResult != 0 || bByPreview)
        return nResult;
    info.name = kLastViewTask;
    return m_pTask->SaveRealMonitorTask(pszPath, kLastViewTask, GetSplitType(), &info);
}

}  // namespace GXM
