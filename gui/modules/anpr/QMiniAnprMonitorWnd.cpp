#include "gui/modules/anpr/QMiniAnprMonitorWnd.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QTableWidget>
#include <QVBoxLayout>

#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/modules/anpr/QANPRMonitorCtrl.h"
#include "gui/modules/anpr/QPicPlayWnd.h"

namespace GXM {

QMiniAnprMonitorWnd::QMiniAnprMonitorWnd(QWidget* pParent, const QPoint& pos) : QWidget(pParent, Qt::Tool)
{
    setObjectName(QStringLiteral("QMiniAnprMonitorWnd"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(431, 415);
    setWindowTitle(tr("AnprMonitorWnd    "));
    move(pos);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    m_pMonitor = new QANPRMonitorCtrl(this, 1);
    m_pMonitor->CarList()->hide();
    m_pMonitor->SetSplitNum(1);
    pLayout->addWidget(m_pMonitor);
    connect(m_pMonitor, &QANPRMonitorCtrl::sgnOpenANPRUserNotifyDlg, this,
            &QMiniAnprMonitorWnd::sgnSendANPRUserNotify);
}

void QMiniAnprMonitorWnd::SetPicturePath(const QString& strPath)
{
    m_pMonitor->SetPicturePath(strPath);
}

QMiniAnprMonitorWnd::~QMiniAnprMonitorWnd()
{
    Release();
}

int QMiniAnprMonitorWnd::InitModule(RWSdk::IRWSDKEntity* pEntity, IDeviceInfoComponent* pInfo)
{
    const int nResult = m_pMonitor->Init(pEntity, pInfo);
    if (nResult == 0)
        m_pMonitor->OpenPictureDatabase();
    return nResult;
}

int QMiniAnprMonitorWnd::OpenMonitor(const QString& strChannelId)
{
    const int nResult = m_pMonitor->OpenAnprMonitor(strChannelId);
    // The bay's name, when it has one, titles the window.
    const QString strName = m_pMonitor->GetBayName(strChannelId);
    if (!strName.isEmpty())
        setWindowTitle(strName);
    return nResult;
}

// The bays close before the window goes, so no stream outlives it.
int QMiniAnprMonitorWnd::Release()
{
    return m_pMonitor ? m_pMonitor->Release() : 0;
}

int QMiniAnprMonitorWnd::Disable()
{
    return m_pMonitor->Disable();
}

int QMiniAnprMonitorWnd::Enable()
{
    return m_pMonitor->Enable();
}

int QMiniAnprMonitorWnd::OnGrantChange()
{
    return m_pMonitor->OnGrantChange();
}

int QMiniAnprMonitorWnd::OnDeviceChange(const char* pszId, int nValue)
{
    return m_pMonitor->OnDeviceChange(pszId, nValue);
}

int QMiniAnprMonitorWnd::OnStatusChange(const char* pszId, int nValue1, int nValue2)
{
    return m_pMonitor->OnStatusChange(pszId, nValue1, nValue2);
}

void QMiniAnprMonitorWnd::closeEvent(QCloseEvent* pEvent)
{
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
        QWidget::keyPressEvent(pEvent);
}

}  // namespace GXM
