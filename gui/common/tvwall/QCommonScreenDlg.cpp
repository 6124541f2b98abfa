/*
 * Shows one screen of the wall as a title bar over a grid, with opened windows as child dialogs,
 * and passes clicks and check boxes on as signals. SetScreenInfo takes over the screen's data and
 * makes the grid reachable through m_pGrid, which ResetScreenInfo sets back to null. The online
 * flag and the video counts decide the cells' texts and colours; m_nPowerState tells whether the
 * screen is disabled (0), on (1) or off (2). Most signals carry the screen's id and a cell or
 * window index, where -1 stands for the screen as a whole.
 */
#include "gui/common/tvwall/QCommonScreenDlg.h"

#include "gui/common/smartwnd/QSmartWnd.h"
#include "gui/common/tvwall/QCommonTitleDlg.h"
#include "gui/common/tvwall/QTVWallOpenWndDlg.h"
#include "gui/common/tvwall/TVWallAbilityCfg.h"
#include "gui/common/tvwall/TVWallSheet.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace GXM {

QCommonScreenDlg::QCommonScreenDlg(WallPictureMode mode, QWidget* pParent) : QWidget(pParent), m_mode(mode)
{
    setObjectName("QCommonScreenDlg");
    setWindowTitle(tr("QCommonScreenDlg"));
    resize(400, 300);
    auto* pLayout = new QVBoxLayout(this);
    // Margin 1, title height 19 and spacing 1 put the grid's top at 21. GetDrawRect and paintEvent
    // use that 21 as a plain number, so the three places have to change together.
    pLayout->setContentsMargins(1, 1, 1, 1);
    pLayout->setSpacing(1);
    m_pDlgTitle = new QCommonTitleDlg(this);
    m_pDlgTitle->setMinimumSize(0, 19);
    m_pDlgTitle->setMaximumSize(16777215, 19);
    pLayout->addWidget(m_pDlgTitle);
    auto* pArea = new QWidget(this);
    pArea->setObjectName("widget");
    auto* pAreaLayout = new QVBoxLayout(pArea);
    pAreaLayout->setContentsMargins(0, 0, 0, 0);
    pAreaLayout->setSpacing(0);
    m_pSmartWnd = new QSmartWnd(pArea);
    m_pSmartWnd->setObjectName("m_pSmartWnd");
    pAreaLayout->addWidget(m_pSmartWnd);
    pLayout->addWidget(pArea);
    connect(m_pDlgTitle, &QCommonTitleDlg::SgnClearSingleScreen, this,
            &QCommonScreenDlg::OnClearSingleScreen);
    connect(m_pDlgTitle, &QCommonTitleDlg::sgnSelectCheck, this, &QCommonScreenDlg::OnTitleSelCheckState);
    connect(m_pDlgTitle, &QCommonTitleDlg::sgnStartCheck, this, &QCommonScreenDlg::OnTitleStartCheckState);
    ApplyTVWallSheet(this);
}

QCommonScreenDlg::~QCommonScreenDlg() = default;

void QCommonScreenDlg::ConnectGrid(bool bConnect)
{
    if (m_pGrid == nullptr)
        return;
    if (bConnect) {
        // SetScreenInfo comes here each time it runs. Without Qt::UniqueConnection a second call
        // would connect again, and one click would then be reported twice.
        connect(m_pGrid, &QSmartWnd::sgnClick, this, &QCommonScreenDlg::OnLClick, Qt::UniqueConnection);
        connect(m_pGrid, &QSmartWnd::sgnRClick, this, &QCommonScreenDlg::OnRClick, Qt::UniqueConnection);
        connect(m_pGrid, &QSmartWnd::sgnDBClick, this, &QCommonScreenDlg::OnDblClick, Qt::UniqueConnection);
        return;
    }
    disconnect(m_pGrid, &QSmartWnd::sgnAcceptDropEvent, this, &QCommonScreenDlg::sgnAcceptDropEvent);
    disconnect(m_pGrid, &QSmartWnd::sgnClick, this, &QCommonScreenDlg::OnLClick);
    disconnect(m_pGrid, &QSmartWnd::sngLBtnDownClick, this, &QCommonScreenDlg::OnLDownClick);
    disconnect(m_pGrid, &QSmartWnd::sgnRClick, this, &QCommonScreenDlg::OnRClick);
    disconnect(m_pGrid, &QSmartWnd::sgnDBClick, this, &QCommonScreenDlg::OnDblClick);
}

