/*
 * Wraps one split container and keeps a map from cell index to cell record. Container events
 * arrive in slots that note the hovered cell or click point, call the derived grid's hooks or emit
 * the grid's own signals; splits, focus, pictures and scales go the other way, straight to the
 * container. The records are made and freed through pure virtuals, so a derived grid has to be
 * fully constructed before CreateWndInfos runs and still be whole when DestroyWndInfos runs.
 */
#include "gui/common/videogrid/QBasePlayWnd.h"

#include "gui/common/QCommon.h"
#include "gui/common/QCommonCtrl/QBtnMgr.h"
#include "gui/common/QCommonCtrl/QWndRClickAction.h"
#include "gui/common/smartwnd/QSmartWnd.h"
#include "gui/common/smartwnd/TaskWndScheme.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPixmap>

namespace GXM {

QBasePlayWnd::QBasePlayWnd(QWidget* pParent) : QWidget(pParent)
{
    if (objectName().isEmpty())
        setObjectName("QBasePlayWnd");
    resize(468, 461);
    setMouseTracking(true);
    // The map starts empty: the record factory is pure virtual and cannot be called from this
    // constructor.
    m_pInfoMgr = new CWndInfoMgr<BaseWndInfo>();
    m_pLayout = new QHBoxLayout(this);
    m_pLayout->setSpacing(0);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pSmartWnd = new QSmartWnd(this);
    m_pSmartWnd->SetWndOption(true);
    m_pSmartWnd->SetFocusWnd(0);
    m_pLayout->addWidget(m_pSmartWnd);

    connect(m_pSmartWnd, &QSmartWnd::sgnEnterEvent, this, &QBasePlayWnd::OnSmartWndIn);
    connect(m_pSmartWnd, &QSmartWnd::sgnLeaveEvent, this, &QBasePlayWnd::OnSmartWndOut);
    connect(m_pSmartWnd, &QSmartWnd::sgnClick, this, &QBasePlayWnd::OnClick);
    connect(m_pSmartWnd, &QSmartWnd::sgnRangeSelect, this, &QBasePlayWnd::OnSWRangeSelect);
    // Relayed signal to signal, like the toolbar and device tree below; the grid itself does not
    // react to these.
    connect(m_pSmartWnd, &QSmartWnd::sgnAcceptDropEvent, this, &QBasePlayWnd::sgnAcceptTreeDropEvent);
    connect(m_pSmartWnd, &QSmartWnd::sgnOnMouseWheel, this, &QBasePlayWnd::OnSWMouseWheel);
    connect(m_pSmartWnd, &QSmartWnd::sgnChangeWndOrder, this, &QBasePlayWnd::OnSWChangedWnd);
    connect(m_pSmartWnd, &QSmartWnd::sgnDBClick, this, &QBasePlayWnd::OnSWDBClicked);
    connect(m_pSmartWnd, &QSmartWnd::sgnScreenFoucsChanged, this, &QBasePlayWnd::OnScreenFoucsChanged);
    connect(m_pSmartWnd, &QSmartWnd::sgnShowPlaybackToolbar, this, &QBasePlayWnd::sgnShowPlaybackToolbar);
    connect(m_pSmartWnd, &QSmartWnd::sgnShowDeviceTree, this, &QBasePlayWnd::sgnShowDeviceTree);

    // The style sheet is loaded for this object name, so the name has to be set before the call.
    setObjectName("QBasePlayWnd");
    LoadModuleStyleSheet(this, "QPlayerWnd", objectName());
}

// Frees the map object itself. DeleteWndInfo is out of reach here, because the derived part is
// already gone.
QBasePlayWnd::~QBasePlayWnd()
{
    delete m_pInfoMgr;
    m_pInfoMgr = nullptr;
}

// SetSplitNum takes just these counts, so 5 is refused with -1. Custom layouts do not pass through
// this check.
bool QBasePlayWnd::IsGridSplitCount(int nCount)
{
    static const int kCounts[] = {1, 4, 6, 8, 9, 13, 16, 20, 25, 36, 64};
    for (int n : kCounts) {
        if (n == nCount)
            return true;
    }
    return false;
}

// Returns 0 in action mode, but 1 for a successful connection in signal mode. Use signal mode once
// per grid: each further call adds a connection, and one right click would then be emitted several
// times.
int QBasePlayWnd::SetRClickMode(bool bUseAction, QObject* pAction)
{
    if (bUseAction) {
        InstallRClickAction(pAction);
        return 0;
    }
    return connect(m_pSmartWnd, &QSmartWnd::sgnRClick, this, &QBasePlayWnd::sgnWndRClick) ? 1 : 0;
}

void QBasePlayWnd::ShowBtn(int nBtnIndex, bool bShow)
{
    if (m_pBtnMgr != nullptr)
        m_pBtnMgr->ShowBtn(nBtnIndex, bShow);
}

void QBasePlayWnd::SetRClickActionObject(QWndRClickAction* pAction)
{
    if (m_pRClickAction == pAction)
        return;
    // The old action is disconnected first, so that one right click runs one action. The slots are
    // looked up by name at run time: DoAction has to stay a slot taking three ints, and a mismatch
    // does not show at compile time.
    if (m_pRClickAction != nullptr)
        disconnect(m_pSmartWnd, SIGNAL(sgnRClick(int, int, int)), m_pRClickAction,
                   SLOT(DoAction(int, int, int)));
    m_pRClickAction = pAction;
    if (pAction != nullptr)
        connect(m_pSmartWnd, SIGNAL(sgnRClick(int, int, int)), pAction, SLOT(DoAction(int, int, int)));
}

int QBasePlayWnd::CreateWndInfos(int nCount)
{
    for (int i = 0; i < nCount; ++i) {
        BaseWndInfo* pInfo = CreateWndInfo();
        // The index in the record and the key in the map are the same number, counted from 0
        // without gaps; DestroyWndInfos relies on that when it walks up to Count.
        pInfo->nWndIndex = i;
        m_pInfoMgr->AddWndInfo(i, pInfo);
    }
    m_pSmartWnd->SetSplitNum(1, true);
    // Runs last, when the records and the first single-cell split already exist.
    InstallBtnMgr(nullptr);
    return 0;
}

int QBasePlayWnd::DestroyWndInfos()
{
    for (int i = 0; i < m_pInfoMgr->Count(); ++i)
        DeleteWndInfo(m_pInfoMgr->GetWndInfo(i));
    // Nothing may reach a freed record through the map afterwards.
    m_pInfoMgr->Clear();
    return 0;
}

int QBasePlayWnd::GetWndInfo(int nIndex, BaseWndInfo* pOut)
{
    BaseWndInfo* pInfo = m_pInfoMgr->GetWndInfo(nIndex);
    if (pInfo == nullptr || pOut == nullptr)
        return -1;
    // The derived grid does the copy because only it knows the full record type; pOut has to point
    // to a record of that type.
    return CopyWndInfo(pOut, pInfo);
}

QWidget* QBasePlayWnd::GetWndHwnd(int nIndex) const
{
    if (nIndex < 0)
        return nullptr;
    return m_pSmartWnd->GetWndHwnd(nIndex);
}

int QBasePlayWnd::GetSelWndInfo(BaseWndInfo* pOut)
{
    const int nFocus = m_pSmartWnd->GetFocusWnd();
    // The largest split has 64 cells, so valid indexes are 0 to 63.
    if (nFocus < 0 || nFocus >= 64)
        return -1;
    return GetWndInfo(nFocus, pOut);
}

// Either output may be null when the caller does not need it; on -1 neither is written.
int QBasePlayWnd::GetSelWndHandle(int* pIndex, QWidget** phWnd) const
{
    const int nFocus = m_pSmartWnd->GetFocusWnd();
    if (nFocus < 0)
        return -1;
    if (pIndex != nullptr)
        *pIndex = nFocus;
    if (phWnd != nullptr)
        *phWnd = m_pSmartWnd->GetWndHwnd(nFocus);
    return 0;
}

void QBasePlayWnd::SelectWnd(int nIndex)
{
    m_pSmartWnd->SetFocusWnd(nIndex);
}

int QBasePlayWnd::GetSplitType() const
{
    return m_pSmartWnd->GetSplitNum();
}

int QBasePlayWnd::GetWndShowMode() const
{
    if (m_pSmartWnd == nullptr)
        return 0;
    // Stays 1 if the container leaves the value untouched; 0 is returned when there is no
    // container.
    int nMode = 1;
    m_pSmartWnd->GetShowMode(&nMode);
    return nMode;
}

// Puts the focus on cell 0 and blanks the cells that a split has added. Going from 4 made cells to
// a split of 9 resets cells 4 to 8; going back to 4 with 9 made resets none, so cells that already
// existed keep their pictures.
int QBasePlayWnd::ResetNewCells(int nMadeBefore)
{
    m_pSmartWnd->SetFocusWnd(0);
    for (int i = nMadeBefore; i < m_pSmartWnd->GetSplitNum(); ++i)
        ResetWndPicture(i, true);
    return 0;
}

int QBasePlayWnd::SetSplitNum(int nCount)
{
    if (!IsGridSplitCount(nCount))
        return -1;
    // Read before the split, since the count can grow with it and the new cells could no longer be
    // told from the old.
    const int nMade = m_pSmartWnd->GetWndCount();
    m_pSmartWnd->SetSplitNum(nCount, true);
    return ResetNewCells(nMade);
}

int QBasePlayWnd::SetCustomSplit(const TaskWndScheme& layout)
{
    const int nMade = m_pSmartWnd->GetWndCount();
    m_pSmartWnd->SetCustomSplit(layout);
    // The count comes from the layout and is forced, so it need not be one of the regular split
    // counts.
    m_pSmartWnd->ForceSplitNum(layout.count, true);
    return ResetNewCells(nMade);
}

void QBasePlayWnd::SetCustomSplitFlag(bool bCustom)
{
    m_pSmartWnd->SetCustomSplitFlag(bCustom);
}

bool QBasePlayWnd::SetRowColSplitFlag(bool bRowCol)
{
    m_bRowCol = bRowCol;
    m_pSmartWnd->SetForceSplitFlag(bRowCol);
    return bRowCol;
}

// With bWithPicture the cell's pixmap is replaced by an empty one and the surface is asked to
// repaint; without it only the container's cell information is cleared, with the other flag. An
// index outside 0 to 63 gives -1.
int QBasePlayWnd::ResetWndPicture(int nIndex, bool bWithPicture)
{
    if (nIndex < 0 || nIndex >= 64)
        return -1;
    if (bWithPicture) {
        m_pSmartWnd->ClearWndInfo(nIndex, false);
        m_pSmartWnd->SetWndPixmap(nIndex, QPixmap(), QRectF(0, 0, 0, 0), 0);
        if (QWidget* pSurface = m_pSmartWnd->GetWndHwnd(nIndex))
            pSurface->update();
    } else {
        m_pSmartWnd->ClearWndInfo(nIndex, true);
    }
    return 0;
}

void QBasePlayWnd::SetWndScale(int nMode)
{
    m_pSmartWnd->SetWndScale(nMode);
}

int QBasePlayWnd::SetOneWndScale(int nIndex, int nMode)
{
    // A mode of -1 means the scale the whole grid uses at this moment.
    return m_pSmartWnd->SetOneWndScale(nIndex, nMode == -1 ? m_pSmartWnd->GetWndScale() : nMode);
}

// Only the value 1 switches the two container modes on; any other value switches both off.
void QBasePlayWnd::SetGridOption(int nValue)
{
    m_pSmartWnd->SetWndOption(nValue == 1);
    m_pSmartWnd->SetTaskMode(nValue == 1);
}

int QBasePlayWnd::GetWndRect(int nIndex, QRect* pRect, QPoint* pPos) const
{
    m_pSmartWnd->GetWndGeometry(nIndex, pRect, pPos);
    return 0;
}

void QBasePlayWnd::GetGridRect(QRect* pRect) const
{
    if (pRect != nullptr)
        *pRect = m_pSmartWnd->geometry();
}

void QBasePlayWnd::OnSmartWndIn(int nWndNum)
{
    // Stored before the hook and the signal, so that both already see the new cell through
    // GetActiveWndIndex.
    m_nActiveWnd = nWndNum;
    OnWndHover(nWndNum, true);
    emit sgnVideoWndIn(nWndNum);
}

// The active index is left alone, so it keeps naming the last cell entered.
void QBasePlayWnd::OnSmartWndOut(int nWndNum)
{
    OnWndHover(nWndNum, false);
}

void QBasePlayWnd::OnClick(int nWndNum, int nPointX, int nPointY)
{
    // Kept before the signal goes out, so a slot can ask LastClickPoint for this click.
    m_nClickX = nPointX;
    m_nClickY = nPointY;
    emit sgnWndClick(nWndNum, nPointX, nPointY);
}

void QBasePlayWnd::OnSWMouseWheel(int nWndNum, int nDelta)
{
    OnWndMouseWheel(nWndNum, nDelta);
}

// The record map is not touched here; whatever has to move between the two cells is up to the
// derived hook.
void QBasePlayWnd::OnSWChangedWnd(int nScrWnd, int nDestWnd)
{
    OnWndOrderChanged(nScrWnd, nDestWnd);
}

void QBasePlayWnd::OnSWRangeSelect(int n, int l, int t, int r, int b)
{
    emit sgnSWRangeSelect(n, l, t, r, b);
}

// The show mode, the fourth argument, is not passed on.
void QBasePlayWnd::OnSWDBClicked(int nWndNum, int nPointX, int nPointY, int)
{
    emit sgnSWDbClicked(nWndNum, nPointX, nPointY);
}

void QBasePlayWnd::OnScreenFoucsChanged(int nOldWnd, int nNewWnd)
{
    emit sgnScreenFoucsChanged(nOldWnd, nNewWnd);
}

// The base handler is not called, so the key stays accepted and does not travel on to the parent
// unless a slot ignores it. The event lives only for this call, so slots must be connected
// directly and must not keep the pointer.
void QBasePlayWnd::keyPressEvent(QKeyEvent* pEvent)
{
    emit sgnKeyPressed(pEvent);
}

}  // namespace GXM
