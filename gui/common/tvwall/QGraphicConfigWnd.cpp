// The wall picture: screens placed to scale, loading a wall and selection.
#include "gui/common/tvwall/QGraphicConfigWnd.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QSkinPalette.h"

#include "client/components/ITVMatrixTaskComponent.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/data/GXMRecords.h"
#include "gui/common/QCommon.h"
#include "gui/common/smartwnd/QSmartWnd.h"
#include "gui/common/smartwnd/SmartWndTypes.h"
#include "gui/common/tvwall/QCommonScreenDlg.h"
#include "gui/common/tvwall/QTVWallOpenWndDlg.h"
#include "gui/common/tvwall/TVWallAbilityCfg.h"
#include "wbl/log/DPrintLog.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPainter>
#include <QResizeEvent>

#include <cmath>
#include <cstdio>

namespace GXM {

namespace {
// A pixel from a server's number: what is no number is 0, what lies beyond any widget its edge.
int ToPixel(double fValue)
{
    // NaN and infinity are caught first, because a bound cannot bring NaN into a range.
    if (!std::isfinite(fValue))
        return 0;
    // The bound comes before the cast: converting a double that does not fit into an int is
    // undefined in C++. The fraction is cut off, so 133.9 becomes 133.
    return int(qBound(-double(QWIDGETSIZE_MAX), fValue, double(QWIDGETSIZE_MAX)));
}
}  // namespace

// Each corner is worked out in double and cut to a pixel on its own. On a 400 pixel wide area,
// left 25 and width 25 give x 100 to 200, and a neighbour at left 50 starts at 200 as well. Both
// corners belong to the QRect, so the two share one pixel column and no gap shows between them.
QRect TVWallRelativeToPixel(const QSize& area, float fLeft, float fTop, float fWidth, float fHeight)
{
    const int nLeft = ToPixel(area.width() * double(fLeft) * 0.01);
    const int nTop = ToPixel(area.height() * double(fTop) * 0.01);
    // The left edge is added before ToPixel, so the sum is bounded too and cannot overflow an int.
    const int nRight = ToPixel(area.width() * double(fWidth) * 0.01 + nLeft);
    const int nBottom = ToPixel(area.height() * double(fHeight) * 0.01 + nTop);
    return QRect(QPoint(nLeft, nTop), QPoint(nRight, nBottom));
}

// The draft gets its layout rules here, before any screen or task reaches it: which counts are a
// split, and how a window is titled. Both are passed in as functions, so the draft takes them from
// the window classes.
QGraphicConfigWnd::QGraphicConfigWnd(QWidget* pParent, WallPictureMode mode) : QWidget(pParent), m_mode(mode)
{
    setObjectName("QGraphicConfigWnd");
    resize(400, 300);
    setWindowTitle(tr("QGraphicConfigWnd"));
    setAcceptDrops(true);
    LayoutRules rules;
    rules.isSplitCount = &QSmartWnd::IsPresetCount;
    rules.windowName = [](int n) { return QTVWallOpenWndDlg::DefaultTitle(n).toStdString(); };
    m_draft.SetLayoutRules(rules);
}

QGraphicConfigWnd::~QGraphicConfigWnd()
{
    // The dialogs are also Qt children of this widget. Deleting one takes it out of the parent's
    // child list, so QWidget's destructor does not delete it a second time.
    for (QCommonScreenDlg* pDlg : m_screenDlgs)
        delete pDlg;
}

// The components are borrowed: this class does not delete them, so they must outlive their use
// here. LoadTVWall and NotifyCurScreenClick do nothing while the pointer they need is null.
int QGraphicConfigWnd::InitComponents(ITVMatrixTaskComponent* pTask, IDeviceInfoComponent* pDeviceInfo,
                                      IPtzComponent* pPtz)
{
    m_pTask = pTask;
    m_pDeviceInfo = pDeviceInfo;
    m_pPtz = pPtz;
    return 0;
}

void QGraphicConfigWnd::ClearComponents()
{
    m_pTask = nullptr;
    m_pDeviceInfo = nullptr;
}

// Going offline makes the whole pool forget its raised window, hidden dialogs included; going
// online changes only the flag.
void QGraphicConfigWnd::SetOnlineMode(bool bOnline)
{
    m_bOnline = bOnline;
    if (!bOnline)
        for (QCommonScreenDlg* pDlg : m_screenDlgs)
            pDlg->ForgetRaisedWnd();
}

std::string QGraphicConfigWnd::Key(int nScreenId, int nWndIndex)
{
    return MatrixTaskDraft::Key(nScreenId, nWndIndex);
}

bool QGraphicConfigWnd::SplitKey(const std::string& strKey, int& nScreenId, int& nWndIndex)
{
    return MatrixTaskDraft::SplitKey(strKey, nScreenId, nWndIndex);
}

// Fills m_screens from the component and gives each screen one dialog of the pool. Dialogs beyond
// the new count are left as they are; ResetWall is what hides them, so it belongs before loading a
// wall with fewer screens. Without a component the picture stays unchanged and the result is still
// 0.
int QGraphicConfigWnd::LoadTVWall()
{
    if (m_pTask == nullptr)
        return 0;
    if (m_mode == WallPictureMode::EditTasks)
        m_pTask->BuildScreens();
    m_screens.clear();
    m_pTask->GetScreenMap(&m_screens);
    // Counting from 0 again makes GetOrCreateScreenDlg hand out the existing dialogs from the
    // first one on.
    m_nScreenDlgCount = 0;
    for (const auto& entry : m_screens) {
        const TVWallScreen& screen = entry.second;
        // The draft needs the limits of a screen before windows are opened or split on it. The
        // last value tells whether the screen opens free windows, as opposed to splitting.
        m_draft.SetScreen(entry.first,
                          ScreenLimits{screen.maxSplit, screen.maxWindows,
                                       GetScreenWndAbility(screen.channelType, screen.combined) ==
                                           TVWallAbilityCfg::kOpenWindows});
        QCommonScreenDlg* pDlg = GetOrCreateScreenDlg();
        QMap<int, QRectF> subRects;
        int i = 0;
        for (const TVWallSubScreen& sub : screen.subScreens) {
            // Sub-screens come relative to the wall and are turned into percent of their own
            // screen. With a screen at left 50, width 50 and a sub-screen at left 75, width 25,
            // the result is left 50, width 50. A screen without area gets no rectangles, which
            // avoids the division by zero.
            if (screen.width > 0 && screen.height > 0)
                subRects.insert(i, QRectF((sub.left - screen.left) / screen.width * 100,
                                          (sub.top - screen.top) / screen.height * 100,
                                          sub.width / screen.width * 100, sub.height / screen.height * 100));
            ++i;
        }
        pDlg->SetSubRects(subRects);
        pDlg->SetScreenInfo(screen);
        pDlg->setGeometry(
            TVWallRelativeToPixel(size(), screen.left, screen.top, screen.width, screen.height));
        if (screen.combined)
            pDlg->SetMemberRects(screen.subScreens);
        if (m_mode == WallPictureMode::SwitchScreens)
            pDlg->SetTitleButtonsVisible(false);
        pDlg->show();
    }
    // Selection comes after the loop, since it walks all dialogs in use and looks their screens up
    // in m_screens.
    SelectFirstBoundScreen();
    return 0;
}

// Positions are worked out afresh from the percentages in m_screens, not from the present pixels,
// so rounding does not add up over many resizes.
void QGraphicConfigWnd::PlaceScreens()
{
    for (int i = 0; i < m_nScreenDlgCount; ++i) {
        QCommonScreenDlg* pDlg = m_screenDlgs.value(i);
        auto it = m_screens.find(pDlg->GetScreenId());
        if (it == m_screens.end())
            continue;
        const TVWallScreen& s = it->second;
        pDlg->setGeometry(TVWallRelativeToPixel(size(), s.left, s.top, s.width, s.height));
    }
}

void QGraphicConfigWnd::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    PlaceScreens();
}

