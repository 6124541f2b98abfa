// The live-view page: full screen with its sliding side panel, cell clicks and the picture scale.
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/ptz/QPtzCtrl.h"
#include "gui/common/videogrid/CellRecords.h"
#include "gui/modules/liveview/QRealMonitorCtrl.h"
#include "gui/modules/liveview/QRealMonitorTrees.h"
#include "gui/modules/liveview/QRealMonitorWnd.h"
#include "wbl/doc/pugi.h"

#include <QFile>

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLayout>
#include <QScreen>
#include <QSplitter>

#include <cstring>

namespace GXM {

namespace {

// Falls back from the widget's own screen to the primary one, and to 1024 by 768 when there is no
// screen at all, so callers never need a null check.
QRect ScreenOf(const QWidget* pWidget)
{
    QScreen* pScreen = pWidget->screen();
    if (pScreen == nullptr)
        pScreen = QGuiApplication::primaryScreen();
    return pScreen != nullptr ? pScreen->geometry() : QRect(0, 0, 1024, 768);
}

}  // namespace

// A toggle: whether the grid is a window of its own is the only record of the mode, and OnkeyPress
// tests the same thing.
void QRealMonitorCtrl::OnDoFullScreen()
{
    const QRect screen = ScreenOf(this);
    if (!m_pPlayerWnd->isWindow()) {
        // The grid leaves the splitter for the screen, the lists go to the panel.
        m_pPlayerWnd->setParent(this, Qt::Window);
        // setParent hides the widget, so it has to be shown after the move and not before.
        m_pPlayerWnd->showFullScreen();
        m_pFloatPanel->layout()->addWidget(m_pRightBar);
        m_pRightBar->show();
        // The panel takes the width of the bar and the height of the screen, so sliding it out
        // later needs only a move.
        m_pFloatPanel->setFixedSize(m_pRightBar->width(), screen.height());
        // The grid fills the screen: only the panel's left 5 pixels show at its right edge.
        m_pFloatPanel->move(screen.width() - 5, 0);
        m_pFloatPanel->show();
        // The panel must lie above the full-screen grid, or its visible strip could not catch the
        // mouse.
        m_pFloatPanel->raise();
        return;
    }
    // Qt::SubWindow does not count as a window, so isWindow() turns false again and the next call
    // enters full screen.
    m_pPlayerWnd->setWindowFlags(Qt::SubWindow);
    m_pPlayerWnd->showNormal();
    m_pFloatPanel->layout()->removeWidget(m_pRightBar);
    // The grid goes back to index 0 and the bar after it; the stretch factors below rely on these
    // positions.
    m_pSideSplit->insertWidget(0, m_pPlayerWnd);
    m_pSideSplit->addWidget(m_pRightBar);
    // Extra width goes to the grid, while the bar keeps its own.
    m_pSideSplit->setStretchFactor(0, 1);
    m_pSideSplit->setStretchFactor(1, 0);
    m_pPlayerWnd->show();
    m_pRightBar->show();
    m_pFloatPanel->hide();
}

// Slides the panel out when the mouse enters its visible strip. The event is passed on, not
// consumed. OnRealVideoWndIn slides the panel back.
bool QRealMonitorCtrl::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == m_pFloatPanel && pEvent->type() == QEvent::Enter) {
        const QRect screen = ScreenOf(this);
        // With a screen 1920 wide and a panel of 300, it moves from x = 1915 to x = 1620.
        m_pFloatPanel->move(screen.width() - m_pFloatPanel->width(), 0);
        m_pFloatPanel->raise();
    }
    return QWidget::eventFilter(pWatched, pEvent);
}

void QRealMonitorCtrl::OnkeyPress(QKeyEvent* pEvent)
{
    // Since OnDoFullScreen toggles, the isWindow() test keeps Escape from entering full screen.
    if (pEvent != nullptr && pEvent->key() == Qt::Key_Escape && m_pPlayerWnd->isWindow())
        OnDoFullScreen();
}

// The mouse entering a cell means it has left the panel, so the panel goes back to its 5-pixel
// strip. The camera's step is then applied to the PTZ panel if the cell has a channel.
void QRealMonitorCtrl::OnRealVideoWndIn(int nWnd)
{
    if (nWnd < 0 || nWnd >= QRealMonitorWnd::kMaxWnd)
        return;
    if (m_pFloatPanel->isVisible()) {
        const QRect screen = ScreenOf(this);
        m_pFloatPanel->move(screen.width() - 5, 0);
    }
    Grid::WndInfo info;
    if (m_pPlayerWnd->CopyCell(nWnd, info) && !info.strChannelId.isEmpty())
        m_pPtzCtrl->ApplyCameraStep(info.strChannelId);
}