void QCommonScreenDlg::SetDecoderState(bool bStatus, bool bOnline)
{
    // Stores the flags and repaints nothing; UpdateOnlineState turns a new online flag into the
    // power state and its colour.
    m_bStatus = bStatus;
    m_bOnline = bOnline;
}

void QCommonScreenDlg::SetScreenInfo(const TVWallScreen& screen)
{
    m_bCombined = screen.combined != 0;
    m_nMaxOpenWnd = screen.maxWindows;
    m_bStatus = screen.enabled != 0;
    m_bOnline = screen.online != 0;
    m_nScreenId = screen.screenId;
    m_strDecoderId = QString::fromStdString(screen.decoderChannelId);
    m_nDecoderType = screen.channelType;
    m_nOutputIndex = screen.outputIndex;
    m_bOpenAbility =
        GetScreenWndAbility(m_nDecoderType, m_bCombined ? 1 : 0) == TVWallAbilityCfg::kOpenWindows;
    // The drop signal is connected without Qt::UniqueConnection, so it is done just when the grid
    // was null; repeated calls for a new screen then do not double it.
    if (m_pGrid == nullptr) {
        m_pGrid = m_pSmartWnd;
        connect(m_pGrid, &QSmartWnd::sgnAcceptDropEvent, this, &QCommonScreenDlg::sgnAcceptDropEvent);
    }
    m_pGrid->SetSplitNum(1, true);
    m_pGrid->SetWndOption(false);
    m_pGrid->SetFocusWnd(-1);
    m_pGrid->setEnabled(true);
    m_pDlgTitle->SetButtonsEnabled(true);
    ConnectGrid(true);
    if (m_mode == WallPictureMode::EditTasks) {
        // Comes after the grid and the buttons were enabled above, because it disables both again
        // for a screen without a decoder. It also reads m_bOnline, which has to be set by now.
        ShowDecoderState(m_strDecoderId);
        if (!m_strDecoderId.isEmpty())
            m_nPowerState = m_bOnline ? 1 : 0;
        else
            m_nPowerState = 0;
    } else {
        // Outside task editing a power state set earlier survives just for a combined screen whose
        // decoder type is 101 or 301. For other screens it falls to 0, which disables the grid and
        // the title's buttons.
        const bool bKeep = m_bCombined && (m_nDecoderType == 101 || m_nDecoderType == 301);
        if (!bKeep)
            m_nPowerState = 0;
        m_pGrid->setEnabled(m_nPowerState != 0);
        m_pDlgTitle->SetButtonsEnabled(m_nPowerState != 0);
        PaintPowerState();
    }
    m_pGrid->show();
    if (m_pTitle == nullptr)
        m_pTitle = m_pDlgTitle;
    SetScreenName(QString::fromUtf8(screen.name.c_str()));
    m_pTitle->show();
}

void QCommonScreenDlg::ShowDecoderState(const QString& strDecoderId)
{
    // The missing decoder is tested before the online flag, so such a screen does not show as
    // offline. An offline decoder changes the text but leaves the grid enabled. Callers make sure
    // that m_pGrid is not null.
    if (strDecoderId.isEmpty()) {
        m_pGrid->SetWndBgColor(0, m_emptyColor);
        m_pGrid->SetWndTitle(0, tr("No decoder binded"));
        m_pGrid->setEnabled(false);
        m_pDlgTitle->SetButtonsEnabled(false);
    } else if (!m_bOnline) {
        m_pGrid->SetWndBgColor(0, m_emptyColor);
        m_pGrid->SetWndTitle(0, tr("Device is offline"));
    } else {
        m_pGrid->SetWndBgColor(0, m_emptyColor);
        m_pGrid->SetWndTitle(0, tr("No video binded"));
    }
}

