// The task editor's preview, the tree's menu that opens it, and the
// application's notices: channels the organisation lost leave the task.
#include <QAction>
#include <QCursor>
#include <QMenu>

#include <cstdlib>

#include "client/components/StreamRule.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/data/GXMRecords.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QCommon.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/TreeItem.h"
#include "gui/common/videogrid/CellRecords.h"
#include "gui/common/videogrid/QBasePlayWnd.h"
#include "gui/modules/tour/QTaskSetDlg.h"
#include "gui/modules/tour/QTaskTableWidgets.h"

namespace GXM {

// Ties the editor's preview, read and closed as cell 0, to the tree's menu and to notices about
// rights, devices, groups and states. The menu's open entries go through OpenPreview, which checks
// the channel's device and stream before it plays. Notices that take channels away go through
// RemoveChannels, which commits the open edit, filters the draft and refreshes the table.
// PreviewCell reads what a cell plays, and the notice handlers compare that with the device data
// to close or reopen it. Handlers that judge channels by the tree ask TreeChecksApply first, since
// IsChannelInTree also answers false when the root can't be read.
void QTaskSetDlg::BuildMenus()
{
    m_pGridMenu = new QTaskSetMenu(this);
    connect(m_pGridMenu, &QMenu::triggered, this, [this](QAction* pAction) {
        // An action without data gives 0 here, so only an entry that carries 1 empties the window.
        if (pAction->data().toInt() == 1)
            DeleteAllRows();
    });
    m_pTreeMenu = new QMenu(this);
    m_pTreeMenu->setObjectName(QStringLiteral("TaskTreeMenu"));
    QMenu* pOpenMenu = m_pTreeMenu->addMenu(tr("Open Video"));
    // Disabling this one action shuts the whole submenu, the main stream's entry included, which
    // is why that entry needs no member of its own.
    m_pActOpen = pOpenMenu->menuAction();
    QAction* pMain = pOpenMenu->addAction(tr("open video by main stream"));
    m_pActSub = pOpenMenu->addAction(tr("open video by sub stream"));
    m_pActThird = pOpenMenu->addAction(tr("open video by three stream"));
    m_pActClose = m_pTreeMenu->addAction(tr("Close Video"));
    connect(pMain, &QAction::triggered, this, &QTaskSetDlg::OnTaskMenuOpenVideo);
    connect(m_pActSub, &QAction::triggered, this, &QTaskSetDlg::OnTaskMenuOpenVideoBySub);
    connect(m_pActThird, &QAction::triggered, this, &QTaskSetDlg::OnTaskMenuOpenVideoByThree);
    connect(m_pActClose, &QAction::triggered, this, &QTaskSetDlg::OnTaskMenuCloseVideo);
    connect(m_pTree, &QDeviceTreeWnd::sgnItemRClicked, this, &QTaskSetDlg::OnPopRCTreeMenu);
}

// False without a preview widget or when the grid refuses the cell. Callers that ignore the result
// go on with their own freshly constructed info.
bool QTaskSetDlg::PreviewCell(int n, Grid::WndInfo& info) const
{
    return m_pRealMonitorWnd && m_pRealMonitorWnd->GridWnd()->GetWndInfo(n, &info) == 0;
}

// Takes the tree to the channel of the clicked cell. Both tests count: a cell may be read
// successfully and still have no open video or no channel id, and then the tree stays where it is.
void QTaskSetDlg::OnWndClick(int nCell, int, int)
{
    Grid::WndInfo info;
    if (m_pTree && PreviewCell(nCell, info) && info.nVideoState != Grid::OpenVideo_None &&
        !info.strChannelId.isEmpty())
        m_pTree->LocateItem(info.strChannelId.toStdString());
}

void QTaskSetDlg::OnPopRCTreeMenu(TreeItem* pItem, QWidget* pWnd)
{
    // Only an item of this type set is a channel that can be played. For the others no menu
    // appears at all.
    if (!pItem || !pWnd || !m_pTree || !pItem->IsInTypeSetC())
        return;
    // Status 0 leaves m_strMenuChannel as the previous popup set it. The open submenu is disabled
    // then, so its slots can't run with that older id.
    if (pItem->GetStatus() == 0) {
        m_pActOpen->setEnabled(false);
        m_pActClose->setEnabled(false);
    } else {
        m_strMenuChannel = QString::fromStdString(pItem->GetId());
        Grid::WndInfo info;
        // Open and Close exclude each other: with channel X playing in cell 0, a right click on X
        // offers only Close, and one on Y offers only Open.
        const bool bShown = PreviewCell(0, info) && info.nVideoState != Grid::OpenVideo_None &&
                            info.strChannelId == m_strMenuChannel;
        m_pActOpen->setEnabled(!bShown);
        m_pActClose->setEnabled(bShown);
    }
    m_pActSub->setEnabled(!m_bPreviewOption);
    m_pActThird->setEnabled(!m_bPreviewOption);
    // popup() returns at once and the choice arrives later through the slots, so the channel has
    // to be kept in a member rather than a local.
    m_pTreeMenu->popup(QCursor::pos());
}

void QTaskSetDlg::OnTaskMenuOpenVideo()
{
    OpenPreview(m_strMenuChannel, 1);
}

void QTaskSetDlg::OnTaskMenuOpenVideoBySub()
{
    OpenPreview(m_strMenuChannel, 2);
}

void QTaskSetDlg::OnTaskMenuOpenVideoByThree()
{
    OpenPreview(m_strMenuChannel, 3);
}

// Needs no channel: the popup enables Close only when the menu's channel is the one in cell 0.
void QTaskSetDlg::OnTaskMenuCloseVideo()
{
    ClosePreview();
}

// Finds the device that owns the channel and reads its type as a number. On false nType is left
// untouched.
bool QTaskSetDlg::DeviceTypeOf(const QString& strChannel, int& nType) const
{
    DeviceInfo device;
    if (!m_pDevInfo || m_pDevInfo->GetDeviceInfoByChnlId(strChannel.toUtf8().constData(), device) != 0)
        return false;
    // atoi gives 0 for text that doesn't start with a number, so "7" yields 7, while an empty text
    // or "-3" ends up as type 1.
    nType = std::atoi(device.m_strManufacturer.c_str());
    if (nType <= 0)
        nType = 1;
    return true;
}

// Stream 1 is the main stream, 2 the sub stream, 3 the third. Main is opened without asking for
// the unit's streams; the other two need the unit to have them, and a message tells the operator
// when it does not.
void QTaskSetDlg::OpenPreview(const QString& strChannel, int nStream)
{
    if (!m_pRealMonitorWnd || !m_pDevInfo || strChannel.isEmpty())
        return;
    const QByteArray id = strChannel.toUtf8();
    int nDevType = 1;
    if (!DeviceTypeOf(strChannel, nDevType))
        return;
    Grid::WndInfo cell;
    // The result may be ignored: with nothing to read, cell keeps its constructed values for the
    // stream comparison below.
    PreviewCell(0, cell);
    bool bOtherStream = false;
    if (nStream > 1) {
        // The channel's record and its unit's streams must be found.
        EncChannelInfo channel;
        if (m_pDevInfo->GetChannelInfo(id.constData(), channel) != 0)
            return;
        const int nCount = m_pDevInfo->GetUnitStreamType(channel.m_strDevId.c_str(), 1, channel.m_nUnitIndex);
        // A negative count means the streams could not be asked, which ends the call silently.
        // Only a known count that is too small brings the message.
        if (nCount < 0)
            return;
        if (!UnitCountCovers(nCount, nStream)) {
            PageServicesOf(this).Tell(this, nStream == 2 ? QObject::tr("This device has no AssisStream!")
                                                         : QObject::tr("This device has no ThirdStream!"));
            return;
        }
        bOtherStream = cell.nStreamType != nStream;
    }
    // The channel already playing stays, unless another stream is asked of it.
    if (strChannel == m_strPreviewChannel && m_pRealMonitorWnd->IsFocusedCellPlaying() && !bOtherStream)
        return;
    // Set ahead of the open, from the same option that greys out the sub and third entries of the
    // tree's menu.
    m_pRealMonitorWnd->SetStreamFlag(m_bPreviewOption);
    m_pRealMonitorWnd->OpenVideo(strChannel, nStream, nDevType, -1, true);
    // ClosePreview does not clear this id, so the id alone does not show that the channel plays.
    // That is why the test above also asks IsFocusedCellPlaying.
    m_strPreviewChannel = strChannel;
}

void QTaskSetDlg::ClosePreview()
{
    if (m_pRealMonitorWnd)
        m_pRealMonitorWnd->CloseVideoByWnd(0);
}

// Takes out of the draft the channels for which gone(id) holds, and returns how many went. The
// table is rebuilt only if at least one did.
int QTaskSetDlg::RemoveChannels(const std::function<bool(const std::string&)>& gone)
{
    // The open editor is known only by row number. Once rows are gone that number could name
    // another channel, so its value is written first.
    CommitEdit();
    const int nRemoved = m_draft.RemoveChannels(gone);
    if (nRemoved > 0)
        Refresh();
    return nRemoved;
}

// Closes everything, then reopens what the operator may still see. Returns -1 if the preview, the
// tree or the device data is absent, otherwise 0.
int QTaskSetDlg::OnGrantChange()
{
    if (!m_pRealMonitorWnd || !m_pTree || !m_pDevInfo)
        return -1;
    // Comes before the checks, so the loop below can tell the cells closed here by their
    // Failure_ClosedForReopen mark.
    m_pRealMonitorWnd->CloseAllVideo(1);
    // Without this guard an unreadable root would make IsChannelInTree false for every channel,
    // and RemoveChannels would then empty the task.
    if (!TreeChecksApply()) {
        // Nothing to check against: what played plays again, the task is left as it is.
        m_pRealMonitorWnd->ReOpenAllVideo(true);
        return 0;
    }
    // Only what the operator's tree still holds plays again; the task loses the rest.
    for (int n = 0; n < m_pRealMonitorWnd->MaxCells(); ++n) {
        Grid::WndInfo info;
        if (!PreviewCell(n, info))
            break;
        // Cells without a channel, and cells that are idle for another reason than the close
        // above, are not started.
        if (info.strChannelId.isEmpty() || info.nFailure != Grid::Failure_ClosedForReopen)
            continue;
        if (!IsChannelInTree(info.strChannelId.toStdString())) {
            // Nor is it kept for a later reopen.
            m_pRealMonitorWnd->CloseVideoByWnd(n);
            continue;
        }
        // Each cell comes back at its own number n, by the call that matches how it was opened,
        // with its former stream and player type.
        if (info.nByPreview != 0)
            m_pRealMonitorWnd->OpenPreviewVideo(info.strChannelId, info.nPreviewParam, info.nStreamType,
                                                info.nPlayerType, n, false);
        else
            m_pRealMonitorWnd->OpenVideo(info.strChannelId, info.nStreamType, info.nPlayerType, n, true);
    }
    // Runs after the cells, and covers the task's channels whether or not they were playing.
    RemoveChannels([this](const std::string& strId) { return !IsChannelInTree(strId); });
    return 0;
}

// True only when the tree has its option flag set and the root department can be read. Where it is
// false, a missing channel proves nothing.
bool QTaskSetDlg::TreeChecksApply() const
{
    DepInfo root;
    return m_pDevInfo && m_pTree && m_pTree->IsOptionFlagSet() && m_pDevInfo->GetRootDepInfo(root) == 0;
}

// False means either that the channel is out of the tree or that the root could not be read, so
// callers that delete on false must ask TreeChecksApply beforehand.
bool QTaskSetDlg::IsChannelInTree(const std::string& strChannelId) const
{
    DepInfo root;
    if (!m_pDevInfo || m_pDevInfo->GetRootDepInfo(root) != 0)
        return false;
    // Both are required: the id must lie under the root's code, and it must still exist.
    return m_pDevInfo->IsCodeInTree(root.m_strCoding.c_str(), strChannelId.c_str(), 0) &&
           m_pDevInfo->IsExist(strChannelId.c_str(), 0);
}

// Cleans the task and then the preview. The two are separate because the previewed channel may
// come from the tree's menu and need not be in the task.
void QTaskSetDlg::DropChannelsOutOfTree()
{
    RemoveChannels([this](const std::string& strId) { return !IsChannelInTree(strId); });
    Grid::WndInfo cell;
    // Also a cell still opening: the operator may no longer see the channel.
    if (PreviewCell(0, cell) && !cell.strChannelId.isEmpty() && cell.nVideoState != Grid::OpenVideo_None &&
        !IsChannelInTree(cell.strChannelId.toStdString()))
        ClosePreview();
}

// Kind 1 takes the device's channels out of the task; kind 2 keeps the rows and only brings the
// preview up to date. The result is -1 for bad arguments or when the preview does not show this
// device, even if rows were removed.
int QTaskSetDlg::OnDeviceChange(const char* pszDevId, int nKind)
{
    if (!pszDevId || !*pszDevId || (nKind != 1 && nKind != 2))
        return -1;
    if (nKind == 1) {
        // Also without a preview. The device's own channels only: "DEV1" must not take the rows of "DEV10".
        const std::string strPrefix = std::string(pszDevId) + "$";
        // With "DEV1$" the first five characters are compared: "DEV1$1" matches, "DEV10$1" has
        // "DEV10" there and stays. An id shorter than the prefix never matches.
        RemoveChannels(
            [&](const std::string& strId) { return strId.compare(0, strPrefix.size(), strPrefix) == 0; });
        if (!PreviewOfDevice(pszDevId))
            return -1;
        // Also a cell still opening: its device is gone.
        Grid::WndInfo cell;
        if (PreviewCell(0, cell) && cell.nVideoState != Grid::OpenVideo_None)
            ClosePreview();
        return 0;
    }
    if (!m_pDevInfo || !PreviewOfDevice(pszDevId))
        return -1;
    // A changed device: its channel may be gone, its unit may have lost the stream played, or, for a
    // cell opened under the option, the channel may have a new name or number.
    Grid::WndInfo cell;
    // PreviewOfDevice has just read this cell and found a channel id in it, so the result is not
    // tested again.
    PreviewCell(0, cell);
    const QByteArray id = cell.strChannelId.toUtf8();
    if (!m_pDevInfo->IsExist(id.constData(), 0)) {
        ClosePreview();
        return 0;
    }
    EncChannelInfo channel;
    const bool bChannel = m_pDevInfo->GetChannelInfo(id.constData(), channel) == 0;
    // If the channel's record can't be read, the count is taken as 0.
    const int nCount =
        bChannel ? m_pDevInfo->GetUnitStreamType(channel.m_strDevId.c_str(), 1, channel.m_nUnitIndex) : 0;
    // Only streams above 1 are tested: a cell on the main stream is not reopened for a changed
    // stream count.
    bool bReopen = cell.nStreamType > 1 && !UnitCountCovers(nCount, cell.nStreamType);
    ChannelInfo record;
    // Asked only when the stream has not already decided it. A changed name or number counts just
    // for cells whose stream flag is set.
    if (!bReopen && cell.byStreamFlag != 0 && m_pDevInfo->GetChannelBaseInfo(id.constData(), record) == 0)
        bReopen = QString::fromStdString(record.m_strName) != cell.strChannelText ||
                  record.m_nChannelIndex != cell.nChannelValue;
    if (bReopen) {
        ClosePreview();
        // Uses the copy of the cell read before the close, and goes back to the main stream: a
        // cell on stream 3 whose unit no longer covers it restarts on stream 1.
        m_pRealMonitorWnd->OpenVideo(cell.strChannelId, 1, cell.nPlayerType, 0, true);
    }
    return 0;
}

// Acts on kinds 1 and 2 and skips codes that begin with "001", such as "0012". TreeChecksApply
// stands guard here too, as the check that follows deletes rows. The result is 0 in each case.
int QTaskSetDlg::OnGroupChange(int nKind, const QString& strCode)
{
    if ((nKind != 1 && nKind != 2) || strCode.startsWith(QLatin1String("001")) || !TreeChecksApply())
        return 0;
    DropChannelsOutOfTree();
    return 0;
}

// Follows a device's state in the preview only; the task's rows stay whatever the state. Node
// types other than 1 are ignored.
int QTaskSetDlg::OnStatusChange(const char* pszId, int nNodeType)
{
    if (!m_pDevInfo || !m_pRealMonitorWnd || nNodeType != 1 || !pszId || !*pszId)
        return 0;
    int nState = -1;
    if (m_pDevInfo->GetDeviceState(pszId, nState) != 0)
        return 0;
    // State 1 reopens the device's video, 0 and 2 close it. Other values leave the cells alone.
    if (nState == 1)
        m_pRealMonitorWnd->ReOpenVideoOfDevice(pszId);
    else if (nState == 0 || nState == 2)
        m_pRealMonitorWnd->CloseVideoOfDevice(pszId, 0);
    return 0;
}

// Compares the owner derived from cell 0's channel id with the given device. An empty or
// unreadable cell belongs to no device.
bool QTaskSetDlg::PreviewOfDevice(const std::string& strDevId) const
{
    Grid::WndInfo cell;
    if (!PreviewCell(0, cell) || cell.strChannelId.isEmpty())
        return false;
    std::string strOwner;
    GetDevIdFromChnlId(cell.strChannelId.toStdString(), strOwner);
    return strOwner == strDevId;
}

}  // namespace GXM