// Empties the picture but keeps the dialogs in m_screenDlgs for the next load. The current screen
// and window, the screen map and the draft's screens go together, so that none refers to a screen
// the others no longer know.
void QGraphicConfigWnd::ResetWall()
{
    m_nCurScreenNo = 0;
    m_draft.SetCurrent(std::string());
    m_screens.clear();
    m_draft.ForgetScreens();
    for (QCommonScreenDlg* pDlg : m_screenDlgs) {
        // isHidden tells whether the dialog itself was hidden. isVisible would also be false while
        // the whole picture is off screen, and shown dialogs would then be missed.
        if (pDlg->isHidden())
            continue;
        pDlg->setGeometry(QRect());
        pDlg->hide();
        pDlg->ResetScreenInfo();
    }
    m_nScreenDlgCount = 0;
}

// m_nScreenDlgCount is both the number of dialogs in use and the pool index of the next one. After
// a wall of 4 screens, a reset and a wall of 6, indexes 0 to 3 are reused and 4 and 5 are created.
// Each call takes one more dialog into use, so it must not serve as a lookup; FindScreenDlg does
// that.
QCommonScreenDlg* QGraphicConfigWnd::GetOrCreateScreenDlg()
{
    QCommonScreenDlg* pDlg = m_screenDlgs.value(m_nScreenDlgCount, nullptr);
    if (pDlg == nullptr) {
        pDlg = new QCommonScreenDlg(m_mode, this);
        // Signals are connected only when a dialog is created. Connecting a reused one again would
        // run every handler twice.
        connect(pDlg, &QCommonScreenDlg::sgnScreenSel, this, &QGraphicConfigWnd::OnSelectScreen);
        connect(pDlg, &QCommonScreenDlg::sgnChildWndClose, this, &QGraphicConfigWnd::OnChildWndClose);
        connect(pDlg, &QCommonScreenDlg::sgnWndSizeChanged, this, &QGraphicConfigWnd::OnWndSizeChanged);
        connect(pDlg, &QCommonScreenDlg::sgnWndZOrderChanged, this, &QGraphicConfigWnd::OnWndZOrderChanged);
        connect(pDlg, &QCommonScreenDlg::sgnAcceptDropEvent, this, &QGraphicConfigWnd::SgnAcceptDropEvent);
        connect(pDlg, &QCommonScreenDlg::sgnClearSingleScreen, this, &QGraphicConfigWnd::OnClearSingleScreen);
        connect(pDlg, &QCommonScreenDlg::sgnChildWndOpen_4, this, &QGraphicConfigWnd::OnChildWndOpen_4);
        connect(pDlg, &QCommonScreenDlg::sgnSplitScreenMaxChanged, this,
                &QGraphicConfigWnd::OnSplitScreenMaxChanged);
        connect(pDlg, &QCommonScreenDlg::sgnTaskStartOrStop, this, &QGraphicConfigWnd::OnTaskStartOrStop);
        connect(pDlg, &QCommonScreenDlg::sgnChildWndSound, this, &QGraphicConfigWnd::OnChildWndSound);
        connect(pDlg, &QCommonScreenDlg::sgnOpenWndChange, this, &QGraphicConfigWnd::sgnOpenWndChange);
        // This one runs the other way: the lock state goes from the picture down to the dialogs.
        connect(this, &QGraphicConfigWnd::sgnLockBtnChange, pDlg, &QCommonScreenDlg::OnCheckDialogLockClick);
        m_screenDlgs.insert(m_nScreenDlgCount, pDlg);
    }
    ++m_nScreenDlgCount;
    return pDlg;
}

