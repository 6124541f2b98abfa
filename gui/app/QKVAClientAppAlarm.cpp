// The application object's alarm pop-up and alarm-centre shortcuts.
#include <QGuiApplication>
#include <QScreen>
#include <QStackedWidget>

#include "gui/app/HomeTile.h"
#include "gui/app/QAlarmSuspendCtrl.h"
#include "gui/app/QHomeTileRow.h"
#include "gui/app/QKVAClientApp.h"
#include "gui/app/QKVAHomePage.h"
#include "gui/app/QSingleMainDlg.h"
#include "gui/common/QMetaCall.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

namespace {
const char kAlarmCentre[] = "GXM::QAlarmManageCtrl";
const char kAlarmLink[] = "GXM::QAlarmLinkCtrl";
const int kAlarmManageTile = 3;

}  // namespace

bool QKVAClientApp::PlaceSuspendDlg(const QRect& area, const QRect& mainWnd, const QRect& popup, bool bNew,
                                    bool bLocation, QPoint* pTopLeft)
{
    if (!bLocation && !bNew) {
        const bool bOnScreen = popup.x() <= area.width() - 8 && popup.y() <= area.height() - 8 &&
                               popup.x() + popup.width() - 8 >= 0 && popup.y() + popup.height() - 8 >= 0;
        if (bOnScreen)
            return false;
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_INFO, "AlarmSuspendCtrl: (%d, %d, %d, %d)", popup.x(),
                popup.y(), popup.width(), popup.height());
    }
    QPoint topLeft;
    if (mainWnd.x() + mainWnd.width() <= area.width() && mainWnd.y() + mainWnd.height() <= area.height()) {
        // The 18 and 10 pixels make up for a window frame; a main window that fills the screen
        // would leave the pop-up's edge, and its close button, off the screen: it stays on it.
        topLeft = QPoint(
            qMin(mainWnd.x() + mainWnd.width() - popup.width() + 18, area.width() - popup.width()),
            qMin(mainWnd.y() + mainWnd.height() - popup.height() + 10, area.height() - popup.height()));
    } else {
        topLeft = QPoint(area.width() - popup.width(), area.height() - popup.height());
    }
    if (pTopLeft)
        *pTopLeft = topLeft;
    return true;
}

QAlarmSuspendCtrl* QKVAClientApp::SuspendDlg() const
{
    return m_pSuspendDlg.data();
}

void QKVAClientApp::ConnectSuspendDlg()
{
    QObject* pCentre = m_modules.value(kAlarmCentre).data();
    QObject* pLink = m_modules.value(kAlarmLink).data();
    QAlarmSuspendCtrl* pPop = m_pSuspendDlg.data();
    connect(pPop, &QAlarmSuspendCtrl::sgnSendAlarmPopDlg, this, &QKVAClientApp::OnShowAlarmManage);
    connect(pPop, &QAlarmSuspendCtrl::sgnSendSystemAlarmPopDlg, this,
            &QKVAClientApp::OnShowSystemAlarmManage);
    // A module missing one end of a link is logged, so a count that never arrives is found.
    auto link = [](QObject* pSender, const char* pszSignal, QObject* pReceiver, const char* pszSlot) {
        if (!ConnectByName(pSender, pszSignal, pReceiver, pszSlot))
            WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR, "alarm pop-up: no connection %s -> %s (%s, %s)",
                    pszSignal + 1, pszSlot + 1, pSender ? pSender->metaObject()->className() : "missing",
                    pReceiver ? pReceiver->metaObject()->className() : "missing");
    };
    link(pCentre, SIGNAL(sgnSendAlarmCount(int)), pPop, SLOT(OnChangeAlarmCount(int)));
    link(pPop, SIGNAL(sgnSendVolumeClosed()), pLink, SLOT(OnDealALarmSound()));
    link(pLink, SIGNAL(sgnSoundOpen()), pPop, SLOT(OnOpenSound()));
    link(pLink, SIGNAL(sgnSoundClosed()), pPop, SLOT(OnSoundClosed()));
    link(pPop, SIGNAL(sgnSendVolumeClosed()), pCentre, SLOT(CloseSound()));
    link(pCentre, SIGNAL(sgnSendSystemAlarmCount(int)), pPop, SLOT(OnChangeSystemAlarmCount(int)));
    link(pCentre, SIGNAL(sgnSendSystemAlarmSoundOpen()), pPop, SLOT(OnOpenSound()));
    link(pCentre, SIGNAL(sgnSendStateAlarmSoundOpen()), pPop, SLOT(OnOpenSound()));
    link(pCentre, SIGNAL(sgnSendAlarmCount(int)), this, SLOT(OnChangeAlarmCount(int)));
    link(pCentre, SIGNAL(sgnSendSystemAlarmCount(int)), this, SLOT(OnChangeSystemAlarmCount(int)));
    connect(pPop, &QAlarmSuspendCtrl::sgnSendStateAlarmPopDlg, this, &QKVAClientApp::OnShowStateAlarmManage);
    link(pCentre, SIGNAL(sgnSendStateAlarmCount(int)), pPop, SLOT(OnChangeStateAlarmCount(int)));
    link(pCentre, SIGNAL(sgnSendStateAlarmCount(int)), this, SLOT(OnChangeAlarmCount(int)));
}

