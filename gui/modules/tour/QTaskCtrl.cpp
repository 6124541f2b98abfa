/*
 * Shows the tasks and projects of the task component as cards on two tabs and turns the cards'
 * events into component calls. A card's signal reaches a handler, which checks for running work
 * and then starts, stops, renames, deletes or opens an editor. Changes come back as numbered
 * notices through a listener adapter, and the notice handlers add, refresh or drop cards and have
 * the store saved. Init supplies the component and Release lets it go; helpers such as FreeView
 * and LoadThumbs count on their callers having tested the pointer. The map m_mapTaskRecords owns
 * the records behind the task cards.
 */
#include "gui/modules/tour/QTaskCtrl.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

#include "client/components/IPtzComponent.h"
#include "client/components/ITaskComponent.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QCommon.h"
#include "gui/common/QCommonCtrl/QThumbContainer.h"
#include "gui/common/QCommonCtrl/QThumbWidget.h"
#include "gui/common/listeners/QTaskListener.h"
#include "gui/modules/tour/QProjAbsoluteSetDlg.h"
#include "gui/modules/tour/QProjRelativeSetDlg.h"
#include "gui/modules/tour/QTaskTableWidgets.h"
#include "gui/modules/tour/QThumbCtrl.h"
#include "gui/modules/tour/QThumbProjCtrl.h"

namespace GXM {

namespace {

// A free function has no tr() of its own, so the texts are looked up in the context of QTaskCtrl.
// The callers take an empty path as a cancelled choice.
QString ChooseFile(QWidget* pParent, bool bSave)
{
    IPageServices& services = PageServicesOf(pParent);
    const QString strFilter = QCoreApplication::translate("GXM::QTaskCtrl", "XML files (*.xml)");
    return bSave
               ? services.ChooseSaveFile(pParent, QCoreApplication::translate("GXM::QTaskCtrl", "Save as..."),
                                         FileKind::Document, QString(), strFilter)
               : services.ChooseOpenFile(pParent,
                                         QCoreApplication::translate("GXM::QTaskCtrl", "Select a task file"),
                                         FileKind::Document, strFilter);
}

// A card that leaves once the event that removes it is handled.
const char* const kDropped = "dropped";

bool Contains(const std::vector<std::string>& names, const std::string& strName)
{
    return std::find(names.begin(), names.end(), strName) != names.end();
}

}  // namespace

QTaskCtrl::QTaskCtrl(QWidget* pParent) : QWidget(pParent)
{
    setObjectName(QStringLiteral("QTaskCtrl"));
    setWindowTitle(tr("QMonitorProjInfoDlg"));
    resize(731, 651);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);
    auto* pFrame = new QWidget(this);
    pFrame->setObjectName(QStringLiteral("mainFrame"));
    auto* pFrameLayout = new QVBoxLayout(pFrame);
    pFrameLayout->setContentsMargins(9, 9, 9, 5);
    m_tabTaskAndProj = new QTabWidget(pFrame);
    m_tabTaskAndProj->setObjectName(QStringLiteral("m_tabTaskAndProj"));
    // The form's own tab sheet, beside the skin's: tabs of 150 by 22 (padding in) on a transparent bar, at
    // least, where a longer translation needs more. The palette's texts and tab grounds replace the black
    // text and the tab images.
    m_tabTaskAndProj->setStyleSheet(
        QStringLiteral("QTabBar { background: transparent; }"
                       "QTabBar::tab { min-width: 134px; min-height: 22px; padding: 0 8px; }"));
    pFrameLayout->addWidget(m_tabTaskAndProj);
    pLayout->addWidget(pFrame);
    // BuildTab fills the button and container members through its reference parameters, so the
    // names, connections and cards below have to come after both calls. The tab texts follow
    // further down.
    m_tabTaskAndProj->addTab(BuildTab(m_btnImport, m_btnExport, m_pThumbContainer), QString());
    m_tabTaskAndProj->addTab(BuildTab(m_btnImportProj, m_btnExportProj, m_pThumbProjContainer), QString());
    m_btnImport->setObjectName(QStringLiteral("m_btnImport"));
    m_btnExport->setObjectName(QStringLiteral("m_btnExport"));
    m_btnImportProj->setObjectName(QStringLiteral("m_btnImportProj"));
    m_btnExportProj->setObjectName(QStringLiteral("m_btnExportProj"));
    // Both tabs move the component's whole store, tasks and projects together. The buttons go
    // straight to their actions and the tab change to a lambda: one slot per button in place of a
    // shared click slot that asks for its sender.
    for (QPushButton* p : {m_btnImport, m_btnImportProj})
        connect(p, &QPushButton::clicked, this, &QTaskCtrl::ImportTask);
    for (QPushButton* p : {m_btnExport, m_btnExportProj})
        connect(p, &QPushButton::clicked, this, &QTaskCtrl::ExportTask);

    // The fixed add card goes in first and so takes index 0 of its container. Lookups of real
    // cards start at 1 for that reason, and the event handlers use the index to tell the two kinds
    // apart. Reload does not add it again, so it has to outlive ClearItems(true).
    m_pAddTask = new QThumbCtrl(m_pThumbContainer->GetThumbWidget());
    m_pAddTask->SetPage(0);
    m_pThumbContainer->AddItem(m_pAddTask);
    connect(m_pAddTask, &QThumbCtrl::sgnThumbEvent, this, &QTaskCtrl::OnHandleTaskThumbEvent);
    m_pAddProj = new QThumbProjCtrl(m_pThumbProjContainer->GetThumbWidget());
    m_pAddProj->SetPage(0);
    m_pThumbProjContainer->AddItem(m_pAddProj);
    connect(m_pAddProj, &QThumbProjCtrl::sgnThumbEvent, this, &QTaskCtrl::OnHandleProjThumbEvent);