void QCommonScreenDlg::ResetScreenInfo()
{
    // Has to run before m_pGrid is cleared, since ConnectGrid returns at once on null. The drop
    // signal would otherwise stay connected, and the next SetScreenInfo would connect it a second
    // time.
    ConnectGrid(false);
    m_pGrid = nullptr;
    m_pTitle = nullptr;
    m_bCombined = false;
    m_bOpenAbility = false;
    m_nMaxOpenWnd = 0;
    m_nScreenId = 0;
    m_bWndDisplay = false;
    m_nCurWnd = 0;
    m_nTopWnd = -1;
    m_nPowerState = 1;
    m_onColor = QColor(114, 139, 187);
    m_offColor = QColor(92, 101, 118);
    m_disabledColor = QColor(169, 169, 169);
    m_boundColor = QColor(115, 139, 187);
    m_emptyColor = QColor(92, 101, 118);
    m_strDecoderId.clear();
    m_nDecoderType = 0;
}

int QCommonScreenDlg::ClearScreen(const QString& strDecoderId)
{
    if (m_pGrid == nullptr)
        return -1;
    m_pGrid->SetSplitNum(1, true);
    m_pGrid->SetFocusWnd(-1);
    m_pGrid->setEnabled(true);
    m_pDlgTitle->SetButtonsEnabled(true);
    m_pGrid->ClearWndAlarmFrames();
    if (m_mode == WallPictureMode::EditTasks)
        ShowDecoderState(strDecoderId);
    m_pGrid->show();
    m_bWndDisplay = false;
    DeleteChildWnds();
    return 0;
}

void QCommonScreenDlg::SetScreenName(const QString& strName)
{
    m_strScreenName = strName;
    m_pDlgTitle->SetScreenName(strName);
}

void QCommonScreenDlg::SetTitleButtonsVisible(bool bVisible)
{
    m_pDlgTitle->SetButtonsVisible(bVisible);
}

void QCommonScreenDlg::SetPowerState(int nState)
{
    m_nPowerState = nState;
    PaintPowerState();
}

void QCommonScreenDlg::TogglePowerState()
{
    // State 0 is left alone: a disabled screen cannot be switched on or off.
    if (m_nPowerState == 1)
        m_nPowerState = 2;
    else if (m_nPowerState == 2)
        m_nPowerState = 1;
    PaintPowerState();
}

void QCommonScreenDlg::UpdateOnlineState()
{
    // The state is worked out afresh from the online flag, so a screen that was off (2) and is
    // online becomes on (1).
    m_nPowerState = m_bOnline ? 1 : 0;
    if (m_pGrid != nullptr)
        m_pGrid->setEnabled(m_nPowerState == 1);
    m_pDlgTitle->SetButtonsEnabled(m_nPowerState == 1);
    PaintPowerState();
}

void QCommonScreenDlg::PaintPowerState()
{
    if (m_pGrid == nullptr)
        return;
    // States other than 0 and 2 take the on colour. The colour goes to cell 0 alone.
    const QColor color = m_nPowerState == 0 ? m_disabledColor : m_nPowerState == 2 ? m_offColor : m_onColor;
    m_pGrid->SetWndBgColor(0, color);
}

QRect QCommonScreenDlg::GetDrawRect() const
{
    const QRect g = geometry();
    // In the parent's coordinates, as geometry() is: a dialog of 400 x 300 at the parent's origin
    // gives left 1, top 21, width 398 and height 278.
    return QRect(g.left() + 1, g.top() + 21, g.width() - 2, g.height() - 22);
}