// Searches only the dialogs in use, so one that waits in the pool is not found whatever id it
// holds. Null means the screen is not shown.
QCommonScreenDlg* QGraphicConfigWnd::FindScreenDlg(int nScreenId) const
{
    for (int i = 0; i < m_nScreenDlgCount; ++i) {
        QCommonScreenDlg* pDlg = m_screenDlgs.value(i, nullptr);
        if (pDlg != nullptr && pDlg->GetScreenId() == nScreenId)
            return pDlg;
    }
    return nullptr;
}

QCommonScreenDlg* QGraphicConfigWnd::CurScreenDlg() const
{
    return FindScreenDlg(m_nCurScreenNo);
}

// A screen that is not shown gives -1, which keeps it apart from a real limit.
int QGraphicConfigWnd::GetScreenMaxOpenWnd(int nScreenId) const
{
    return FindScreenDlg(nScreenId) != nullptr ? MaxWindows(nScreenId) : -1;
}

int QGraphicConfigWnd::GetScreenMaxSplit(int nScreenId) const
{
    auto it = m_screens.find(nScreenId);
    if (FindScreenDlg(nScreenId) == nullptr || it == m_screens.end())
        return -1;
    return it->second.maxSplit;
}

// A negative id means the current screen. A layout of mode 0 with 4 windows gives 4 and one with 0
// windows gives 1; without a dialog or a layout the answer is 1 as well, so callers can use it as
// a count without a check.
int QGraphicConfigWnd::GetScreenSplitNum(int nScreenId) const
{
    const int nId = nScreenId < 0 ? m_nCurScreenNo : nScreenId;
    const BandOprTaskInfo* pLayout = FindScreenDlg(nId) != nullptr ? m_draft.Layout(nId) : nullptr;
    // A screen showing windows counts as one.
    return pLayout != nullptr && pLayout->mode == 0 ? qMax(1, pLayout->windowCount) : 1;
}

