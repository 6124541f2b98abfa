// The task editor's screens and windows, channel binding, step table and
// channel notices.
#include "gui/common/IPageServices.h"
#include "gui/modules/tvwall/QSetMatrixTaskDlg.h"

#include "gui/modules/tvwall/QTVStepDialogs.h"
#include "gui/modules/tvwall/QTVWallScreenSwitchDlg.h"

#include <QCoreApplication>
#include <QHeaderView>

#include "client/components/IPtzComponent.h"
#include "client/components/ITVMatrixTaskComponent.h"
#include "client/components/StreamRule.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/data/GXMRecords.h"
#include "gui/common/QCommon.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/TreeItem.h"
#include "gui/common/tvwall/QCommonScreenDlg.h"
#include "gui/common/tvwall/QGraphicConfigWnd.h"
#include "gui/common/tvwall/TVWallAbilityCfg.h"
#include "wbl/log/DPrintLog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QPushButton>
#include "gui/modules/tvwall/MatrixStepModel.h"

#include <list>
#include <set>

namespace GXM {

namespace {
// The device's numeric field, carried with every step it gives to the wall.
int DeviceValue(const DeviceInfo& device)
{
    // atoi gives 0 when the text does not start with a number, so such a device hands 0 on with
    // its sources. Both binding paths, from the tree and by channel id, fill manufacturerType
    // through here and so agree on the value.
    return atoi(device.m_strManufacturer.c_str());
}

const char kLogMod[] = "TVWall";
}  // namespace

// --- screens and windows ------------------------------------------------------

void QSetMatrixTaskDlg::OnWndCountClicked(int nCount)
{
    QGraphicConfigWnd* pModel = m_pWndGraphicConfig;
    if (BatchMode()) {
        // Each checked screen by its own decoder, capped at its own limit.
        std::list<QGraphicConfigWnd::CheckedScreen> checked;
        // The list holds a decoder type and combined flag for each screen, so the loop does not
        // depend on m_nCurDevType, which describes the last clicked screen.
        pModel->GetCheckedScreens(checked);
        for (const QGraphicConfigWnd::CheckedScreen& c : checked) {
            // 0 means the decoder opens windows, 1 that it splits the screen; OpenOrSplit turns
            // down any other value with a log line and a message.
            const int nAbility = GetScreenWndAbility(c.nDevType, c.bCombined ? 1 : 0);
            const int nLimit = nAbility == 0   ? pModel->GetScreenMaxOpenWnd(c.nScreenId)
                               : nAbility == 1 ? pModel->GetScreenMaxSplit(c.nScreenId)
                                               : -1;
            // With 16 asked and a limit of 9, this screen gets 9 while the next one may still get
            // 16. The -1 of a screen with neither ability is not used as a count, since
            // OpenOrSplit refuses by ability first.
            OpenOrSplit(nAbility, qMin(nLimit, nCount), c.nScreenId);
        }
        return;
    }
    // The clicked screen's decoder decides: it opens windows or splits the screen
    // (a split selects the screen's first cell itself).
    const int nAbility = GetScreenWndAbility(m_nCurDevType, m_bCurCombined ? 1 : 0);
    // The count is not capped here, unlike in batch mode: when too many windows are asked for, the
    // positive result of CreateNewWindow lets ShowOpenResult tell the limit.
    OpenOrSplit(nAbility, nCount, pModel->GetCurScreenNo());
}

// Turns the result of CreateNewWindow into a message: 0 is silent success, a positive number is
// success up to a limit, and negative numbers are refusals.
void QSetMatrixTaskDlg::ShowOpenResult(int nResult)
{
    // Tested ahead of the general negative case, which would otherwise swallow -1 and show the
    // wrong text.
    if (nResult == -1) {
        PageServicesOf(this).Tell(this, tr("This screen don't support opening window"));
        return;
    }
    if (nResult < 0) {
        PageServicesOf(this).Tell(this, tr("Please select one available screen"));
        return;
    }
    // Reached for 0 and for positive results, as windows were opened in both cases; a refusal has
    // returned above and leaves the draft as it was.
    Draft().MarkChanged();
    // A positive result is the screen's limit: what fitted was opened.
    if (nResult > 0)
        PageServicesOf(this).Tell(
            this, QString("%1%2%3%4")
                      .arg(QCoreApplication::translate("QObject", "the max open wnd of the screen is"), " ",
                           QString::number(nResult), tr(".")));
}

// The common end of a single click and of the batch loop. The screen is a parameter because in
// batch mode it need not be the current one.
void QSetMatrixTaskDlg::OpenOrSplit(int nAbility, int nCount, int nScreen)
{
    QGraphicConfigWnd* pModel = m_pWndGraphicConfig;
    if (nAbility == 0) {
        OpenWindows(nCount, nScreen);
        return;
    }
    if (nAbility == 1) {
        // Without a wall, or on a screen that is not a split one, the request is dropped without a
        // message.
        if (m_nCurWallId < 0 || !pModel->IsSplitScreen(nScreen))
            return;
        pModel->SetScreenSplit(nCount, nScreen);
        // Online the split goes to the wall at once. The number is read back after SetScreenSplit,
        // so the request carries what the screen now holds rather than what was asked for.
        if (m_bOnline)
            emit sgnOperSequence(pModel->SendOper(3, nScreen, 0, pModel->GetScreenSplitNum(nScreen)));
        return;
    }
    WBL_LOG(kLogMod, wbl::DPrintLog::LEVEL_ERROR, "OnBnClickOpenSpliteWnd(nType[%d]) has no ability",
            nAbility);
    PageServicesOf(this).Tell(this, tr("Please select one available screen"));
}

void QSetMatrixTaskDlg::OpenWindows(int nCount, int nScreen)
{
    // Counts of 0 or less can arrive from a capped batch request, for instance when a screen's
    // limit is 0. They are logged and end here, so no message appears and the draft stays
    // unmarked.
    if (nCount < 1) {
        WBL_LOG(kLogMod, wbl::DPrintLog::LEVEL_ERROR, "CreateNewWindow: %d", nCount);
        return;
    }
    ShowOpenResult(CreateNewWindow(nCount, nScreen));
}

int QSetMatrixTaskDlg::CreateNewWindow(int nCount, int nScreen)
{
    // Read before the windows are created, because that call can itself release the lock.
    // Comparing the state before and after tells a lock just released from one that was never on,
    // and the signal goes out only for the first.
    const bool bLocked = IsWallLocked();
    const int nResult = m_pWndGraphicConfig->CreateNewWindow(nCount, nScreen, bLocked);
    // Opening several windows clears the screen first, which turns the lock off:
    // the new windows then hold still like the others.
    if (bLocked && !IsWallLocked())
        emit sgnLockBtnChange(false);
    return nResult;
}

// A form without the button counts as not being in batch mode, so callers need no null check of
// their own.
bool QSetMatrixTaskDlg::BatchMode() const
{
    QPushButton* pBatch = Button("m_btnOperator");
    return pBatch != nullptr && pBatch->isChecked();
}

void QSetMatrixTaskDlg::OnBtnOperatorClick()
{
    const bool bOn = BatchMode();
    m_pWndGraphicConfig->SetScreensOperateState(bOn ? 1 : 0);
    if (bOn) {
        for (int n : {1, 4, 6, 8, 9, 16, 36, 64})
            if (QPushButton* p = Button(QString("m_btnOpenWnd_%1").arg(n).toLatin1().constData()))
                p->setEnabled(true);
        if (QPushButton* p = Button("m_btnCustomNum"))
            p->setEnabled(true);
        return;
    }
    // The button is already unchecked here, so BatchMode() is false and ShowCountButtons goes back
    // to the counts of the current screen's decoder.
    m_pWndGraphicConfig->SetAllCheckState(false);
    if (GetScreenWndAbility(m_nCurDevType, m_bCurCombined ? 1 : 0) != 2)
        ShowCountButtons(m_nCurDevType, m_bCurCombined);
}

// Empties the wall view and leaves both modes, but does not touch the step table. Callers remove
// the cell editor and clear the step model first, so that no row outlives its window.
void QSetMatrixTaskDlg::ClearWallTask()
{
    m_pWndGraphicConfig->ClearTaskData();
    LeaveBatchAndLock();
}

void QSetMatrixTaskDlg::LeaveBatchAndLock()
{
    if (QPushButton* pBatch = Button("m_btnOperator"); pBatch != nullptr && pBatch->isChecked()) {
        // The button has to be unchecked before the handler runs, since the handler reads
        // BatchMode(). It is called by hand because setChecked does not raise clicked().
        pBatch->setChecked(false);
        OnBtnOperatorClick();
    }
    if (QPushButton* pLock = Button("m_btnLock"); pLock != nullptr && pLock->isChecked()) {
        // Only a checked lock is released and announced, so listeners get no signal when nothing
        // changed.
        pLock->setChecked(false);
        emit sgnLockBtnChange(false);
    }
}

void QSetMatrixTaskDlg::OnBnClickedClear()
{
    if (m_nCurWallId < 0)
        return;
    if (!PageServicesOf(this).Confirm(this, tr("Are you sure to clear the information of every screen?")))
        return;
    // The editor goes before the rows it sits on, and the rows before the windows they describe.
    RemoveCellEditor();
    m_pStepModel->Clear();
    ClearWallTask();
    // A screen of opened windows keeps one to bind to.
    m_pWndGraphicConfig->OpenDefaultWindows();
    // Sent after the default windows are open, so the wall receives the same layout the editor
    // shows. OnBnClickSendToWall stores the layout itself and, online, does not ask about a
    // running plan.
    if (m_bOnline)
        OnBnClickSendToWall();
    OnOpenWndChange();
}

void QSetMatrixTaskDlg::OnClearSingleScreen(int nScreen)
{
    if (m_nCurWallId < 0)
        return;
    // The rows may be of a window just cleared: they go before anything reads them.
    RemoveCellEditor();
    m_pStepModel->Clear();
    if (m_bOnline)
        SendClearScreenToWall(nScreen);
    // Fills the step table again from the window that is current after the clearing.
    OnReloadCurWndConfig();
    OnOpenWndChange();
    if (QPushButton* pLock = Button("m_btnLock"); pLock != nullptr && pLock->isChecked()) {
        pLock->setChecked(false);
        emit sgnLockBtnChange(false);
    }
}

void QSetMatrixTaskDlg::SendClearScreenToWall(int nScreen)
{
    if (m_nCurWallId < 0 || m_pTask == nullptr)
        return;
    // The component is brought up to the editor's present layout before the request goes out.
    m_pWndGraphicConfig->SaveTaskToComponent();
    emit sgnOperSequence(m_pWndGraphicConfig->SendOper(12, nScreen, 0, m_nCurTaskId));
}

// Remembers the decoder type and combined flag of the clicked screen. The count buttons, the free
// grid and leaving batch mode all decide by these two values later, so they must follow each
// change of screen.
void QSetMatrixTaskDlg::OnScreenClick(int nDevType, bool bCombined)
{
    m_nCurDevType = nDevType;
    m_bCurCombined = bCombined;
    ShowCountButtons(nDevType, bCombined);
}

void QSetMatrixTaskDlg::ShowCountButtons(int nDevType, bool bCombined)
{
    // The counts the decoder offers for the screen; the rest stay disabled.
    const QStringList counts = GetScreenWndNumList(nDevType, bCombined ? 1 : 0);
    const int nAbility = GetScreenWndAbility(nDevType, bCombined ? 1 : 0);
    // Only logged: the buttons are still set from the count list below, and the free number stays
    // off outside batch mode.
    if (nAbility == 2)
        WBL_LOG(kLogMod, wbl::DPrintLog::LEVEL_ERROR,
                "OnScreenClick(nDevType:%d, isCombin:%d) has no ability", nDevType, bCombined ? 1 : 0);
    // In batch mode every count stays offered: each checked screen takes what it can.
    for (int n : {1, 4, 6, 8, 9, 16, 36, 64})
        if (QPushButton* p = Button(QString("m_btnOpenWnd_%1").arg(n).toLatin1().constData()))
            p->setEnabled(BatchMode() || counts.contains(QString::number(n)));
    // A free number of rows and columns is for decoders that open windows.
    if (QPushButton* p = Button("m_btnCustomNum"))
        p->setEnabled(BatchMode() || nAbility == 0);
    if (QCheckBox* pFrame = AddFrameCheck()) {
        pFrame->setChecked(false);
        pFrame->setEnabled(IsAddFrameDevType(nDevType));
        // Only a box the screen's decoder can use shows the window's frame.
        int nScreen = 0, nWnd = 0;
        // The order of the conditions matters: GetCurScreenAndWnd fills nScreen and nWnd and
        // returns 0 when it found a window, and only then may the frame state be asked for.
        const bool bFramed = pFrame->isEnabled() &&
                             m_pWndGraphicConfig->GetCurScreenAndWnd(nScreen, nWnd) == 0 &&
                             m_pWndGraphicConfig->GetWndFrameState(nScreen, nWnd);
        pFrame->setChecked(bFramed);
        pFrame->setToolTip(bFramed ? tr("Cancel Add Frame") : tr("Add Frame"));
    }
}

// Gives null when the form has no such box, which both users of this method test for.
QCheckBox* QSetMatrixTaskDlg::AddFrameCheck() const
{
    return findChild<QCheckBox*>(QStringLiteral("m_chAddFrame"));
}

void QSetMatrixTaskDlg::OnBtnAddFrameClick()
{
    QCheckBox* pFrame = AddFrameCheck();
    if (pFrame == nullptr)
        return;
    // The tip names what the next click will do, so a checked box offers to cancel the frame.
    pFrame->setToolTip(pFrame->isChecked() ? tr("Cancel Add Frame") : tr("Add Frame"));
    m_pWndGraphicConfig->AddFrame(pFrame->isChecked());
}

void QSetMatrixTaskDlg::OnBnClickedSwitch()
{
    m_pSwitchDlg->show();
    m_pSwitchDlg->raise();
}

void QSetMatrixTaskDlg::OnBtnOpenNumClick()
{
    // Built on first use and kept for later; the editor is its parent and deletes it.
    if (m_pOpenNumDlg == nullptr)
        m_pOpenNumDlg = new QTVWallSetOpenWndNumDlg(this);
    m_pOpenNumDlg->show();
}

// Opens a grid of rows by columns. A grid too large is cut down per screen in batch mode but
// refused outright for a single screen. With 3 by 4 and a limit of 9, batch mode opens 9 windows,
// while the single screen tells the limit and opens none.
void QSetMatrixTaskDlg::setMatrixOpenNum(int nRows, int nColumns)
{
    QGraphicConfigWnd* pModel = m_pWndGraphicConfig;
    if (BatchMode()) {
        pModel->SetPendingGrid(nRows, nColumns);
        std::list<QGraphicConfigWnd::CheckedScreen> checked;
        pModel->GetCheckedScreens(checked);
        for (const QGraphicConfigWnd::CheckedScreen& c : checked) {
            // Split screens among the checked ones are passed over without a message, as a free
            // grid applies only to opened windows.
            if (GetScreenWndAbility(c.nDevType, c.bCombined ? 1 : 0) != 0)
                continue;
            const int nCount = qMin(nRows * nColumns, pModel->GetScreenMaxOpenWnd(c.nScreenId));
            OpenWindows(nCount, c.nScreenId);
        }
        return;
    }
    const int nScreen = pModel->GetCurScreenNo();
    if (GetScreenWndAbility(m_nCurDevType, m_bCurCombined ? 1 : 0) != 0 ||
        pModel->FindScreenDlg(nScreen) == nullptr)
        return;
    const int nLimit = pModel->GetScreenMaxOpenWnd(nScreen);
    if (nLimit < nRows * nColumns) {
        PageServicesOf(this).Tell(
            this, QString("%1%2%3%4")
                      .arg(tr("The open num should not bigger than"), " ", QString::number(nLimit),
                           QCoreApplication::translate("QObject", ".")));
        return;
    }
    // Set after the limit check, so a refused grid is not left pending, and before the windows are
    // opened.
    pModel->SetPendingGrid(nRows, nColumns);
    OpenWindows(nRows * nColumns, nScreen);
}

void QSetMatrixTaskDlg::OnBtnOneKeyClick()
{
    if (!m_pBtnSet->isChecked()) {
        m_pOneKey->hide();
        return;
    }
    m_pOneKey->move(OneKeyDialogPos());
    m_pOneKey->show();
    m_pOneKey->raise();
    // Filled on each opening, so values left from an earlier use give way to the current defaults.
    m_pOneKey->SetValues(DefaultStream(), DefaultStay());
}

// Places the dialog 30 pixels right of the operator panel, or of the wall area when there is no
// panel, and pulls it back if it would pass the area's right edge. With the panel at 800, an area
// ending at 989, a dialog 300 wide and an editor 1000 wide, x goes 830, then 709, then 700.
QPoint QSetMatrixTaskDlg::OneKeyDialogPos() const
{
    const QRect area(m_pWndBk->mapTo(this, QPoint(0, 0)), m_pWndBk->size());
    const QWidget* pOperator = findChild<QWidget*>(QStringLiteral("wgtOperator"));
    int x = (pOperator != nullptr ? pOperator->mapTo(this, QPoint(0, 0)).x() : area.left()) + 30;
    if (area.right() < x + m_pOneKey->width())
        x = area.right() - m_pOneKey->width() + 20;
    // Kept inside the editor, whose right column may be narrower than the margin.
    x = qBound(0, x, std::max(0, width() - m_pOneKey->width()));
    // The inner maximum keeps the upper bound from falling below 0 when the dialog is taller than
    // the editor; y is then 0.
    const int y = qBound(0, area.bottom() - 85, std::max(0, height() - m_pOneKey->height()));
    return QPoint(x, y);
}

// Sends the current window to the wall after a binding. Off line, or without a task component or
// wall, there is nothing to do and the result is 0, the same as after a send; a nonzero result is
// the code of the failed window lookup.
int QSetMatrixTaskDlg::SendCurScreenIfOnline()
{
    if (!m_bOnline || m_pTask == nullptr || m_nCurWallId < 0)
        return 0;
    int nScreen = 0, nWnd = 0;
    const int nFound = m_pWndGraphicConfig->GetCurScreenAndWnd(nScreen, nWnd);
    if (nFound != 0)
        return nFound;
    // The module reports the wall's answer to this record by its sequence number.
    emit sgnOperSequence(m_pWndGraphicConfig->SendWndToWall(nScreen, nWnd));
    return 0;
}

// --- binding --------------------------------------------------------------------

bool QSetMatrixTaskDlg::ShowBindRefusal(int nResult, bool bAskForScreen)
{
    QString strText;
    switch (nResult) {
        case 0:
            return false;
        case -1:
            strText = tr("Please select one screen with decoder");
            break;
        case -2:
            strText = tr("Open window first to bind videos to Big Screen");
            break;
        case -3:
            strText = tr("please bind to k5 decode channel");
            break;
        default:
            if (bAskForScreen)
                strText = tr("please selsct a Screen");
            break;
    }
    if (!strText.isEmpty())
        PageServicesOf(this).Tell(this, strText);
    return true;
}

void QSetMatrixTaskDlg::OnAcceptDropEvent(void* pWnd, void* pItem)
{
    // The tree checks that the item is its own and still alive, then reports it.
    m_bDropPending = true;
    // The flag is up only during this call, so OnItemDrag must be reached from inside it. A report
    // delivered later would find the flag down and be ignored. The pointers travel as plain
    // numbers and are not followed here.
    m_pTree->OnAcceptDropEvent(reinterpret_cast<quintptr>(pWnd), reinterpret_cast<quintptr>(pItem));
    m_bDropPending = false;
}

void QSetMatrixTaskDlg::OnItemDrag(TreeItem* pItem, int, int, QWidget*)
{
    if (!m_bDropPending || pItem == nullptr || !(pItem->IsDevice() || pItem->IsChannel()))
        return;
    // Lowered at once, so one drop binds at most one item even if the tree reports it again during
    // the same call.
    m_bDropPending = false;
    const QPoint at = m_pWndBk->mapFromGlobal(QCursor::pos());
    if (!m_pWndGraphicConfig->isVisible() || !m_pWndBk->rect().contains(at))
        return;
    // Kept from before the selection, so the step table is reloaded only when the drop moved to
    // another window.
    const QString strOldKey = m_pWndGraphicConfig->GetCurWndKey();
    // The point is relative to m_pWndBk and has to be converted to the wall view's own
    // coordinates; mapFrom needs m_pWndBk to be a parent of that view.
    if (m_pWndGraphicConfig->SelectScreenAtPoint(m_pWndGraphicConfig->mapFrom(m_pWndBk, at)) != 0) {
        PageServicesOf(this).Tell(this, tr("Please drag to a available screen"));
        return;
    }
    if (strOldKey != m_pWndGraphicConfig->GetCurWndKey())
        OnReloadCurWndConfig();
    // A drop on a screen without a current window binds nothing and says nothing.
    BindTreeItemToCurWnd(pItem, false);
}

void QSetMatrixTaskDlg::OnItemDbClicked(TreeItem* pItem, QWidget* pWnd)
{
    if (pWnd != nullptr)
        BindTreeItemToCurWnd(pItem, true);
}

// Binds a device or channel in three stages: find the owning device, let the wall view accept or
// refuse it, then add the channels. The refusal is checked once for the device, before any step is
// added.
void QSetMatrixTaskDlg::BindTreeItemToCurWnd(TreeItem* pItem, bool bAskForScreen)
{
    if (pItem == nullptr || m_pDeviceInfo == nullptr)
        return;
    std::string strDevice = pItem->IsDevice() ? pItem->GetId() : std::string();
    // A channel's device has to be looked up. A node that is neither, or a channel whose lookup
    // yields nothing, leaves the id empty and is only logged below.
    if (strDevice.empty() && pItem->IsChannel())
        m_pDeviceInfo->GetDevIdByChnlId(pItem->GetId(), strDevice);
    if (strDevice.empty()) {
        // The node kinds as text, then the id; ids are strings here, so the id is logged as text.
        const TreeItemType type = pItem->GetType();
        // Three words, highest first, each padded to 8 hex digits: with words[0] at 0x1f and the
        // others 0, the text is 16 zeros followed by 0000001f.
        const QString strType = QStringLiteral("%1%2%3")
                                    .arg(type.words[2], 8, 16, QLatin1Char('0'))
                                    .arg(type.words[1], 8, 16, QLatin1Char('0'))
                                    .arg(type.words[0], 8, 16, QLatin1Char('0'));
        WBL_LOG(kLogMod, wbl::DPrintLog::LEVEL_ERROR, "%s : %s", strType.toLatin1().constData(),
                pItem->GetId().c_str());
        return;
    }
    DeviceInfo device;
    // A failed device lookup does not end the binding; the check below then runs with type 0.
    const int nDevType = m_pDeviceInfo->GetDeviceInfo(strDevice.c_str(), device) == 0 ? device.m_nDevType : 0;
    if (ShowBindRefusal(m_pWndGraphicConfig->CheckBindChannel(strDevice, nDevType), bAskForScreen))
        return;
    BindTreeItem(pItem, true);
    // The count and the send come once after the whole item, so a device with many channels does
    // not cause a request for each of them.
    m_pWndGraphicConfig->RefreshCurWndSourceCount();
    SendCurScreenIfOnline();
}

// Walks down to the channels by calling itself, so a device or a group inside it ends as a series
// of single channel bindings.
void QSetMatrixTaskDlg::BindTreeItem(TreeItem* pItem, bool bTop)
{
    if (pItem == nullptr)
        return;
    if (!pItem->IsChannel()) {
        // Online a window keeps a single source: the first channel.
        const QList<TreeItem*> children = pItem->children();
        for (TreeItem* pChild : children) {
            BindTreeItem(pChild, false);
            if (m_bOnline)
                break;
        }
        return;
    }
    Q_UNUSED(bTop);
    DeviceInfo device;
    // A channel whose device cannot be found is skipped without a message, and its siblings are
    // still tried.
    if (m_pDeviceInfo->GetDeviceInfoByChnlId(pItem->GetId().c_str(), device) != 0)
        return;
    MatrixWndSource source;
    source.channelId = pItem->GetId();
    // A channel without a stored name takes the text shown in the tree's first column.
    source.name = pItem->GetName().empty() ? pItem->text(0).toStdString() : pItem->GetName();
    source.no = pItem->GetChnlNo();
    source.deviceId = device.m_strId;
    source.manufacturerType = DeviceValue(device);
    // The result is not looked at, so a refused channel does not keep the remaining ones from
    // being bound.
    BindSourceToCurWnd(source);
}

// Both binding paths end here. The result is -1 only for a channel that its own decoder alone can
// show; a missing window still gives 0.
int QSetMatrixTaskDlg::BindSourceToCurWnd(const MatrixWndSource& source)
{
    // Online a window keeps a single step: the new one.
    const StepAdd added = Draft().AddChannel(source, StepFacts(source), m_bOnline);
    // Returns before the draft is marked, so a refused channel does not count as a change.
    if (added == StepAdd::OwnDecoderOnly) {
        PageServicesOf(this).Tell(this, QObject::tr("The channel is not support on other decoder!"));
        return -1;
    }
    if (m_pPtz != nullptr)
        m_pPtz->QueryAllPrePoint(source.channelId.c_str());
    // A channel the window could not take still marks the task, as one it took.
    Draft().MarkChanged();
    // Without a window no step list has changed, so the wall view is not told of one.
    if (added != StepAdd::NoWindow)
        m_pWndGraphicConfig->CurWndStepsAddedOrRemoved();
    ShowSteps();
    return 0;
}

// Binds by channel id alone, without a tree item: it looks up the device, checks it against the
// current window, builds the source and adds it. The result is 0 when bound and -1 for every
// refusal, including an empty id.
int QSetMatrixTaskDlg::BoundChnlToWnd(const QString& strChannelId)
{
    if (strChannelId.isEmpty() || m_pDeviceInfo == nullptr)
        return -1;
    const std::string strId = strChannelId.toStdString();
    DeviceInfo device;
    if (m_pDeviceInfo->GetDeviceInfoByChnlId(strId.c_str(), device) != 0) {
        WBL_LOG(kLogMod, wbl::DPrintLog::LEVEL_ERROR, "GetDevIDByChnlID error");
        return -1;
    }
    // A lookup can succeed and still give no device id; the source would then name no device, so
    // it stops here.
    if (device.m_strId.empty()) {
        WBL_LOG(kLogMod, wbl::DPrintLog::LEVEL_ERROR, "BoundChnlToWnd; %s", strId.c_str());
        return -1;
    }
    const int nCheck = m_pWndGraphicConfig->CheckBindChannel(device.m_strId, device.m_nDevType);
    if (nCheck != 0) {
        // With false, a code that has no text of its own is refused silently; the double click on
        // the tree passes true and asks for a screen instead.
        ShowBindRefusal(nCheck, false);
        return -1;
    }
    ChannelInfo channel;
    if (m_pDeviceInfo->GetChannelBaseInfo(strId.c_str(), channel) != 0) {
        PageServicesOf(this).Tell(this, tr("This Channel not exist!"));
        return -1;
    }
    MatrixWndSource source;
    source.name = channel.m_strName;
    source.channelId = strId;
    source.no = channel.m_nChannelIndex;
    source.deviceId = device.m_strId;
    source.manufacturerType = DeviceValue(device);
    // The stream and the own-decoder refusal are the tree's rule, one for every way a
    // channel is bound: a local signal is asked only of the decoder it comes in on.
    if (BindSourceToCurWnd(source) != 0)
        return -1;
    m_pWndGraphicConfig->RefreshCurWndSourceCount();
    SendCurScreenIfOnline();
    return 0;
}

// --- channel notices ------------------------------------------------------------

int QSetMatrixTaskDlg::RemoveChanlFromWnd(const QString& strId)
{
    if (strId.isEmpty()) {
        WBL_LOG(kLogMod, wbl::DPrintLog::LEVEL_ERROR,
                "***** QSetMatrixTaskDlg::RemoveChanlFromWnd szChnlId = NULL ");
        return -1;
    }
    if (m_pWndGraphicConfig == nullptr) {
        WBL_LOG(kLogMod, wbl::DPrintLog::LEVEL_ERROR,
                "***** QSetMatrixTaskDlg::RemoveChanlFromWnd m_pWndGraphicConfig = NULL");
        return -1;
    }
    const std::string strDevice = strId.toStdString();
    // The converted id lives in a local variable, so the pointer from c_str() stays valid
    // throughout the call.
    m_pWndGraphicConfig->RemoveChnlFromTaskWnd(strDevice.c_str());
    // The current window may be one of those changed, so its rows are read again.
    OnReloadCurWndConfig();
    return 0;
}

int QSetMatrixTaskDlg::ModifyChanl(const QString& strId)
{
    if (strId.isEmpty()) {
        WBL_LOG(kLogMod, wbl::DPrintLog::LEVEL_ERROR, " ***** QSetMatrixTaskDlg::ModifyChanl szDevId = NULL");
        return -1;
    }
    if (m_pWndGraphicConfig == nullptr) {
        WBL_LOG(kLogMod, wbl::DPrintLog::LEVEL_ERROR,
                "***** QSetMatrixTaskDlg::ModifyChanl m_pWndGraphicConfig = NULL");
        return -1;
    }
    const std::string strDevice = strId.toStdString();
    m_pWndGraphicConfig->ChannelModify(strDevice.c_str());
    OnReloadCurWndConfig();
    return 0;
}

// Passes null where RemoveChanlFromWnd passes a single id. That method turns an empty id away, so
// a missing id there cannot end up as this call.
int QSetMatrixTaskDlg::RecheckChannels()
{
    m_pWndGraphicConfig->RemoveChnlFromTaskWnd(nullptr);
    OnReloadCurWndConfig();
    return 0;
}

}  // namespace GXM