int QCommonScreenDlg::GetFreeWndCount() const
{
    return m_bOpenAbility ? m_nMaxOpenWnd - m_openWnds.size() : -1;
}

bool QCommonScreenDlg::HasWndToBind() const
{
    return !(m_bOpenAbility && m_openWnds.isEmpty());
}

QString QCommonScreenDlg::CountText(int nCount) const
{
    if (!m_bOnline)
        return tr("Device is offline");
    // The number is put in after the translation, so a translated text must keep its %d. A count
    // of 3 gives "3 video binded" when untranslated; an offline screen hides its count.
    if (nCount > 0)
        return tr("%d video binded").replace("%d", QString::number(nCount));
    return tr("No video binded");
}

void QCommonScreenDlg::ResetCellTexts()
{
    if (m_pGrid == nullptr)
        return;
    for (int i = 0; i < m_pGrid->GetWndCount(); ++i) {
        m_pGrid->SetWndBgColor(i, m_emptyColor);
        m_pGrid->SetWndTitle(i, CountText(0));
    }
}

void QCommonScreenDlg::SetCellVideoCount(int nCell, int nCount)
{
    if (m_pGrid == nullptr)
        return;
    m_pGrid->SetWndBgColor(nCell, m_bOnline && nCount > 0 ? m_boundColor : m_emptyColor);
    m_pGrid->SetWndTitle(nCell, CountText(nCount));
}

void QCommonScreenDlg::SetWndVideoCount(int nWndIndex, int nCount)
{
    // An index without an open window is passed over.
    if (QTVWallOpenWndDlg* pWnd = ChildWnd(nWndIndex))
        pWnd->SetVideoText(0, nCount, m_bOnline);
}

void QCommonScreenDlg::ShowVideoCount(int nIndex, int nCount)
{
    if (m_pGrid == nullptr)
        return;
    m_pGrid->SetWndBgColor(nIndex, m_bOnline && nCount > 0 ? m_boundColor : m_emptyColor);
    if (!m_bWndDisplay)
        m_pGrid->SetWndTitle(nIndex, CountText(nCount));
    else
        SetWndVideoCount(nIndex, nCount);
}

int QCommonScreenDlg::SetSplitNum(int nCount)
{
    if (m_pGrid == nullptr)
        return -1;
    DeleteChildWnds();
    // No child window is current once they are deleted. The selection of cell 0 is signalled after
    // the split and after m_bWndDisplay is cleared, so a slot that asks this dialog finds it
    // showing cells.
    m_nCurWnd = -1;
    m_pGrid->SetFocusWnd(0);
    m_pGrid->ClearWndAlarmFrames();
    const int nResult = m_pGrid->SetSplitNum(nCount, true);
    m_bWndDisplay = false;
    m_pGrid->show();
    emit sgnScreenSel(m_nScreenId, 0);
    // A count the grid refuses is a failure, not 0: the caller then leaves the
    // cells' source counts alone.
    return nResult == 0 ? 0 : -1;
}

int QCommonScreenDlg::SetFrameFlag(bool bFlag)
{
    if (m_pGrid == nullptr)
        return -1;
    // Showing cells, the mark goes to the grid's focus cell, otherwise to the current child
    // window. The index marked is returned so that the caller knows which one it was; -1 means
    // that none was.
    if (!m_bWndDisplay) {
        const int nCell = m_pGrid->GetFocusWnd();
        if (nCell < 0)
            return -1;
        m_pGrid->SetWndAlarmFrame(nCell, bFlag);
        return nCell;
    }
    QTVWallOpenWndDlg* pWnd = ChildWnd(m_nCurWnd);
    if (pWnd == nullptr)
        return -1;
    pWnd->SetFrameFlag(bFlag);
    return m_nCurWnd;
}

void QCommonScreenDlg::SetSelCheckVisible(bool bVisible)
{
    m_pDlgTitle->SetSelCheckVisible(bVisible);
    for (QTVWallOpenWndDlg* pWnd : m_openWnds)
        pWnd->SetSelCheckVisible(bVisible);
}

