#include "gui/modules/tour/QTaskCtrlManager.h"

#include "client/components/ITaskComponent.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QCommon.h"
#include "gui/modules/tour/QProjAbsoluteSetDlg.h"
#include "gui/modules/tour/QProjRelativeSetDlg.h"
#include "gui/modules/tour/QTaskCtrl.h"
#include "gui/modules/tour/QTaskSetDlg.h"

namespace GXM {

QTaskCtrlManager::QTaskCtrlManager(QWidget* pParent) : QWidget(pParent)
{
    setObjectName(QStringLiteral("QTaskCtrlManager"));
    m_pView = new QTaskCtrl(this);
    connect(m_pView, &QTaskCtrl::ChangeShowWnd, this, &QTaskCtrlManager::ShowTaskCtrlSetDlg);
    connect(m_pView, &QTaskCtrl::sgnChangeProjWnd, this, &QTaskCtrlManager::OnShowProjSetDlg);
    m_pView->show();
    m_pEditor = new QTaskSetDlg(nullptr, this);
    connect(m_pEditor, &QTaskSetDlg::sgnChangeShowWnd, this, &QTaskCtrlManager::ShowTaskCtrlDlg);
    m_pEditor->hide();
    m_pRelative = new QProjRelativeSetDlg(nullptr, this);
    connect(m_pRelative, &QProjRelativeSetDlg::sgnShowTaskCtrl, this, &QTaskCtrlManager::OnProjShowTaskCtrl);
    m_pRelative->hide();
    m_pView->SetProjRelativeDlg(m_pRelative);
    m_pAbsolute = new QProjAbsoluteSetDlg(nullptr, this);
    connect(m_pAbsolute, &QProjAbsoluteSetDlg::sgnShowTaskCtrl, this, &QTaskCtrlManager::OnProjShowTaskCtrl);
    m_pAbsolute->hide();
    m_pView->SetProjAbsoluteDlg(m_pAbsolute);
}

int QTaskCtrlManager::Init(ITaskComponent* pTask, IPtzComponent* pPtz, IRealStreamComponent* pStream,
                           IRenderComponent* pRender, RWSdk::IRWSDKEntity* pEntity,
                           IDeviceInfoComponent* pDevInfo, const std::vector<ITaskListener*>& views,
                           IOprLogHandleComponent* pOperationLog, CTreeMsgTransfer* pTreeTransfer)
{
    m_pTask = pTask;
    m_pPtz = pPtz;
    m_pDevInfo = pDevInfo;
    // The pages check what they need; their results are not the module's.
    m_pView->Init(pTask, pPtz, pStream, pRender, pEntity, pDevInfo, views);
    m_pEditor->Init(pTask, pPtz, pStream, pRender, pEntity, pDevInfo, pOperationLog, pTreeTransfer);
    return 0;
}

void QTaskCtrlManager::AddTaskListener(ITaskListener* pView)
{
    if (pView)
        m_pView->AddTaskListener(pView);
}

void QTaskCtrlManager::SetPreviewMaker(LivePreviewGridMaker maker)
{
    m_pEditor->SetPreviewMaker(std::move(maker));
}

void QTaskCtrlManager::SetPreferenceTest(std::function<bool(ITaskListener*)> test)
{
    m_pView->SetPreferenceTest(std::move(test));
}

int QTaskCtrlManager::ApplyLocalSetting(unsigned char nOption)
{
    m_pEditor->SetPreviewOption(nOption != 0);
    return m_pEditor->Preview() ? 0 : -1;
}

void QTaskCtrlManager::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    // Hidden pages too, so that the next one shown fills the module at once.
    for (QWidget* pPage : {static_cast<QWidget*>(m_pView), static_cast<QWidget*>(m_pEditor),
                           static_cast<QWidget*>(m_pRelative), static_cast<QWidget*>(m_pAbsolute)})
        pPage->setGeometry(rect());
}

void QTaskCtrlManager::ShowTaskCtrlSetDlg(int n)
{
    if (n == -1 || n > 0) {
        m_pView->hide();
        m_pEditor->ResetForNewTask();
        if (n > 0)
            m_pEditor->LoadTask(n);
        m_pEditor->setGeometry(rect());
        m_pEditor->show();
    } else if (n == -2) {
        m_pEditor->hide();
        m_pEditor->ClearTreeSearch();
        m_pEditor->ResetForNewTask();
        m_pRelative->hide();
        m_pAbsolute->hide();
        m_pView->show();
    }
}

void QTaskCtrlManager::ShowTaskCtrlDlg()
{
    m_pEditor->hide();
    m_pEditor->ClearTreeSearch();
    m_pRelative->hide();
    m_pAbsolute->hide();
    m_pView->show();
}

void QTaskCtrlManager::OnShowProjSetDlg(int n)
{
    if (n != 0 && n != 1)
        return;
    m_pView->hide();
    QWidget* pPage = n == 0 ? static_cast<QWidget*>(m_pAbsolute) : static_cast<QWidget*>(m_pRelative);
    pPage->setGeometry(m_pView->geometry());
    pPage->show();
}

void QTaskCtrlManager::OnProjShowTaskCtrl()
{
    QRect geometry = m_pRelative->geometry();
    m_pRelative->hide();
    geometry = m_pAbsolute->geometry();
    m_pAbsolute->hide();
    m_pView->setGeometry(geometry);
    m_pView->show();
}

int QTaskCtrlManager::OnStatusChange(const char* pszId, int nNodeType, int)
{
    m_pEditor->OnStatusChange(pszId, nNodeType);
    return 0;
}

int QTaskCtrlManager::OnGrantChange()
{
    m_pEditor->OnGrantChange();
    return 0;
}

int QTaskCtrlManager::OnDeviceChange(const char* pszId, int nKind)
{
    if (!pszId)
        return -1;
    m_pEditor->OnDeviceChange(pszId, nKind);
    return 0;
}

int QTaskCtrlManager::OnGroupChange(int nKind, const QString& strCode)
{
    return m_pEditor->OnGroupChange(nKind, strCode);
}

int QTaskCtrlManager::Release()
{
    m_pView->Release();
    m_pEditor->Release();
    m_pRelative->ClearTaskComponent();
    m_pAbsolute->ClearTaskComponent();
    m_pTask = nullptr;
    m_pPtz = nullptr;
    m_pDevInfo = nullptr;
    return 0;
}

int QTaskCtrlManager::Disable()
{
    if (m_bDisabled)
        return 0;
    m_bDisabled = true;
    m_pView->SetCtrlEnabled(false);
    m_pEditor->SetCtrlEnabled(false);
    m_pRelative->SetCtrlEnabled(false);
    m_pAbsolute->SetCtrlEnabled(false);
    return 0;
}

int QTaskCtrlManager::Enable()
{
    if (!m_bDisabled)
        return 0;
    m_bDisabled = false;
    m_pView->SetCtrlEnabled(true);
    m_pEditor->SetCtrlEnabled(true);
    m_pEditor->RestorePreview();
    m_pRelative->SetCtrlEnabled(true);
    m_pAbsolute->SetCtrlEnabled(true);
    return 0;
}

}  // namespace GXM