// On -1 both outputs are left untouched. The dialog is checked first because m_nCurScreenNo is 0
// after a reset, which alone does not prove that such a screen is shown.
int QGraphicConfigWnd::GetCurScreenAndWnd(int& nScreenId, int& nWndIndex) const
{
    const int nWnd = CurScreenDlg() != nullptr ? m_draft.CurrentWindow(m_nCurScreenNo) : -1;
    if (m_nCurScreenNo < 0 || nWnd < 0)
        return -1;
    nScreenId = m_nCurScreenNo;
    nWndIndex = nWnd;
    return 0;
}

int QGraphicConfigWnd::GetCurScreenDecoderId(QString& strId) const
{
    auto it = m_screens.find(m_nCurScreenNo);
    if (CurScreenDlg() == nullptr || it == m_screens.end())
        return -1;
    strId = QString::fromStdString(it->second.decoderChannelId);
    return 0;
}

int QGraphicConfigWnd::GetCurWndName(QString& strKey, QString& strName) const
{
    const QCommonScreenDlg* pDlg = CurScreenDlg();
    if (m_nCurScreenNo < 0 || pDlg == nullptr)
        return -1;
    const int nWnd = m_draft.CurrentWindow(m_nCurScreenNo);
    if (nWnd < 0)
        return nWnd;
    strKey = QString::fromStdString(Key(m_nCurScreenNo, nWnd));
    // Window indexes count from 0 and shown names from 1, so window 0 ends in "-1". The key keeps
    // the index from 0.
    strName = pDlg->GetScreenName() + QString("-%1").arg(nWnd + 1);
    return 0;
}

// Follows the 0 and -1 results of this class: 0 means yes here, so the result must not be used as
// a bool.
int QGraphicConfigWnd::CheckScreenHasDecoder(int nScreenId) const
{
    auto it = m_screens.find(nScreenId);
    return it != m_screens.end() && !it->second.decoderChannelId.empty() ? 0 : -1;
}

// A screen without a decoder is not a split screen, whatever its channel type says.
bool QGraphicConfigWnd::IsSplitScreen(int nScreenId) const
{
    auto it = m_screens.find(nScreenId);
    if (FindScreenDlg(nScreenId) == nullptr || it == m_screens.end() || it->second.decoderChannelId.empty())
        return false;
    return GetScreenWndAbility(it->second.channelType, it->second.combined) ==
           TVWallAbilityCfg::kSplitWindows;
}

// isVisible also depends on the parents, so the answer is false while the picture itself is not on
// screen.
bool QGraphicConfigWnd::GetWndFrameState(int nScreenId, int nWndIndex) const
{
    const QCommonScreenDlg* pDlg = FindScreenDlg(nScreenId);
    return pDlg != nullptr && pDlg->isVisible() && m_draft.Frame(nScreenId, nWndIndex);
}

// Appends to the list without clearing it. The window is -1 in each entry, as it is the screen's
// title that is ticked and not one of its windows.
void QGraphicConfigWnd::GetCheckedScreens(std::list<CheckedScreen>& list) const
{
    for (int i = 0; i < m_nScreenDlgCount; ++i) {
        const QCommonScreenDlg* pDlg = m_screenDlgs.value(i);
        if (!pDlg->IsTitleSelChecked())
            continue;
        auto it = m_screens.find(pDlg->GetScreenId());
        if (it == m_screens.end())
            continue;
        list.push_back({it->first, -1, it->second.channelType, it->second.combined != 0});
    }
}

// The current screen and key are set first, because the calls below read them. Index -1 stands for
// a screen without a chosen window and is kept as an empty key. In switching mode a click toggles
// the screen's power instead of moving the selection.
void QGraphicConfigWnd::OnSelectScreen(int nScreenId, int nWndIndex)
{
    m_nCurScreenNo = nScreenId;
    m_draft.SetCurrent(nWndIndex == -1 ? std::string() : Key(nScreenId, nWndIndex));
    if (m_mode == WallPictureMode::SwitchScreens)
        ToggleScreenPower(nScreenId);
    else
        SelectScreenWnd(nScreenId, nWndIndex);
    NotifyCurScreenClick();
}