void QCommonScreenDlg::SetAllSelCheck(bool bChecked)
{
    m_pDlgTitle->SetSelCheck(bChecked);
    for (QTVWallOpenWndDlg* pWnd : m_openWnds)
        pWnd->SetSelCheck(bChecked);
}

void QCommonScreenDlg::SetAllStartCheck(bool bChecked)
{
    m_pDlgTitle->SetStartCheck(bChecked);
    for (QTVWallOpenWndDlg* pWnd : m_openWnds)
        pWnd->SetStartCheck(bChecked);
}

void QCommonScreenDlg::SetStartState(bool bStart, bool bEmit, bool bAll)
{
    if (m_pTitle == nullptr)
        return;
    // The title speaks for the whole screen: its signal carries -1, and clearing bEmit keeps the
    // windows from sending their own. With the title and two windows selected one signal goes out;
    // with just the two windows selected, two go out.
    if (bAll || m_pTitle->IsSelChecked()) {
        m_pTitle->SetStartCheck(bStart);
        if (bEmit) {
            emit sgnTaskStartOrStop(m_nScreenId, -1, bStart);
            bEmit = false;
        }
    }
    for (QTVWallOpenWndDlg* pWnd : m_openWnds) {
        if (!bAll && !pWnd->IsSelChecked())
            continue;
        pWnd->SetStartCheck(bStart);
        if (bEmit)
            emit sgnTaskStartOrStop(m_nScreenId, pWnd->GetWndIndex(), bStart);
    }
}

void QCommonScreenDlg::ResetCurStartCheck()
{
    m_pDlgTitle->SetStartCheck(false);
    if (QTVWallOpenWndDlg* pWnd = ChildWnd(m_nCurWnd))
        pWnd->SetStartCheck(false);
}

bool QCommonScreenDlg::IsTitleSelChecked() const
{
    return m_pTitle != nullptr && m_pTitle->IsSelChecked();
}

void QCommonScreenDlg::OnLClick(int n, int x, int y)
{
    Q_UNUSED(x);
    Q_UNUSED(y);
    emit sgnScreenSel(m_nScreenId, n);
}

void QCommonScreenDlg::OnLDownClick(int n, int x, int y)
{
    Q_UNUSED(x);
    Q_UNUSED(y);
    emit sgnScreenSel(m_nScreenId, n);
}

void QCommonScreenDlg::OnRClick(int n, int x, int y)
{
    Q_UNUSED(x);
    Q_UNUSED(y);
    emit sgnScreenSel(m_nScreenId, n);
}

void QCommonScreenDlg::OnDblClick(int n, int x, int y, int nShowMode)
{
    Q_UNUSED(x);
    Q_UNUSED(y);
    // Show mode 0 is passed on as true, any other as false.
    emit sgnSplitScreenMaxChanged(m_nScreenId, n, nShowMode == 0);
}

void QCommonScreenDlg::OnWndSizeChanged(int nScreenId, int nWndIndex)
{
    emit sgnWndSizeChanged(nScreenId, nWndIndex);
}

void QCommonScreenDlg::OnWndSelect(int nScreenId, int nWndIndex)
{
    emit sgnScreenSel(nScreenId, nWndIndex);
}

void QCommonScreenDlg::OnClearSingleScreen()
{
    // The clearing is signalled first, so that directly connected slots of the second signal find
    // the screen already cleared.
    emit sgnClearSingleScreen(m_nScreenId, true);
    emit sgnOpenWndChange();
}

void QCommonScreenDlg::OnChildWndOpen_4(int nScreenId, int nWndIndex, int nCount)
{
    emit sgnChildWndOpen_4(nScreenId, nWndIndex, nCount);
}