void QKVAClientApp::OnShowSuspendDlg(bool bShowSuspendDlg, bool bLocation)
{
    if (!m_pSuspendDlg && m_pMainWnd) {
        m_pSuspendDlg = new QAlarmSuspendCtrl(m_pMainWnd);
        m_pSuspendDlg->setWindowFlags(m_pSuspendDlg->windowFlags() | Qt::Tool);
        ConnectSuspendDlg();
        m_bSuspendPlaced = false;
    }
    if (!m_pSuspendDlg)
        return;
    if (!bShowSuspendDlg) {
        m_pSuspendDlg->hide();
        return;
    }
    // A pop-up made hidden at the start has never had a place of its own: its first
    // showing puts it in the corner, as for a new one (it would open in the middle of
    // the page, where the window system puts a window without a place).
    const bool bNew = !m_bSuspendPlaced;
    QScreen* pScreen = QGuiApplication::primaryScreen();
    const QRect area = pScreen ? pScreen->availableGeometry() : QRect();
    const QRect mainWnd = m_pMainWnd ? m_pMainWnd->geometry() : QRect();
    QPoint topLeft;
    if (bNew && PlaceSuspendDlg(area, mainWnd, m_pSuspendDlg->geometry(), true, bLocation, &topLeft))
        m_pSuspendDlg->move(topLeft);
    m_pSuspendDlg->show();
    if (PlaceSuspendDlg(area, mainWnd, m_pSuspendDlg->geometry(), bNew, bLocation, &topLeft))
        m_pSuspendDlg->move(topLeft);
    m_bSuspendPlaced = true;
}

void QKVAClientApp::OnChangeAlarmCount(int nAlarmCount)
{
    if (nAlarmCount > 0 && m_nAlarmPopAtStart == 1)
        OnShowSuspendDlg(true, false);
}

void QKVAClientApp::OnChangeSystemAlarmCount(int nAlarmCount)
{
    if (nAlarmCount > 0)
        OnShowSuspendDlg(true, false);
}

bool QKVAClientApp::ShowAlarmManagePage(int nPage, bool bCheckSwitch)
{
    QWidget* pCentre = m_modules.value(kAlarmCentre).data();
    if (!pCentre || !m_pHomePage)
        return false;
    OpenModule(&m_pHomePage->Basic()->Tile(kAlarmManageTile));
    // The alarm centre's page switch is its stack of pages.
    auto* pSwitch = pCentre->findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly);
    if (!pSwitch)
        return !bCheckSwitch;
    if (nPage < pSwitch->count())
        pSwitch->setCurrentIndex(nPage);
    return true;
}

void QKVAClientApp::OnShowAlarmManage()
{
    ShowAlarmManagePage(0, false);
}

void QKVAClientApp::OnShowSystemAlarmManage()
{
    ShowAlarmManagePage(2, false);
}

void QKVAClientApp::OnShowStateAlarmManage()
{
    ShowAlarmManagePage(3, true);
}

void QKVAClientApp::OnEmapVisible(bool bVisible)
{
    m_anprPopups.SetAllVisible(bVisible);
}

}  // namespace GXM
