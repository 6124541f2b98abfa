#include "gui/modules/tour/QTaskCtrlManager.h"

#include <QVBoxLayout>

#include "client/components/ITaskComponent.h"
#include "gui/common/QCommon.h"
#include "gui/modules/tour/QProjAbsoluteSetDlg.h"
#include "gui/modules/tour/QProjRelativeSetDlg.h"
#include "gui/modules/tour/QTaskCtrl.h"
#include "gui/modules/tour/QTaskSetDlg.h"

namespace GXM {

QTaskCtrlManager::QTaskCtrlManager(QWidget* pParent) : QWidget(pParent)
{
    setObjectName(QStringLiteral("QTaskCtrlManager"));
    auto* pLayout = new QVBoxLayout(this);
    m_pView = new QTaskCtrl(this);
    pLayout->addWidget(m_pView);
    connect(m_pView, &QTaskCtrl::sgnEditTask, this, &QTaskCtrlManager::EditTask);
    connect(m_pView, &QTaskCtrl::sgnNewProject, this, &QTaskCtrlManager::NewProject);
    connect(m_pView, &QTaskCtrl::sgnNewSpinProject, this, &QTaskCtrlManager::NewSpinProject);
    connect(m_pView, &QTaskCtrl::sgnEditProject, this, &QTaskCtrlManager::EditProject);
}

int QTaskCtrlManager::Init(ITaskComponent* pTask, const std::vector<ITaskListener*>& views)
{
    if (!pTask)
        return -1;
    m_pTask = pTask;
    m_views = views;
    m_pView->SetDeviceInfo(m_pDevInfo);
    return m_pView->Init(pTask, m_views);
}

void QTaskCtrlManager::AddTaskListener(ITaskListener* pView)
{
    if (!pView)
        return;
    m_views.push_back(pView);
    m_pView->SetViews(m_views);
}

int QTaskCtrlManager::ApplyLocalSetting(unsigned char nOption)
{
    // Kept for every editor opened later, and handed to the one open now.
    m_bPreviewOption = nOption != 0;
    if (m_pEditor)
        m_pEditor->SetPreviewOption(m_bPreviewOption);
    return m_pStream && m_pRender ? 0 : -1;
}

int QTaskCtrlManager::OnStatusChange(const char* pszId, int nNodeType, int)
{
    return m_pEditor ? m_pEditor->OnStatusChange(pszId, nNodeType) : 0;
}

int QTaskCtrlManager::OnGrantChange()
{
    return m_pEditor ? m_pEditor->OnGrantChange() : 0;
}

int QTaskCtrlManager::OnDeviceChange(const char* pszId, int nKind)
{
    if (!pszId)
        return -1;
    return m_pEditor ? m_pEditor->OnDeviceChange(pszId, nKind) : 0;
}

int QTaskCtrlManager::OnGroupChange(int nKind, const QString& strCode)
{
    return m_pEditor ? m_pEditor->OnGroupChange(nKind, strCode) : HandleText(strCode);
}

int QTaskCtrlManager::Release()
{
    m_pView->Release();
    m_pTask = nullptr;
    return 0;
}

int QTaskCtrlManager::Disable()
{
    m_pView->SetCtrlEnabled(false);
    return 0;
}

int QTaskCtrlManager::Enable()
{
    m_pView->SetCtrlEnabled(true);
    return 0;
}

void QTaskCtrlManager::EditTask(int nTaskId)
{
    QTaskSetDlg dlg(m_pTask, this);
    dlg.SetDeviceInfo(m_pDevInfo);
    dlg.SetPtzComponent(m_pPtz);
    dlg.InitTree(m_pEntity);
    dlg.SetVideoComponents(m_pStream, m_pRender);
    dlg.SetPreviewOption(m_bPreviewOption);
    dlg.LoadTask(nTaskId);
    m_pEditor = &dlg;
    dlg.exec();
    m_pEditor = nullptr;
    m_pView->Reload();
}

void QTaskCtrlManager::NewProject()
{
    QProjAbsoluteSetDlg dlg(m_pTask, this);
    dlg.exec();
    m_pView->Reload();
}

void QTaskCtrlManager::NewSpinProject()
{
    QProjRelativeSetDlg dlg(m_pTask, this);
    if (dlg.NewProject() == 0)
        dlg.exec();
    else
        ShowMessageBoxEx(this, dlg.Error(), 1);
    m_pView->Reload();
}

void QTaskCtrlManager::EditProject(const QString& strName)
{
    // Each kind of project opens its own editor on the stored project.
    QProjAbsoluteSetDlg byTime(m_pTask, this);
    if (byTime.LoadProject(strName) == 0) {
        byTime.exec();
    } else {
        QProjRelativeSetDlg bySpin(m_pTask, this);
        if (bySpin.LoadProject(strName) == 0)
            bySpin.exec();
    }
    m_pView->Reload();
}

}  // namespace GXM