    // Remembers which tab is in front; the import question and the import result choose their
    // wording by it. Other indexes, such as the -1 of an empty tab widget, leave the value alone.
    connect(m_tabTaskAndProj, &QTabWidget::currentChanged, this, [this](int nTab) {
        if (nTab == 0 || nTab == 1)
            m_bTaskTab = nTab == 0;
    });
    m_tabTaskAndProj->setCurrentIndex(0);
    m_tabTaskAndProj->setTabText(0, QCoreApplication::translate("QObject", "Task"));
    m_tabTaskAndProj->setTabText(1, QCoreApplication::translate("QObject", "Proj"));
    m_pThumbContainer->SetScrollMode(2);
    m_pThumbProjContainer->SetScrollMode(2);
    LoadModuleStyleSheet(this, objectName(), objectName());
}

// Hands the new buttons and the container back through the reference parameters, and the caller
// gives the buttons their object names. The returned page is not in the tab widget's list until
// addTab is called with it.
QWidget* QTaskCtrl::BuildTab(QPushButton*& pImport, QPushButton*& pExport, QThumbContainer*& pContainer)
{
    auto* pTab = new QWidget(m_tabTaskAndProj);
    auto* pLayout = new QVBoxLayout(pTab);
    pLayout->setSpacing(3);
    pLayout->setContentsMargins(0, 9, 0, 0);
    auto* pRow = new QHBoxLayout;
    pRow->setSpacing(6);
    pRow->setContentsMargins(10, 0, 0, 0);
    pImport = new QPushButton(tr("import date"), pTab);
    pExport = new QPushButton(tr("export date"), pTab);
    for (QPushButton* p : {pImport, pExport}) {
        p->setMinimumSize(80, 23);
        pRow->addWidget(p);
    }
    pRow->addStretch(1);
    pLayout->addLayout(pRow);
    pContainer = new QThumbContainer(pTab, 1);
    pLayout->addWidget(pContainer, 1);
    return pTab;
}

QTaskCtrl::~QTaskCtrl()
{
    // The listener comes off the component first, while the pointer is still held. The records are
    // freed afterwards.
    Release();
    ClearTaskRecords();
}

// The task, PTZ and device components are required; when one is null, -1 comes back and nothing
// has changed. The stream, render and SDK arguments are accepted but not used. Calling it again
// takes over the new pointers and views and rebuilds the cards.
int QTaskCtrl::Init(ITaskComponent* pTask, IPtzComponent* pPtz, IRealStreamComponent*, IRenderComponent*,
                    RWSdk::IRWSDKEntity*, IDeviceInfoComponent* pDevInfo,
                    const std::vector<ITaskListener*>& views)
{
    if (!pTask || !pPtz || !pDevInfo)
        return -1;
    m_pPtz = pPtz;
    m_pDevInfo = pDevInfo;
    m_views = views;
    m_pTask = pTask;
    // Notices come from the component's worker as well as the caller: the cards change on this thread.
    // The view listens through the shared listener adapter rather than being a listener itself; the
    // adapter's two notice signals take the place of the view's own pair, with the same connection
    // kinds (task notices queued, project notices automatic), and the other listener calls do nothing.
    if (!m_pNotices) {
        // Made and connected once, on the first Init. A second set of connections would handle
        // each notice twice.
        m_pNotices = new QTaskListener(this);
        connect(
            m_pNotices, QOverload<int, int, void*, QString>::of(&QTaskListener::sgnOnTaskNotify), this,
            [this](int nId, int nCode, void*, QString strName) { OnTaskNotifyMessage(nId, nCode, strName); },
            Qt::QueuedConnection);
        // Queued from the component's worker, at once when an edit on this thread adds a project.
        connect(m_pNotices, QOverload<QString, int, void*>::of(&QTaskListener::sgnOnProjNotify), this,
                [this](QString strName, int nCode, void*) { OnProjNotifyMessage(strName, nCode); });
    }
    // Listening starts before the cards are loaded, so a task added in the meantime is not missed.
    // Its notice is queued and handled after Reload has finished.
    m_pTask->SetListener(m_pNotices);
    if (m_pRelative)
        m_pRelative->SetTaskComponent(pTask);
    if (m_pAbsolute)
        m_pAbsolute->SetTaskComponent(pTask);
    Reload();
    return 0;
}

// Keeps the pointer without handing over the component. That happens in Init, so an editor set
// later needs its SetTaskComponent called separately. A null argument leaves the present editor in
// place.
void QTaskCtrl::SetProjRelativeDlg(QProjRelativeSetDlg* pDlg)
{
    if (pDlg)
        m_pRelative = pDlg;
}

void QTaskCtrl::SetProjAbsoluteDlg(QProjAbsoluteSetDlg* pDlg)
{
    if (pDlg)
        m_pAbsolute = pDlg;
}