// Keeps at most one selection in the picture by giving all other dialogs -1. It does not set
// m_nCurScreenNo or the draft's current key, and the split number it reports is that of
// m_nCurScreenNo, so callers set both beforehand.
void QGraphicConfigWnd::SelectScreenWnd(int nScreenId, int nWndIndex)
{
    for (int i = 0; i < m_nScreenDlgCount; ++i) {
        QCommonScreenDlg* pDlg = m_screenDlgs.value(i);
        if (pDlg->GetScreenId() == nScreenId) {
            pDlg->SetCurWnd(nWndIndex);
            emit SgnUpdateDivision(GetScreenSplitNum(m_nCurScreenNo));
        } else {
            pDlg->SetCurWnd(-1);
        }
    }
    emit SgnReloadCurWndConfig();
}

void QGraphicConfigWnd::NotifyCurScreenClick()
{
    if (m_pDeviceInfo == nullptr)
        return;
    auto it = m_screens.find(m_nCurScreenNo);
    if (it == m_screens.end())
        return;
    DeviceInfo device;
    const std::string& strDecoder = it->second.decoderChannelId;
    // Listeners get this type when the screen has no decoder or the lookup fails; the combined
    // flag then stays false, even for a combined screen.
    int nType = 200;
    bool bCombined = false;
    if (!strDecoder.empty() && m_pDeviceInfo->GetDeviceInfoByChnlId(strDecoder.c_str(), device) == 0) {
        nType = device.m_nDevType;
        bCombined = it->second.combined != 0;
    }
    emit SgnOnScreenClick(nType, bCombined);
}

// Takes the first dialog in pool order whose screen has a decoder, and its window 0. When no
// screen has one, the selection stays as it was and nothing is emitted.
void QGraphicConfigWnd::SelectFirstBoundScreen()
{
    for (int i = 0; i < m_nScreenDlgCount; ++i) {
        QCommonScreenDlg* pDlg = m_screenDlgs.value(i);
        auto it = m_screens.find(pDlg->GetScreenId());
        if (it == m_screens.end() || it->second.decoderChannelId.empty())
            continue;
        m_nCurScreenNo = it->first;
        m_draft.SetCurrent(Key(it->first, 0));
        SelectScreenWnd(it->first, 0);
        NotifyCurScreenClick();
        return;
    }
}

// The point is in this widget's coordinates, the same in which the dialogs' geometry is given.
// Where two screens share an edge, the one earlier in the pool wins.
int QGraphicConfigWnd::SelectScreenAtPoint(const QPoint& point)
{
    if (point.x() < 0 || point.y() < 0)
        return -1;
    for (int i = 0; i < m_nScreenDlgCount; ++i) {
        QCommonScreenDlg* pDlg = m_screenDlgs.value(i);
        if (!pDlg->isVisible() || !pDlg->geometry().contains(point))
            continue;
        // The dialog expects its own coordinates. It finds the window itself, and GetCurWnd then
        // reads which one it chose.
        pDlg->SelectWndAtPoint(pDlg->mapFromParent(point));
        m_nCurScreenNo = pDlg->GetScreenId();
        const int nWnd = pDlg->GetCurWnd();
        if (nWnd < 0)
            return -1;
        m_draft.SetCurrent(Key(m_nCurScreenNo, nWnd));
        SelectScreenWnd(m_nCurScreenNo, nWnd);
        return 0;
    }
    return -1;
}

// This and the two methods below go over the whole pool, hidden dialogs included, unlike the loops
// bounded by m_nScreenDlgCount.
void QGraphicConfigWnd::SetScreensOperateState(int nState)
{
    for (QCommonScreenDlg* pDlg : m_screenDlgs)
        pDlg->SetSelCheckVisible(nState != 0);
}

void QGraphicConfigWnd::SetAllCheckState(bool bChecked)
{
    for (QCommonScreenDlg* pDlg : m_screenDlgs)
        pDlg->SetAllSelCheck(bChecked);
}

void QGraphicConfigWnd::SetAllStartState(bool bChecked)
{
    for (QCommonScreenDlg* pDlg : m_screenDlgs)
        pDlg->SetAllStartCheck(bChecked);
}