void QRealMonitorCtrl::OnWndClick(int nWnd, int x, int y)
{
    m_pPlayerWnd->SyncSound(nWnd);
    Grid::WndInfo info;
    // The copy is tested first, so the state and the channel id are read only from a record that
    // was really filled.
    const bool bHolds = m_pPlayerWnd->CopyCell(nWnd, info) && info.nVideoState != Grid::OpenVideo_None &&
                        !info.strChannelId.isEmpty();
    if (bHolds) {
        // The list shows the camera of the cell.
        m_pTrees->OrgTree()->LocateItem(info.strChannelId.toStdString());
    }
    // Runs for empty cells too, unlike the tree and camera panel steps.
    m_pPtzCtrl->OnClick(nWnd, x, y, m_pPtzCells);
    // A four-view display tells the panel which of its views was clicked.
    m_pFishEyeCtrl->SetFishEyeMode(info.nFisheyeMount, info.nFisheyeView,
                                   info.nFisheyeView == 4 ? m_pPlayerWnd->CellQuadrant(nWnd, 4) : 0);
    // Fetched only to learn whether the device data knows the channel; its contents are not used.
    ChannelInfo channel;
    if (bHolds && m_pDeviceInfo != nullptr &&
        m_pDeviceInfo->GetChannelBaseInfo(info.strChannelId.toUtf8().constData(), channel) == 0)
        UpdateCameraFunPanel(info.strChannelId);
    else
        m_pCameraFun->hide();
    // Set last, so the steps above still find the previously clicked cell here.
    m_nLastClickedCell = nWnd;
}

// Returns 0 even if the settings file cannot be read; the page then keeps its current settings.
int QRealMonitorCtrl::LoadTrees()
{
    m_pTrees->SetOptionFlag(true);
    RefreshFavourites();
    ReadBaseSettings(QAppPaths::ConfigFile("Config.xml"));
    return 0;
}

// False means that the file did not load or has no BaseSettingInfo node. A node without any known
// key still gives true.
bool QRealMonitorCtrl::ReadBaseSettings(const QString& strPath)
{
    wbl::pugi::xml_document document;
    if (!document.load_file(QFile::encodeName(strPath).constData()))
        return false;
    wbl::pugi::xml_node base = document.find_node(
        [](wbl::pugi::xml_node node) { return std::strcmp(node.name(), "BaseSettingInfo") == 0; });
    if (!base)
        return false;
    // Six keys at most, in the order the file gives them.
    int nTaken = 0;
    // Unknown names skip the count, but a repeated key counts again and its last value wins:
    // PtzBtnShow 1, Other 3, PtzBtnShow 0 leaves nTaken at 2 and the buttons off.
    for (wbl::pugi::xml_node node = base.first_child(); node && nTaken < 6; node = node.next_sibling()) {
        const char* pszName = node.name();
        // Empty or non-numeric text reads as 0, which turns a switch off.
        const int nValue = node.text().as_int();
        if (std::strcmp(pszName, "DblkChage2MainStream") == 0)
            m_bDblMainStream = nValue != 0;
        else if (std::strcmp(pszName, "PtzBtnShow") == 0)
            SetPtzBtnShow(nValue != 0);
        else if (std::strcmp(pszName, "AutoAdapt") == 0)
            SetAutoAdapt(nValue != 0);
        else if (std::strcmp(pszName, "StreamType") == 0)
            SetStreamType(nValue);
        else if (std::strcmp(pszName, "InstantPlayback") == 0)
            SetInstantPlayback(nValue != 0);
        else if (std::strcmp(pszName, "PlaybackTime") == 0)
            SetPlaybackTime(nValue);
        else
            continue;
        ++nTaken;
    }
    return true;
}

// The flag is kept even without a grid, though the call then returns -1.
int QRealMonitorCtrl::SetInstantPlayback(bool bOn)
{
    m_bInstantPlayback = bOn;
    return m_pPlayerWnd != nullptr ? m_pPlayerWnd->SetInstantPlayback(bOn ? 1 : 0) : -1;
}

// Nothing is stored in the page: without a grid the value is lost and -1 is returned.
int QRealMonitorCtrl::SetPlaybackTime(int nSeconds)
{
    if (m_pPlayerWnd == nullptr)
        return -1;
    m_pPlayerWnd->SetPlaybackTime(nSeconds);
    return 0;
}

int QRealMonitorCtrl::SetTaskLastFrameMode(bool bOn)
{
    if (m_pPlayerWnd == nullptr)
        return -1;
    m_pPlayerWnd->SetTaskLastFrameMode(bOn);
    return 0;
}

void QRealMonitorCtrl::OnchangeComboxScale(int nMode)
{
    m_pPlayerWnd->SetWndScale(nMode);
}

}  // namespace GXM