// The box has no parent, so the caller has to own it or put it into a layout or parent.
QComboBox* QTaskCtrl::CreateTaskViewComboBox(QStringList& strings)
{
    auto* pBox = new QComboBox;
    pBox->addItems(strings);
    return pBox;
}

// DeleteListener needs the component, so it goes before the pointer is cleared. Task notices
// already queued may still be delivered afterwards, but OnTaskNotifyMessage returns on the null
// pointer. A second call, as from the destructor after an explicit one, finds nothing left to
// detach. Cards and records stay until they are cleared or the page is destroyed.
void QTaskCtrl::Release()
{
    if (m_pTask && m_pNotices)
        m_pTask->DeleteListener(m_pNotices);
    m_pTask = nullptr;
    m_views.clear();
    m_pDevInfo = nullptr;
    m_pPtz = nullptr;
}

void QTaskCtrl::SetCtrlEnabled(bool bEnabled)
{
    for (QPushButton* p : {m_btnImport, m_btnExport, m_btnImportProj, m_btnExportProj})
        p->setEnabled(bEnabled);
    m_pThumbContainer->SetItemsEnabled(bEnabled);
    m_pThumbProjContainer->SetItemsEnabled(bEnabled);
}

// Loads into a scratch record first, so a failed load leaves the caller's record untouched and
// returns false. The windows pass through RemoveMissingChannels before they are copied; name and
// description come from separate calls.
bool QTaskCtrl::MakeRecord(int nTaskId, TaskInfo& record)
{
    TaskInfo scratch;
    if (!m_pTask || m_pTask->LoadTaskToInfoListEx(nTaskId, &scratch) != 0)
        return false;
    record.id = nTaskId;
    record.name = m_pTask->GetTaskName(nTaskId);
    record.description = m_pTask->GetTaskDesc(nTaskId);
    RemoveMissingChannels(m_pDevInfo, scratch.windows);
    record.windows = scratch.windows;
    record.scheme = scratch.scheme;
    return true;
}

// Takes over pRecord: from the insert on, the map owns it and DropTaskCard or ClearTaskRecords
// frees it. TaskCard and TaskIdOf pass over cards that are not in the map, so a card becomes
// findable with that insert.
QThumbCtrl* QTaskCtrl::AddTaskThumb(TaskInfo* pRecord)
{
    auto* pCard = new QThumbCtrl(m_pThumbContainer->GetThumbWidget());
    connect(pCard, &QThumbCtrl::sgnThumbDragEvent, m_pThumbContainer, &QThumbContainer::onHandleDrag);
    connect(pCard, &QThumbCtrl::sgnThumbEvent, this, &QTaskCtrl::OnHandleTaskThumbEvent);
    pCard->SetTask(pRecord);
    pCard->SetPage(1);
    m_pThumbContainer->AddItem(pCard);
    pCard->show();
    m_mapTaskRecords.insert(pCard, pRecord);
    return pCard;
}

// The card's type, 0 or 1, is read from the component because EditProject later picks the editor
// by it. When the project cannot be loaded, the card is still added and keeps the type it was
// created with. The loaded items themselves are not used.
QThumbProjCtrl* QTaskCtrl::AddProjThumb(const std::string& strName)
{
    auto* pCard = new QThumbProjCtrl(m_pThumbProjContainer->GetThumbWidget());
    connect(pCard, &QThumbProjCtrl::sgnThumbDragEvent, m_pThumbProjContainer, &QThumbContainer::onHandleDrag);
    connect(pCard, &QThumbProjCtrl::sgnThumbEvent, this, &QTaskCtrl::OnHandleProjThumbEvent);
    m_pThumbProjContainer->AddItem(pCard);
    pCard->SetProjName(QString::fromStdString(strName));
    pCard->SetPage(1);
    std::list<SchemeProjectTask> items;
    int nType = 0;
    if (m_pTask && m_pTask->LoadProjToInfoList(strName.c_str(), &items, &nType) == 0)
        pCard->SetProjType(nType);
    pCard->show();
    return pCard;
}

// Taking the card out of the map hides it from TaskCard at once, although it stays in the
// container until the timer fires. A null card, or one dropped before, returns here; this lets
// DeleteTask and the delete notice both ask for the same drop.
void QTaskCtrl::DropTaskCard(QThumbCtrl* pCard)
{
    if (!pCard || !m_mapTaskRecords.contains(pCard))
        return;
    // The card may be the sender of the event that deletes it: it goes once its handler is done.
    TaskInfo* pRecord = m_mapTaskRecords.take(pCard);
    pCard->hide();
    // A Reload may clear the container before the timer fires. The guarded pointer is then null
    // and just the record is freed. Otherwise the card goes first and its record after it, so the
    // card does not outlive data it was given.
    QPointer<QThumbCtrl> card(pCard);
    QTimer::singleShot(0, this, [this, card, pRecord] {
        if (card)
            m_pThumbContainer->RemoveItem(card);
        delete pRecord;
    });
}

// Projects have no record map, so a property on the card marks it as leaving and ProjCard skips
// it. A new project of the same name can thus get its own card before the old one is removed.
void QTaskCtrl::DropProjCard(QThumbProjCtrl* pCard)
{
    if (!pCard)
        return;
    pCard->setProperty(kDropped, true);
    pCard->hide();
    QPointer<QThumbProjCtrl> card(pCard);
    // Runs from the event loop, after the card's own signal has been handled, since removing the
    // card inside that signal would pull it away from under its sender.
    QTimer::singleShot(0, this, [this, card] {
        if (card)
            m_pThumbProjContainer->RemoveItem(card);
    });
}