void QGraphicConfigWnd::OnTaskStartOrStop(int nScreenId, int nWndIndex, bool bStart)
{
    emit sgnOnTaskStartOrStop(bStart, m_nTVWallId, nScreenId, nWndIndex);
}

// The state is stored as well as passed on, since the signal reaches only dialogs that exist by
// now.
void QGraphicConfigWnd::OnCheckDialogLockClick(bool bLocked)
{
    m_bLocked = bLocked;
    emit sgnLockBtnChange(bLocked);
}

// The two parts are addresses written as decimal text, such as "4096,8192". They are passed on
// without being read through. Addresses mean something only in the process that wrote them, so the
// caller has to check the drag's source first, as dropEvent does.
bool QGraphicConfigWnd::HandleTreeDrop(const QMimeData* pMime)
{
    if (m_mode != WallPictureMode::EditTasks || pMime == nullptr ||
        !pMime->hasFormat(QLatin1String(TreeWndDragFormat())))
        return false;
    // "window,item": the tree checks both before it reports the item.
    const QList<QByteArray> parts = pMime->data(QLatin1String(TreeWndDragFormat())).split(',');
    // A wrong number of parts, an empty part or one that is no number is refused before anything
    // is emitted.
    if (parts.size() != 2)
        return false;
    bool bWnd = false, bItem = false;
    const quintptr nWnd = quintptr(parts.at(0).trimmed().toULongLong(&bWnd));
    const quintptr nItem = quintptr(parts.at(1).trimmed().toULongLong(&bItem));
    if (!bWnd || !bItem)
        return false;
    emit SgnAcceptDropEvent(reinterpret_cast<void*>(nWnd), reinterpret_cast<void*>(nItem));
    return true;
}

// Qt gives a null source for a drag from another application, which is how such drags are told
// apart.
void QGraphicConfigWnd::dragEnterEvent(QDragEnterEvent* pEvent)
{
    // Only drags started in this process.
    if (m_mode == WallPictureMode::EditTasks && pEvent->source() != nullptr &&
        pEvent->mimeData()->hasFormat(QLatin1String(TreeWndDragFormat())))
        pEvent->acceptProposedAction();
    else
        pEvent->ignore();
}

// Qt asks again while the cursor moves, so the test has to be the same as on entering.
void QGraphicConfigWnd::dragMoveEvent(QDragMoveEvent* pEvent)
{
    if (m_mode == WallPictureMode::EditTasks && pEvent->source() != nullptr &&
        pEvent->mimeData()->hasFormat(QLatin1String(TreeWndDragFormat())))
        pEvent->acceptProposedAction();
    else
        pEvent->ignore();
}

void QGraphicConfigWnd::dropEvent(QDropEvent* pEvent)
{
    if (pEvent->source() != nullptr && HandleTreeDrop(pEvent->mimeData()))
        pEvent->acceptProposedAction();
    else
        pEvent->ignore();
}

void QGraphicConfigWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A one pixel pen draws its right and bottom lines one pixel beyond the rectangle's size. At
    // 400 × 300 the shrunk area puts them on column 399 and row 299, the last ones of the widget.
    const QRect area = rect().adjusted(0, 0, -1, -1);
    painter.fillRect(area, QSkinPalette::Color(QSkinPalette::Panel));
    painter.setPen(QPen(QSkinPalette::Color(QSkinPalette::Border), 1, Qt::DotLine));
    painter.drawRect(area);
}

// Falls back to the channel id itself when no device id can be taken from it, so the result is
// empty only for an empty channel id.
QString QGraphicConfigWnd::DecoderDeviceId(const std::string& strDecoder) const
{
    std::string strDevice;
    if (GetDevIdFromChnlId(strDecoder, strDevice) == 0 && !strDevice.empty())
        return QString::fromStdString(strDevice);
    return QString::fromStdString(strDecoder);
}

void QGraphicConfigWnd::ShowMaxOpenMessage(int nMax)
{
    // All four parts go into one arg call, which replaces the markers in a single pass, so a
    // percent sign in a translation is not taken for another marker. With nMax 4 the untranslated
    // text ends in "is 4.".
    PageServicesOf(this).Tell(
        this, QString("%1%2%3%4")
                  .arg(tr("the max open wnd of the screen is"), " ", QString::number(nMax), tr(".")));
}

}  // namespace GXM