void QCommonScreenDlg::OnTitleSelCheckState(bool bChecked)
{
    for (QTVWallOpenWndDlg* pWnd : m_openWnds)
        pWnd->SetSelCheck(bChecked);
}

void QCommonScreenDlg::OnTitleStartCheckState(bool bChecked)
{
    // The windows follow the title's check, and one signal with -1 stands for all of them, as in
    // SetStartState.
    for (QTVWallOpenWndDlg* pWnd : m_openWnds)
        pWnd->SetStartCheck(bChecked);
    emit sgnTaskStartOrStop(m_nScreenId, -1, bChecked);
}

void QCommonScreenDlg::OnOpenTitleCheckState(bool bChecked)
{
    if (m_pTitle == nullptr)
        return;
    // The title is checked just when every window is: unchecking one clears it at once, and with
    // two of three checked it stays clear.
    bool bAll = bChecked;
    for (QTVWallOpenWndDlg* pWnd : m_openWnds)
        bAll = bAll && pWnd->IsSelChecked();
    m_pTitle->SetSelCheck(bAll);
}

void QCommonScreenDlg::OnOpenTitleStartCheckState(bool bChecked, int nWndIndex)
{
    if (m_pTitle == nullptr)
        return;
    // The title follows the windows as for the selection, but the signal names the one window that
    // was clicked, not the whole screen.
    bool bAll = bChecked;
    for (QTVWallOpenWndDlg* pWnd : m_openWnds)
        bAll = bAll && pWnd->IsStartChecked();
    m_pTitle->SetStartCheck(bAll);
    emit sgnTaskStartOrStop(m_nScreenId, nWndIndex, bChecked);
}

void QCommonScreenDlg::OnChildWndSound(bool bOn, int nWndIndex)
{
    emit sgnChildWndSound(m_nScreenId, nWndIndex, bOn);
    // Turning sound off concerns that window alone. Turning it on clears the sound check of the
    // others, since one window of a screen has sound at a time.
    if (!bOn)
        return;
    for (QTVWallOpenWndDlg* pWnd : m_openWnds) {
        if (pWnd->GetWndIndex() != nWndIndex)
            pWnd->SetSoundCheck(false);
    }
}

void QCommonScreenDlg::OnCheckDialogLockClick(bool bLocked)
{
    emit sgnLockBtnChange(bLocked);
}

void QCommonScreenDlg::paintEvent(QPaintEvent* pEvent)
{
    Q_UNUSED(pEvent);
    QPainter painter(this);
    painter.fillRect(rect(), QColor(53, 59, 72));
    if (!m_bCombined || m_memberRects.empty())
        return;
    painter.setPen(QPen(QColor(119, 124, 133), 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    const double cw = DrawWidth();
    const double ch = DrawHeight();
    // The rectangles are in percent of the drawing area and shifted by its corner (1, 21) in this
    // widget's own coordinates: with a drawing width of 398, a left of 50 is drawn at x = 1 + 199
    // = 200.
    for (const QRectF& sub : m_subRects) {
        painter.drawRect(QRectF(1 + cw * sub.left() * 0.01, 21 + ch * sub.top() * 0.01,
                                cw * sub.width() * 0.01, ch * sub.height() * 0.01));
    }
}

void QCommonScreenDlg::mousePressEvent(QMouseEvent* pEvent)
{
    // A press that reaches the dialog itself belongs to no cell, so it selects the screen with -1;
    // clicks in the grid come through OnLClick.
    if (pEvent->button() == Qt::LeftButton)
        emit sgnScreenSel(m_nScreenId, -1);
    QWidget::mousePressEvent(pEvent);
}

void QCommonScreenDlg::mouseReleaseEvent(QMouseEvent* pEvent)
{
    // The release reports the same selection again, so a slot has to bear getting it twice for one
    // click.
    if (pEvent->button() == Qt::LeftButton)
        emit sgnScreenSel(m_nScreenId, -1);
    QWidget::mouseReleaseEvent(pEvent);
}

}  // namespace GXM