// Frees the records but leaves the cards, which were given pointers to them. Reload therefore
// clears the containers straight afterwards.
void QTaskCtrl::ClearTaskRecords()
{
    qDeleteAll(m_mapTaskRecords);
    m_mapTaskRecords.clear();
}

// Rebuilds both tabs from the component. Existing card pointers may be invalid afterwards, so code
// that runs across a reload has to look its card up again.
void QTaskCtrl::Reload()
{
    if (!m_pTask)
        return;
    ClearTaskRecords();
    m_pThumbContainer->ClearItems(true);
    m_pThumbProjContainer->ClearItems(true);
    LoadThumbs();
}

// Needs a component; Reload has tested for it. The cards are made before the running states are
// set, because those are applied by looking up the finished cards.
void QTaskCtrl::LoadThumbs()
{
    std::map<int, std::string> tasks;
    m_pTask->GetTaskList(&tasks);
    std::vector<int> running;
    m_pTask->GetRunningTaskIds(&running);
    // A channel in many tasks is asked for its presets once.
    std::set<std::string> asked;
    for (const auto& t : tasks) {
        auto* pRecord = new TaskInfo;
        // A task that cannot be loaded gets no card, and its record is freed here since no map has
        // taken it over.
        if (!MakeRecord(t.first, *pRecord)) {
            delete pRecord;
            continue;
        }
        AddTaskThumb(pRecord);
        if (m_pPtz)
            for (const TaskWndChannels& w : pRecord->windows)
                for (const TaskChannel& c : w.channels)
                    if (asked.insert(c.id).second)
                        m_pPtz->QueryAllPrePoint(c.id.c_str());
    }
    // Start notices tell of changes, so a task that was already running when the page loads gets
    // its switch set here.
    for (int nId : running)
        if (QThumbCtrl* pCard = TaskCard(nId))
            pCard->SetSwitchState(true);
    std::vector<std::string> projects;
    m_pTask->GetProjList(&projects);
    for (const std::string& strName : projects)
        AddProjThumb(strName);
    // A project's run belongs to a view, so the views are asked one by one. An id of 0 or less
    // means the project has no current task, and the card then shows it as running without a task
    // name.
    for (ITaskListener* v : m_views) {
        const std::string strProj = m_pTask->GetRunningProjName(v);
        if (strProj.empty())
            continue;
        const int nTask = m_pTask->GetProjCurTaskId(v, strProj);
        if (QThumbProjCtrl* pCard = ProjCard(QString::fromStdString(strProj)))
            pCard->SetProjState(true, nTask > 0 ? m_pTask->GetTaskName(nTask) : std::string());
    }
}

// Walks the container instead of relying on positions, since cards can be dragged into another
// order. The map test leaves out cards that were dropped but still wait for their removal.
QThumbCtrl* QTaskCtrl::TaskCard(int nTaskId) const
{
    if (nTaskId < 1)
        return nullptr;
    for (int i = 1; i < m_pThumbContainer->GetItemCount(); ++i) {
        auto* pCard = qobject_cast<QThumbCtrl*>(m_pThumbContainer->GetThumbItem(i));
        if (pCard && m_mapTaskRecords.contains(pCard) && pCard->GetTaskId() == nTaskId)
            return pCard;
    }
    return nullptr;
}

QThumbProjCtrl* QTaskCtrl::ProjCard(const QString& strName) const
{
    if (strName.isEmpty())
        return nullptr;
    for (int i = 1; i < m_pThumbProjContainer->GetItemCount(); ++i) {
        auto* pCard = qobject_cast<QThumbProjCtrl*>(m_pThumbProjContainer->GetThumbItem(i));
        if (pCard && !pCard->property(kDropped).toBool() && pCard->GetProjName() == strName.toStdString())
            return pCard;
    }
    return nullptr;
}

// Returns the id of the first card with exactly this name, or -1 when there is none. Like
// TaskCard, it skips the add card and dropped cards.
int QTaskCtrl::TaskIdOf(const QString& strName) const
{
    for (int i = 1; i < m_pThumbContainer->GetItemCount(); ++i) {
        auto* pCard = qobject_cast<QThumbCtrl*>(m_pThumbContainer->GetThumbItem(i));
        if (pCard && m_mapTaskRecords.contains(pCard) && pCard->GetTaskName() == strName.toStdString())
            return pCard->GetTaskId();
    }
    return -1;
}

