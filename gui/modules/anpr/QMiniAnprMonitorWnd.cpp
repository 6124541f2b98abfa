/*
 * Wraps the monitoring page in a small dialog, set to a single window and with its car list
 * hidden. The constructor builds title, close button and page; InitModule then hands the page its
 * components, and OpenMonitor opens the bay and titles the dialog with its name. Most module calls
 * pass straight to the page, giving 0 when there is none. Both ways of closing hide the dialog and
 * emit sgnWndClose, but only the close button also closes the bays and releases the page.
 */
#include "gui/modules/anpr/QMiniAnprMonitorWnd.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include "gui/common/QCommon.h"
#include "gui/common/QCommonCtrl/QZRLabel.h"
#include "gui/modules/anpr/QANPRMonitorCtrl.h"
#include "gui/modules/anpr/QPicPlayWnd.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

QMiniAnprMonitorWnd::QMiniAnprMonitorWnd(QWidget* pParent, const QPoint& pos) : QBmpDialog(pParent)
{
    setObjectName(QStringLiteral("QMiniAnprMonitorWnd"));
    setWindowFlags(windowFlags() | Qt::Dialog);
    // The shell deletes it once it is released.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(tr("QMiniAnprMonitorWnd"));
    resize(431, 415);

    auto* pLayout = new QVBoxLayout(Background());
    pLayout->setContentsMargins(2, 5, 2, 5);
    auto* pTitle = new QHBoxLayout;
    pTitle->setObjectName(QStringLiteral("horizontalLayout"));
    pTitle->addStretch(1);
    m_pLabelTitle = new QZRLabel(Background());
    m_pLabelTitle->setObjectName(QStringLiteral("m_pLabelTitle"));
    m_pLabelTitle->setFixedHeight(20);
    m_pLabelTitle->setMinimumWidth(60);
    // Bay names come from outside; as plain text, a name with tags in it is shown as it stands.
    m_pLabelTitle->setTextFormat(Qt::PlainText);
    // Stretch 100 against 1 on either side gives the title nearly all the spare width.
    pTitle->addWidget(m_pLabelTitle, 100);
    m_pBtnClose = new QPushButton(Background());
    m_pBtnClose->setObjectName(QStringLiteral("m_btnClose"));
    m_pBtnClose->setFixedSize(20, 20);
    m_pBtnClose->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    m_pBtnClose->setToolTip(tr("Close"));
    pTitle->addWidget(m_pBtnClose);
    pTitle->addStretch(1);
    pLayout->addLayout(pTitle);
    m_pArea = new QWidget(Background());
    m_pArea->setObjectName(QStringLiteral("widget"));
    auto* pAreaLayout = new QVBoxLayout(m_pArea);
    pAreaLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->addWidget(m_pArea, 1);
    m_pLabelTitle->SetTextElided(tr("AnprMonitorWnd    "));

    // Taken after the resize above, so it holds the opening place and size. Nothing changes it
    // later: a dialog moved by hand and then maximised goes back to where it opened.
    m_normal = QRect(pos, size());
    setGeometry(m_normal);
    // Needs m_pArea with its layout in place, as the page is added to that layout.
    CreateANPRMonitorCtrl();
    connect(m_pBtnClose, &QPushButton::clicked, this, &QMiniAnprMonitorWnd::OnBtnClose);
    LoadModuleStyleSheet(this, QStringLiteral("QEmapCtrl"), objectName());
}

QMiniAnprMonitorWnd::~QMiniAnprMonitorWnd()
{
    // The page is a child widget and still exists here; it is destroyed later, with the base
    // class.
    Release();
}

// A second call keeps the existing page, so its signal is not connected twice.
bool QMiniAnprMonitorWnd::CreateANPRMonitorCtrl()
{
    if (m_pMonitor)
        return true;
    m_pMonitor = new QANPRMonitorCtrl(m_pArea, 1);
    m_pMonitor->CarList()->hide();
    m_pMonitor->SetSplitNum(1);
    m_pArea->layout()->addWidget(m_pMonitor);
    connect(m_pMonitor, &QANPRMonitorCtrl::sgnOpenANPRUserNotifyDlg, this,
            &QMiniAnprMonitorWnd::sgnSendANPRUserNotify);
    return true;
}

void QMiniAnprMonitorWnd::SetPicturePath(const QString& strPath)
{
    // An empty path is passed over and the page keeps the folder it has.
    if (m_pMonitor && !strPath.isEmpty())
        m_pMonitor->SetPicturePath(strPath);
}

