#include "gui/modules/tour/QTaskCtrl.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <map>
#include <string>

#include "client/components/ITaskComponent.h"
#include "gui/common/listeners/QTaskListener.h"

namespace GXM {

QTaskCtrl::QTaskCtrl(QWidget* pParent) : QWidget(pParent)
{
    auto* pLayout = new QHBoxLayout(this);
    auto* pTaskSide = new QVBoxLayout;
    pTaskSide->addWidget(new QLabel(tr("Tasks"), this));
    m_pTasks = new QListWidget(this);
    pTaskSide->addWidget(m_pTasks, 1);
    auto* pTaskBar = new QHBoxLayout;
    auto* pNew = new QPushButton(tr("New task"), this);
    auto* pEdit = new QPushButton(tr("Edit"), this);
    auto* pStart = new QPushButton(tr("Start"), this);
    auto* pStop = new QPushButton(tr("Stop"), this);
    auto* pDelete = new QPushButton(tr("Delete"), this);
    for (QPushButton* p : {pNew, pEdit, pStart, pStop, pDelete})
        pTaskBar->addWidget(p);
    pTaskSide->addLayout(pTaskBar);
    auto* pProjSide = new QVBoxLayout;
    pProjSide->addWidget(new QLabel(tr("Projects"), this));
    m_pProjects = new QListWidget(this);
    pProjSide->addWidget(m_pProjects, 1);
    auto* pProjBar = new QHBoxLayout;
    auto* pNewProj = new QPushButton(tr("New project"), this);
    auto* pNewSpin = new QPushButton(tr("New by spin time"), this);
    pNewSpin->setObjectName(QStringLiteral("BtnNewSpinProject"));
    auto* pEditProj = new QPushButton(tr("Edit"), this);
    pEditProj->setObjectName(QStringLiteral("BtnEditProject"));
    auto* pStartProj = new QPushButton(tr("Start"), this);
    auto* pStopProj = new QPushButton(tr("Stop"), this);
    for (QPushButton* p : {pNewProj, pNewSpin, pEditProj, pStartProj, pStopProj})
        pProjBar->addWidget(p);
    pProjSide->addLayout(pProjBar);
    m_pNotice = new QLabel(this);
    m_pNotice->setTextFormat(Qt::PlainText);
    m_pNotice->setObjectName(QStringLiteral("TaskNotice"));
    pProjSide->addWidget(m_pNotice);
    pLayout->addLayout(pTaskSide, 3);
    pLayout->addLayout(pProjSide, 2);

    auto currentTask = [this] {
        QListWidgetItem* p = m_pTasks->currentItem();
        return p ? p->data(Qt::UserRole).toInt() : -1;
    };
    auto currentProj = [this] {
        QListWidgetItem* p = m_pProjects->currentItem();
        return p ? p->data(Qt::UserRole).toString() : QString();
    };
    connect(pNew, &QPushButton::clicked, this, [this] { emit sgnEditTask(-1); });
    connect(pEdit, &QPushButton::clicked, this, [this, currentTask] {
        if (currentTask() >= 0)
            emit sgnEditTask(currentTask());
    });
    connect(pStart, &QPushButton::clicked, this, [this, currentTask] { StartTask(currentTask()); });
    connect(pStop, &QPushButton::clicked, this, [this, currentTask] { StopTask(currentTask()); });
    connect(pDelete, &QPushButton::clicked, this, [this, currentTask] { DeleteTask(currentTask()); });
    connect(pNewProj, &QPushButton::clicked, this, &QTaskCtrl::sgnNewProject);
    connect(pNewSpin, &QPushButton::clicked, this, &QTaskCtrl::sgnNewSpinProject);
    connect(pEditProj, &QPushButton::clicked, this, [this, currentProj] { EditProject(currentProj()); });
    connect(m_pProjects, &QListWidget::itemDoubleClicked, this,
            [this, currentProj] { EditProject(currentProj()); });
    connect(pStartProj, &QPushButton::clicked, this, [this, currentProj] { StartProject(currentProj()); });
    connect(pStopProj, &QPushButton::clicked, this, [this, currentProj] { StopProject(currentProj()); });
}

QTaskCtrl::~QTaskCtrl()
{
    Release();
}

int QTaskCtrl::Init(ITaskComponent* pTask, const std::vector<ITaskListener*>& views)
{
    if (!pTask)
        return -1;
    m_pTask = pTask;
    m_views = views;
    // Notices come from the component's worker as well as the caller: the lists are read again on this
    // thread.
    m_pNotices = new QTaskListener(this);
    connect(
        m_pNotices, QOverload<int, int, void*, QString>::of(&QTaskListener::sgnOnTaskNotify), this,
        [this](int, int nCode, void*, QString) { OnNotice(nCode <= kLastTaskEdit); }, Qt::QueuedConnection);
    connect(
        m_pNotices, QOverload<QString, int, void*>::of(&QTaskListener::sgnOnProjNotify), this,
        [this](QString, int nCode, void*) { OnNotice(nCode >= kFirstProjEdit && nCode <= kLastProjEdit); },
        Qt::QueuedConnection);
    m_pTask->SetListener(m_pNotices);
    Reload();
    return 0;
}

void QTaskCtrl::OnNotice(bool bEdited)
{
    // Every change is kept on the platform at once, so another client or the next log-in sees it.
    if (bEdited && m_pTask)
        m_pTask->SaveTaskToServer();
    Reload();
}

void QTaskCtrl::Release()
{
    if (m_pTask && m_pNotices)
        m_pTask->DeleteListener(m_pNotices);
    m_pTask = nullptr;
}

void QTaskCtrl::Reload()
{
    if (!m_pTask)
        return;
    const int nTask = m_pTasks->currentItem() ? m_pTasks->currentItem()->data(Qt::UserRole).toInt() : -1;
    std::map<int, std::string> tasks;
    m_pTask->GetTaskList(&tasks);
    std::vector<int> running;
    m_pTask->GetRunningTaskIds(&running);
    m_pTasks->clear();
    for (const auto& t : tasks) {
        const bool bRunning = std::find(running.begin(), running.end(), t.first) != running.end();
        const QString strName = QString::fromStdString(t.second);
        auto* pItem = new QListWidgetItem(bRunning ? tr("%1 (running)").arg(strName) : strName, m_pTasks);
        pItem->setData(Qt::UserRole, t.first);
        if (t.first == nTask)
            m_pTasks->setCurrentItem(pItem);
    }
    std::vector<std::string> projects;
    m_pTask->GetProjList(&projects);
    std::vector<std::string> runningProjects;
    m_pTask->GetRunningProjList(&runningProjects);
    const QString strProj =
        m_pProjects->currentItem() ? m_pProjects->currentItem()->data(Qt::UserRole).toString() : QString();
    m_pProjects->clear();
    for (const std::string& p : projects) {
        const bool bRunning =
            std::find(runningProjects.begin(), runningProjects.end(), p) != runningProjects.end();
        const QString strName = QString::fromStdString(p);
        auto* pItem = new QListWidgetItem(bRunning ? tr("%1 (running)").arg(strName) : strName, m_pProjects);
        pItem->setData(Qt::UserRole, strName);
        if (strName == strProj)
            m_pProjects->setCurrentItem(pItem);
    }
}

int QTaskCtrl::TaskIdOf(const QString& strName) const
{
    for (int i = 0; i < m_pTasks->count(); ++i)
        if (m_pTasks->item(i)->text() == strName ||
            m_pTasks->item(i)->text() == tr("%1 (running)").arg(strName))
            return m_pTasks->item(i)->data(Qt::UserRole).toInt();
    return -1;
}

ITaskListener* QTaskCtrl::FreeView() const
{
    for (ITaskListener* v : m_views)
        if (m_pTask->GetRunningTaskId(v) < 1 && m_pTask->GetRunningProjName(v).empty())
            return v;
    return nullptr;
}

ITaskListener* QTaskCtrl::ViewRunning(int nTaskId) const
{
    for (ITaskListener* v : m_views)
        if (m_pTask->GetRunningTaskId(v) == nTaskId)
            return v;
    return nullptr;
}

int QTaskCtrl::StartTask(int nTaskId)
{
    if (!m_pTask || nTaskId < 0)
        return -1;
    if (ViewRunning(nTaskId)) {
        Tell(tr("Task is running!"));
        return -1;
    }
    ITaskListener* pView = FreeView();
    if (!pView) {
        Tell(tr("Every live view runs a task; stop one first."));
        return -1;
    }
    const int r = m_pTask->StartTask(nTaskId, pView, "");
    if (r != 0)
        Tell(tr("The task did not start (error %1).").arg(r));
    Reload();
    return r;
}

int QTaskCtrl::StopTask(int nTaskId)
{
    ITaskListener* pView = m_pTask && nTaskId >= 0 ? ViewRunning(nTaskId) : nullptr;
    if (!pView)
        return -1;
    const int r = m_pTask->StopTask(pView, "");
    Reload();
    return r;
}

int QTaskCtrl::EditProject(const QString& strName)
{
    if (!m_pTask || strName.isEmpty())
        return -1;
    std::vector<std::string> running;
    m_pTask->GetRunningProjList(&running);
    if (std::find(running.begin(), running.end(), strName.toStdString()) != running.end()) {
        Tell(tr("The project is running; stop it before editing."));
        return -1;
    }
    emit sgnEditProject(strName);
    return 0;
}

int QTaskCtrl::StartProject(const QString& strName)
{
    if (!m_pTask || strName.isEmpty())
        return -1;
    ITaskListener* pView = FreeView();
    if (!pView) {
        Tell(tr("Every live view runs a task; stop one first."));
        return -1;
    }
    const int r = m_pTask->StartProj(strName.toStdString(), pView);
    if (r != 0)
        Tell(tr("The project did not start (error %1).").arg(r));
    Reload();
    return r;
}

int QTaskCtrl::StopProject(const QString& strName)
{
    if (!m_pTask)
        return -1;
    for (ITaskListener* v : m_views)
        if (m_pTask->GetRunningProjName(v) == strName.toStdString()) {
            const int r = m_pTask->StopProj(v);
            Reload();
            return r;
        }
    return -1;
}

int QTaskCtrl::DeleteTask(int nTaskId)
{
    if (!m_pTask || nTaskId < 0)
        return -1;
    if (ViewRunning(nTaskId)) {
        Tell(tr("A running task cannot be deleted; stop it first."));
        return -1;
    }
    const int r = m_pTask->DeleteTask(nTaskId);
    if (r != 0)
        Tell(tr("The task was not deleted (error %1).").arg(r));
    Reload();
    return r;
}

QString QTaskCtrl::Notice() const
{
    return m_pNotice->text();
}

void QTaskCtrl::Tell(const QString& strText)
{
    m_pNotice->setText(strText);
}

}  // namespace GXM