// Handles a task notice on the page's thread. For codes 0, 1, 2, 4 and 5 nId is a task id; for 3,
// 6 and 7 it is a result, with 0 for success. A non-empty strName marks a start or stop that
// belongs to a project's run. The notices are queued, so the component may have moved on since
// they were sent, which is why several branches ask it again before changing a card.
void QTaskCtrl::OnTaskNotifyMessage(int nId, int nCode, QString strName)
{
    if (!m_pTask)
        return;
    switch (nCode) {
        case 0: {
            // A reload may have made the card already.
            if (!TaskCard(nId)) {
                // The task may be gone again by the time its notice is handled. MakeRecord then
                // fails, the record is freed and no card appears.
                auto* pRecord = new TaskInfo;
                if (MakeRecord(nId, *pRecord))
                    AddTaskThumb(pRecord);
                else
                    delete pRecord;
            }
            m_pTask->SaveTaskToServer();
            break;
        }
        case 1: {
            // Loaded into a separate record, so the one behind the card is replaced after a
            // successful load and stays whole after a failed one.
            TaskInfo fresh;
            if (!MakeRecord(nId, fresh)) {
                m_pTask->SaveTaskToServer();
                break;
            }
            QThumbCtrl* pCard = TaskCard(nId);
            if (!pCard || !m_mapTaskRecords.contains(pCard))
                break;
            *m_mapTaskRecords[pCard] = fresh;
            // The new data was assigned into the existing record, so its address and the map entry
            // stay valid. SetTask then gives the card the changed content.
            pCard->SetTask(m_mapTaskRecords[pCard]);
            pCard->SetPage(1);
            m_pTask->SaveTaskToServer();
            break;
        }
        case 2:
            // The delete action took the card; another client's delete leaves one behind.
            DropTaskCard(TaskCard(nId));
            m_pTask->SaveTaskToServer();
            break;
        case 3:
            // After a failure the cards stay as they are and the component is asked to load its
            // store again. After a success the cards are rebuilt before the message, so the
            // operator sees the imported tasks behind it.
            if (nId != 0) {
                Tell(m_bTaskTab ? tr("Import task failed!") : tr("Import Pro failed!"));
                m_pTask->ReloadTask();
                break;
            }
            Reload();
            Tell(m_bTaskTab ? tr("Import task success!") : tr("Import Proj success!"));
            m_pTask->SaveTaskToServer();
            break;
        case 4:
            // Without a name the task was started by itself and its own card switches on. With a
            // name it is a step of a project, so the project's card shows the task's name and the
            // task's card is left alone.
            if (strName.isEmpty()) {
                if (QThumbCtrl* pCard = TaskCard(nId))
                    pCard->SetSwitchState(true);
            } else if (QThumbProjCtrl* pCard = IsProjPlaying(strName) ? ProjCard(strName) : nullptr) {
                pCard->SetProjState(true, m_pTask->GetTaskName(nId));
            }
            // A start brings the lists to the front of the module.
            if (isHidden())
                emit ChangeShowWnd(-2);
            break;
        case 5:
            if (strName.isEmpty()) {
                QThumbCtrl* pCard = TaskCard(nId);
                // The switch goes off when no view runs the task any more. If it was started again
                // before this notice was handled, or still runs on another view, it stays on.
                if (pCard && !IsTaskPlaying(nId))
                    pCard->SetSwitchState(false);
            } else if (QThumbProjCtrl* pCard = IsProjPlaying(strName) ? ProjCard(strName) : nullptr) {
                // The project runs on, between two tasks.
                pCard->SetProjState(true, std::string());
            }
            break;
        case 6:
            // The platform refused the store: the tasks would be gone at the next start.
            if (nId != 0)
                ShowNotify(tr("The platform did not keep the tasks (error %1).").arg(nId));
            break;
        case 7:
            if (nId == 0)
                Reload();
            break;
        default:
            break;
    }
}

// Handles a project notice: 16 adds the card, 17 just saves, 18 drops it, 19 and 20 switch it on
// and off. It may run directly inside a component call made on this thread, so the card may
// already be in the wanted state. The lookups allow for that: a missing card is passed over.
void QTaskCtrl::OnProjNotifyMessage(QString strName, int nCode)
{
    switch (nCode) {
        case 16:
            if (!m_pTask)
                break;
            // Keeps one card per name when a reload has already shown the project.
            if (!ProjCard(strName))
                AddProjThumb(strName.toStdString());
            m_pTask->SaveTaskToServer();
            break;
        case 17:
            if (m_pTask)
                m_pTask->SaveTaskToServer();
            break;
        case 18:
            // DropProjCard accepts null, so nothing happens here when DeleteProject has already
            // dropped the card.
            DropProjCard(ProjCard(strName));
            if (m_pTask)
                m_pTask->SaveTaskToServer();
            break;
        case 19:
            if (QThumbProjCtrl* pCard = ProjCard(strName))
                pCard->SetProjState(true, std::string());
            if (isHidden())
                emit ChangeShowWnd(-2);
            break;
        case 20:
            if (QThumbProjCtrl* pCard = ProjCard(strName))
                pCard->SetProjState(false, std::string());
            break;
        default:
            break;
    }
}

// The sender has to be a card still in the container. The add card answers to Thumb_Add alone, the
// others to the remaining events. ChangeShowWnd carries -1 for a new task and the task's id for
// its settings, while the notice handlers send -2 for the lists.
void QTaskCtrl::OnHandleTaskThumbEvent(QWidget* pCardWidget, int nEvent, QString strText)
{
    auto* pCard = qobject_cast<QThumbCtrl*>(pCardWidget);
    if (!pCard || nEvent < 0 || nEvent > 7 || m_pThumbContainer->IndexOfItem(pCard) < 0 || !m_pTask)
        return;
    if (nEvent == Thumb_Add) {
        if (pCard == m_pAddTask)
            emit ChangeShowWnd(-1);
        return;
    }
    if (m_pThumbContainer->IndexOfItem(pCard) < 1)
        return;
    const int nId = pCard->GetTaskId();
    switch (nEvent) {
        case Thumb_Rename:
            RenameTask(nId, strText);
            break;
        case Thumb_Open:
            // After a refused start the switch is set by what the component reports. It goes back
            // to off unless a view is already running this task.
            if (StartTask(nId) != 0)
                pCard->SetSwitchState(IsTaskPlaying(nId));
            break;
        case Thumb_Close:
            StopTask(nId);
            break;
        case Thumb_Setting:
            // CheckTaskRunning tells the operator the reason itself, so a refusal needs no message
            // here.
            if (nId > 0 && !CheckTaskRunning(nId, 1))
                emit ChangeShowWnd(nId);
            break;
        case Thumb_Delete:
            DeleteTask(nId);
            break;
        default:
            break;
    }
}