// Gives -1 without a page, otherwise the result of the page's own start.
int QMiniAnprMonitorWnd::InitModule(RWSdk::IRWSDKEntity* pEntity, IDeviceInfoComponent* pInfo,
                                    CTreeMsgTransfer* pTreeWorker)
{
    if (!m_pMonitor)
        return -1;
    return m_pMonitor->Init(pEntity, pInfo, nullptr, pTreeWorker);
}

int QMiniAnprMonitorWnd::InitModule(IANPRMonitorComponent* pMonitor, RWSdk::IRWSDKEntity* pEntity,
                                    IDeviceInfoComponent* pInfo, IPtzComponent* pPtz,
                                    IRealStreamComponent* pRealStream, IRenderComponent* pRender,
                                    IRecordAccessComponent*, IClientInitComponent* pLogin,
                                    CTreeMsgTransfer* pTreeWorker, IPicAccessComponent* pPicAccess)
{
    if (!m_pMonitor)
        return -1;
    // The 0 stands where the page takes a number for the record access; the component passed in is
    // not used.
    return m_pMonitor->Init(pMonitor, pEntity, pInfo, pPtz, pRealStream, pRender, 0, pLogin, pTreeWorker,
                            pPicAccess);
}

// The title follows the bay's name whatever the open result, so a bay that failed to open is still
// named. Without a name the former title stays.
int QMiniAnprMonitorWnd::OpenMonitor(const QString& strChannelId)
{
    if (!m_pMonitor)
        return QPicPlayWnd::Unknown;
    const int nResult = m_pMonitor->OpenAnprMonitor(strChannelId);
    // The bay's name, when it has one, titles the window.
    const QString strName = m_pMonitor->GetBayName(strChannelId);
    if (!strName.isEmpty()) {
        m_pLabelTitle->SetTextElided(strName);
        setWindowTitle(strName);
    }
    return nResult;
}

// The order matters: the bays close while the page still has its components, and the signal goes
// last, so its receiver finds the dialog hidden and the page released.
void QMiniAnprMonitorWnd::OnBtnClose()
{
    if (m_pMonitor)
        m_pMonitor->CloseAllBays();
    hide();
    Release();
    emit sgnWndClose();
}

// The bays close before the window goes, so no stream outlives it.
int QMiniAnprMonitorWnd::Release()
{
    return m_pMonitor ? m_pMonitor->Release() : 0;
}

int QMiniAnprMonitorWnd::Disable()
{
    return m_pMonitor ? m_pMonitor->Disable() : 0;
}

int QMiniAnprMonitorWnd::Enable()
{
    return m_pMonitor ? m_pMonitor->Enable() : 0;
}

int QMiniAnprMonitorWnd::OnGrantChange()
{
    return m_pMonitor ? m_pMonitor->OnGrantChange() : 0;
}

int QMiniAnprMonitorWnd::OnDeviceChange(const char* pszId, int nValue)
{
    return m_pMonitor ? m_pMonitor->OnDeviceChange(pszId, nValue) : 0;
}

int QMiniAnprMonitorWnd::OnStatusChange(const char* pszId, int nValue1, int nValue2)
{
    return m_pMonitor ? m_pMonitor->OnStatusChange(pszId, nValue1, nValue2) : 0;
}

// Returns 0 with or without a page; the page's own result is not passed on.
int QMiniAnprMonitorWnd::ReopenBays()
{
    if (m_pMonitor)
        m_pMonitor->ReopenBays();
    return 0;
}

void QMiniAnprMonitorWnd::closeEvent(QCloseEvent* pEvent)
{
    // Ignoring the event keeps Qt from closing the dialog itself; it is only hidden. The page is
    // not released here but by a later Release or the destructor.
    pEvent->ignore();
    hide();
    emit sgnWndClose();
}

void QMiniAnprMonitorWnd::keyPressEvent(QKeyEvent* pEvent)
{
    // Escape would close the window behind the popups' back.
    if (pEvent->key() == Qt::Key_Escape)
        pEvent->accept();
    else
        QBmpDialog::keyPressEvent(pEvent);
}

void QMiniAnprMonitorWnd::mouseDoubleClickEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() != Qt::LeftButton)
        return QBmpDialog::mouseDoubleClickEvent(pEvent);
    // The flag is the dialog's own and not Qt's window state, so isMaximized() does not reflect
    // it.
    if (m_bMaximised) {
        setGeometry(m_normal);
        m_bMaximised = false;
    } else {
        QScreen* pScreen = QGuiApplication::primaryScreen();
        // Only the size of the primary screen's free area is used, 1024 by 768 when there is no
        // screen; the corner is set to 0,0.
        const QRect area = pScreen ? pScreen->availableGeometry() : QRect(0, 0, 1024, 768);
        setGeometry(0, 0, area.width(), area.height());
        m_bMaximised = true;
    }
    pEvent->accept();
}

}  // namespace GXM