// Works like the task handler, with two add events that pass 1 or 2 to NewProj. The name is copied
// from the card before the action, so it stays usable when that action drops the card.
void QTaskCtrl::OnHandleProjThumbEvent(QWidget* pCardWidget, int nEvent, QString)
{
    auto* pCard = qobject_cast<QThumbProjCtrl*>(pCardWidget);
    if (!pCard || nEvent < 0 || nEvent > 8 || m_pThumbProjContainer->IndexOfItem(pCard) < 0 || !m_pTask)
        return;
    if (nEvent == ThumbProj_AddAbsolute || nEvent == ThumbProj_AddRelative) {
        NewProj(nEvent == ThumbProj_AddAbsolute ? 1 : 2);
        return;
    }
    if (m_pThumbProjContainer->IndexOfItem(pCard) < 1)
        return;
    const QString strName = QString::fromStdString(pCard->GetProjName());
    switch (nEvent) {
        case ThumbProj_Open:
            // A successful StartProject switches the card on itself; a refused one is switched
            // back here.
            if (StartProject(strName) != 0)
                pCard->SetProjState(false, std::string());
            break;
        case ThumbProj_Close:
            StopProject(strName);
            break;
        case ThumbProj_Setting:
            EditProject(strName);
            break;
        case ThumbProj_Delete:
            DeleteProject(strName);
            break;
        default:
            break;
    }
}

ITaskListener* QTaskCtrl::FreeView() const
{
    // The first free view its module prefers, else the first free one.
    ITaskListener* pFirst = nullptr;
    // A view is free when it runs neither a task nor a project, including a project that is
    // between two tasks. With A busy, B free, and C free and preferred, the result is C; without a
    // preference function it is B. Null means there is no free view.
    for (ITaskListener* v : m_views)
        if (m_pTask->GetRunningTaskId(v) < 1 && m_pTask->GetRunningProjName(v).empty()) {
            if (m_preferred && m_preferred(v))
                return v;
            if (!pFirst)
                pFirst = v;
        }
    return pFirst;
}

bool QTaskCtrl::IsTaskPlaying(int nTaskId) const
{
    if (!m_pTask)
        return false;
    for (ITaskListener* v : m_views)
        if (m_pTask->GetRunningTaskId(v) == nTaskId)
            return true;
    return false;
}

bool QTaskCtrl::IsProjPlaying(const QString& strName) const
{
    // A step's notice queued behind the project's stop finds no live view running it.
    if (!m_pTask)
        return false;
    const std::string strProj = strName.toStdString();
    for (ITaskListener* v : m_views)
        if (m_pTask->GetRunningProjName(v) == strProj)
            return true;
    return false;
}

// Returns the names joined by commas, and an empty string when no project holds the task; callers
// use that as the test. With Day holding tasks 3 and 5 and Night holding 5, task 5 gives
// "Day,Night" and task 3 gives "Day". A project that cannot be loaded is left out. The component
// pointer must be set.
QString QTaskCtrl::ProjectsHolding(int nTaskId, bool bRunningOnly) const
{
    std::vector<std::string> projects;
    if (bRunningOnly)
        m_pTask->GetRunningProjList(&projects);
    else
        m_pTask->GetProjList(&projects);
    QStringList holding;
    for (const std::string& p : projects) {
        std::list<SchemeProjectTask> items;
        int nMode = 0;
        if (m_pTask->LoadProjToInfoList(p.c_str(), &items, &nMode) != 0)
            continue;
        if (std::any_of(items.begin(), items.end(),
                        [nTaskId](const SchemeProjectTask& i) { return static_cast<int>(i.id) == nTaskId; }))
            holding << QString::fromStdString(p);
    }
    return holding.join(QLatin1Char(','));
}

namespace {
// The translations place the names; a text without the place gets them after it.
QString WithProjects(const QString& strText, const QString& strProjects)
{
    return strText.contains(QLatin1String("%1")) ? strText.arg(strProjects)
                                                 : strText + QLatin1Char(' ') + strProjects;
}
}  // namespace

// True means the task must be left alone, and the operator has been told why. nOperation changes
// just the wording: 1 for a modification, other values for a deletion.
bool QTaskCtrl::CheckTaskRunning(int nTaskId, int nOperation)
{
    std::vector<int> running;
    m_pTask->GetRunningTaskIds(&running);
    if (std::find(running.begin(), running.end(), nTaskId) != running.end()) {
        Tell(tr("task is executing!"));
        return true;
    }
    // The task may be idle now and still be due in a running project, so membership in those
    // counts as running too.
    const QString strProjects = ProjectsHolding(nTaskId, true);
    if (strProjects.isEmpty())
        return false;
    Tell(WithProjects(nOperation == 1 ? tr("STR_RUNNING_PRJ_ARG_INCLUDE_TASKID_UNMODIFY")
                                      : tr("STR_RUNNING_PRJ_ARG_INCLUDE_TASKID_UNDEL"),
                      strProjects));
    return true;
}

// Returns 0 when the component accepted the start, and a non-zero value otherwise. The card is not
// touched here on success; notice 4 switches it on.
int QTaskCtrl::StartTask(int nTaskId)
{
    if (!m_pTask || nTaskId < 1)
        return -1;
    ITaskListener* pView = FreeView();
    if (!pView) {
        Tell(tr("Task is running!"));
        return -1;
    }
    const int r = m_pTask->StartTask(nTaskId, pView, "");
    // A refused start is said: no notice would come to turn the card's switch back.
    if (r != 0)
        ShowNotify(tr("The task did not start (error %1).").arg(r));
    return r;
}

// Stops the task on the views that run it and returns the result of the last one, or -1 when no
// view did. Notice 5 switches the card off.
int QTaskCtrl::StopTask(int nTaskId)
{
    if (!m_pTask || nTaskId < 1)
        return -1;
    int r = -1;
    for (ITaskListener* v : m_views)
        if (m_pTask->GetRunningTaskId(v) == nTaskId)
            r = m_pTask->StopTask(v, "");
    return r;
}

// The refusals come before the question, so the operator is not asked about a deletion that cannot
// happen. A task that is running or held by a project, even an idle one, is kept, since that
// project would be left pointing to a missing task.
int QTaskCtrl::DeleteTask(int nTaskId)
{
    if (!m_pTask || nTaskId < 1 || CheckTaskRunning(nTaskId, 2))
        return -1;
    const QString strProjects = ProjectsHolding(nTaskId, false);
    if (!strProjects.isEmpty()) {
        Tell(WithProjects(tr("STR_PRJ_ARG_INCLUDE_TASKID_UNDEL"), strProjects));
        return -1;
    }
    if (!Ask(tr("If delete the task?")))
        return -1;
    const int r = m_pTask->DeleteTask(nTaskId);
    // Said, so that the card staying does not look like the click was lost.
    if (r != 0) {
        ShowNotify(tr("The task was not deleted (error %1).").arg(r));
        return r;
    }
    // The card goes at once without waiting for the delete notice, which later finds no card and
    // has the store saved.
    DropTaskCard(TaskCard(nTaskId));
    return 0;
}

// Renaming goes through the component's general modify call, so the window count, description,
// layout and windows are read from the card and sent back along with the new name. Without a card
// there is nothing to send, and -1 comes back.
int QTaskCtrl::RenameTask(int nTaskId, const QString& strName)
{
    QThumbCtrl* pCard = TaskCard(nTaskId);
    if (!m_pTask || !pCard || pCard->GetWindowCount() < 0)
        return -1;
    std::map<int, std::string> tasks;
    m_pTask->GetTaskList(&tasks);
    // The task's own entry is skipped, so keeping the same name is not refused as a duplicate.
    // Stored names are read as UTF-8, matching the encoding used for the call below.
    for (const auto& t : tasks)
        if (t.first != nTaskId && QString::fromUtf8(t.second.c_str()) == strName) {
            Tell(QCoreApplication::translate("QObject", "task cannot be renamed!"));
            return -1;
        }
    if (CheckTaskRunning(nTaskId, 1))
        return -1;
    TaskInfo record;
    record.scheme = pCard->GetScheme();
    record.windows = pCard->GetWindowList();
    const int r = m_pTask->ModifyTaskEx(nTaskId, strName.toUtf8().constData(), pCard->GetWindowCount(),
                                        pCard->GetTaskDesc().c_str(), &record);
    if (r == 0)
        Tell(tr("save success!"));
    else
        // An empty name among them: the card keeps the name it had.
        Tell(tr("The task was not renamed: %1").arg(QCommon::CovertErrorNameByType(r)));
    return r;
}

// Loading the items also serves as the test that the project still has something to run: a failed
// load and an empty list get the same message.
int QTaskCtrl::StartProject(const QString& strName)
{
    if (!m_pTask || strName.isEmpty())
        return -1;
    std::list<SchemeProjectTask> items;
    int nMode = 0;
    if (m_pTask->LoadProjToInfoList(strName.toStdString().c_str(), &items, &nMode) != 0 || items.empty()) {
        Tell(tr("Proj %1 has been deleted all tasks already, than cannot start this proj.").arg(strName));
        return -1;
    }
    ITaskListener* pView = FreeView();
    if (!pView) {
        Tell(tr("Proj is running!"));
        return -1;
    }
    const int r = m_pTask->StartProj(strName.toStdString(), pView);
    // As for a task: the card would otherwise wait for a notice that does not come.
    if (r != 0) {
        ShowNotify(tr("The project did not start (error %1).").arg(r));
        return r;
    }
    // Switched on without a task name; the notice of the first task's start fills the name in.
    if (QThumbProjCtrl* pCard = ProjCard(strName))
        pCard->SetProjState(true, std::string());
    return 0;
}

// Stops the project on the views that run it and returns the last result, or -1 when none did. The
// card is switched off here without waiting for notice 20.
int QTaskCtrl::StopProject(const QString& strName)
{
    if (!m_pTask || strName.isEmpty())
        return -1;
    int r = -1;
    for (ITaskListener* v : m_views)
        if (m_pTask->GetRunningProjName(v) == strName.toStdString()) {
            r = m_pTask->StopProj(v);
            if (QThumbProjCtrl* pCard = ProjCard(strName))
                pCard->SetProjState(false, std::string());
        }
    return r;
}

// Refuses a running project, then lets the editor load this one before it is shown. If loading
// fails, no signal goes out and the lists stay in front. The signal carries the card's type, 0 for
// the absolute editor and 1 for the relative one; a missing card gives -1 and no editor.
int QTaskCtrl::EditProject(const QString& strName)
{
    if (!m_pTask || strName.isEmpty())
        return -1;
    std::vector<std::string> running;
    m_pTask->GetRunningProjList(&running);
    if (Contains(running, strName.toStdString())) {
        Tell(tr("the project is executing!"));
        return -1;
    }
    // The card's kind picks the editor.
    QThumbProjCtrl* pCard = ProjCard(strName);
    const int nType = pCard ? pCard->GetProjType() : -1;
    if (nType == 0 && m_pAbsolute) {
        // The page is emptied and its task list renewed before the load, so nothing from an
        // earlier project remains and the choices match the present tasks.
        m_pAbsolute->ClearDlg();
        m_pAbsolute->RefreshTaskList();
        if (m_pAbsolute->LoadProject(strName) != 0)
            return -1;
        emit sgnChangeProjWnd(0);
        return 0;
    }
    if (nType == 1 && m_pRelative) {
        if (m_pRelative->LoadProject(strName) != 0)
            return -1;
        emit sgnChangeProjWnd(1);
        return 0;
    }
    return -1;
}

// nType is 1 for the absolute and 2 for the relative editor, one more than the type on a card.
// Subtracting 1 for the signal makes both ways into an editor agree: 1 gives 0 and 2 gives 1.
int QTaskCtrl::NewProj(int nType)
{
    if (!m_pTask)
        return -1;
    int r = -1;
    if (nType == 1 && m_pAbsolute) {
        m_pAbsolute->ClearDlg();
        m_pAbsolute->RefreshTaskList();
        r = m_pAbsolute->NewProject();
    } else if (nType == 2 && m_pRelative) {
        r = m_pRelative->NewProject();
    } else {
        return -1;
    }
    // A refusal the editor has told: the lists stay in front.
    if (r >= 0)
        emit sgnChangeProjWnd(nType - 1);
    return r;
}

// A running project is refused before the question is put. After a successful delete the card goes
// at once, so notice 18 finds none and just saves the store.
int QTaskCtrl::DeleteProject(const QString& strName)
{
    if (!m_pTask || strName.isEmpty())
        return -1;
    std::vector<std::string> running;
    m_pTask->GetRunningProjList(&running);
    if (Contains(running, strName.toStdString())) {
        Tell(QCoreApplication::translate("QObject", "proj is executing!"));
        return -1;
    }
    if (!Ask(tr("If delete the project?")))
        return -1;
    const int r = m_pTask->DelProject(strName.toStdString().c_str());
    if (r != 0)
        return r;
    DropProjCard(ProjCard(strName));
    return 0;
}

// An import replaces the store, so nothing may be running. Projects are tested apart from tasks,
// because a project between two tasks runs without a running task.
void QTaskCtrl::ImportTask()
{
    if (!m_pTask)
        return;
    std::vector<int> running;
    m_pTask->GetRunningTaskIds(&running);
    if (!running.empty()) {
        Tell(tr("task is executing!"));
        return;
    }
    std::vector<std::string> projects;
    m_pTask->GetRunningProjList(&projects);
    if (!projects.empty()) {
        Tell(QCoreApplication::translate("QObject", "proj is executing!"));
        return;
    }
    if (m_pThumbContainer->GetItemCount() > 0 &&
        !Ask(m_bTaskTab ? tr("import task will make the current task be deleted ,are you  sure?")
                        : tr("import Proj will make the current Proj be deleted ,are you  sure?")))
        return;
    const QString strPath = ChooseFile(this, false);
    if (strPath.isEmpty())
        return;
    // The outcome comes back as notice 3.
    m_pTask->ImportTask(QFile::encodeName(strPath).constData());
}

void QTaskCtrl::ExportTask()
{
    if (!m_pTask)
        return;
    const QString strPath = ChooseFile(this, true);
    if (strPath.isEmpty())
        return;
    // The path is turned into the platform's file name bytes, as the component takes a plain
    // character pointer. Unlike an import, an export gives its result at once.
    ShowNotify(m_pTask->ExportTask(QFile::encodeName(strPath).constData()) == 0 ? tr("Export success")
                                                                                : tr("Export failed"));
}

// Tell, Ask and ShowNotify store the text before showing it, so m_strNotice already holds the
// latest one while a message is still open.
void QTaskCtrl::Tell(const QString& strText)
{
    m_strNotice = strText;
    PageServicesOf(this).Tell(this, strText);
}

// The callers take false as a refusal and stop before changing anything.
bool QTaskCtrl::Ask(const QString& strText)
{
    m_strNotice = strText;
    return PageServicesOf(this).Confirm(this, strText);
}

void QTaskCtrl::ShowNotify(const QString& strText)
{
    m_strNotice = strText;
    PageServicesOf(this).Notify(strText);
}

}  // namespace GXM
