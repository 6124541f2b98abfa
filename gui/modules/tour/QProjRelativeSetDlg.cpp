/*
 * Edits a project made of an ordered row of tasks, one card for each, every entry with its own
 * spin time. The container keeps the cards and their order while m_entries keeps the record behind
 * each card, keyed by the card's pointer; MakeCard fills both, OnCardEvent changes or removes an
 * entry, and Items joins the two again for Save. NewProject or LoadProject has to open the page
 * first, because the mode they set decides how, and whether, Save stores anything.
 */
#include "gui/modules/tour/QProjRelativeSetDlg.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

#include <initializer_list>

#include "client/components/ITaskComponent.h"
#include "client/components/TaskRecords.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QCommon.h"
#include "gui/common/QCommonCtrl/QThumbContainer.h"
#include "gui/common/QCommonCtrl/QThumbWidget.h"
#include "gui/modules/tour/QProjRelativeSetThumb.h"

namespace GXM {

QProjRelativeSetDlg::QProjRelativeSetDlg(ITaskComponent* pTask, QWidget* pParent)
    : QWidget(pParent), m_pTask(pTask)
{
    setObjectName(QStringLiteral("QProjRelativeSetDlg"));
    setWindowTitle(tr("QProjRelativeSetDlg"));
    resize(640, 520);
    auto* pLayout = new QVBoxLayout(this);
    auto* pHeadRow = new QWidget(this);
    pHeadRow->setObjectName(QStringLiteral("wgtHead"));
    pHeadRow->setMinimumHeight(32);
    auto* pHead = new QHBoxLayout(pHeadRow);
    pHead->setContentsMargins(0, 0, 0, 0);
    // Their look is the skin's.
    for (const char* pszName : {"m_labelType", "labIcon"}) {
        auto* pMark = new QLabel(this);
        pMark->setObjectName(QLatin1String(pszName));
        pHead->addWidget(pMark);
    }
    auto* pNameCaption = new QLabel(tr("proj name"), this);
    pNameCaption->setObjectName(QStringLiteral("label_3"));
    pHead->addWidget(pNameCaption);
    m_pName = new QLineEdit(this);
    m_pName->setObjectName(QStringLiteral("m_lineEditProjName"));
    m_pName->setMinimumWidth(129);
    pHead->addWidget(m_pName);
    pHead->addStretch(1);
    auto* pTaskMark = new QLabel(this);
    pTaskMark->setObjectName(QStringLiteral("m_labelIcon"));
    pHead->addWidget(pTaskMark);
    m_pTaskList = new QComboBox(this);
    m_pTaskList->setObjectName(QStringLiteral("m_comboBoxTaskList"));
    m_pTaskList->setMinimumWidth(120);
    pHead->addWidget(m_pTaskList);
    auto* pSpinCaption = new QLabel(tr("Spin Time(min)"), this);
    pSpinCaption->setObjectName(QStringLiteral("label"));
    pHead->addWidget(pSpinCaption);
    m_pSpin = new QLineEdit(QStringLiteral("10"), this);
    m_pSpin->setObjectName(QStringLiteral("m_lineEditSpinTime"));
    m_pSpin->setValidator(new QIntValidator(1, kMaxSpin, m_pSpin));
    // 40 by 24 at least, 40 wide at most unless the longest spin needs more in this font.
    QStyleOptionFrame frame;
    frame.initFrom(m_pSpin);
    // The style adds its frame and margins to the width of the longest number's text plus 4
    // pixels.
    const int nNeeded =
        m_pSpin->style()
            ->sizeFromContents(
                QStyle::CT_LineEdit, &frame,
                QSize(m_pSpin->fontMetrics().horizontalAdvance(QString::number(kMaxSpin)) + 4, 0), m_pSpin)
            .width();
    m_pSpin->setMinimumSize(40, 24);
    // A need of 33 pixels gives 40, a need of 52 gives 52.
    m_pSpin->setMaximumWidth(qMax(40, nNeeded));
    pHead->addWidget(m_pSpin);
    auto* pRange = new QLabel(QStringLiteral("%1-%2").arg(1).arg(kMaxSpin), this);
    pRange->setObjectName(QStringLiteral("m_labelTimeRange"));
    pHead->addWidget(pRange);
    m_pAdd = new QPushButton(tr("Add"), this);
    m_pAdd->setObjectName(QStringLiteral("m_btnAdd"));
    pHead->addWidget(m_pAdd);
    pLayout->addWidget(pHeadRow);
    auto* pContainerRow = new QWidget(this);
    pContainerRow->setObjectName(QStringLiteral("wgtContainer"));
    auto* pContainerLayout = new QHBoxLayout(pContainerRow);
    m_pContainer = new QThumbContainer(pContainerRow, 2);
    m_pContainer->SetItemEditable(false);
    pContainerLayout->addWidget(m_pContainer);
    pLayout->addWidget(pContainerRow, 1);
    m_pError = new QLabel(this);
    m_pError->setObjectName(QStringLiteral("ProjectError"));
    // Plain text, so that a < or & in a message is shown as it is and not read as markup.
    m_pError->setTextFormat(Qt::PlainText);
    pLayout->addWidget(m_pError);
    auto* pButtonRow = new QWidget(this);
    pButtonRow->setObjectName(QStringLiteral("wgtBtn_2"));
    auto* pButtons = new QHBoxLayout(pButtonRow);
    pButtons->setContentsMargins(0, 0, 0, 0);
    pButtons->addStretch(1);
    m_btnOK = new QPushButton(tr("Save"), this);
    m_btnOK->setObjectName(QStringLiteral("m_btnSave"));
    m_btnCancel = new QPushButton(tr("Cancel"), this);
    m_btnCancel->setObjectName(QStringLiteral("m_btnCancel"));
    // Both buttons share one slot, which tells them apart by the sender.
    for (QPushButton* pButton : {m_btnOK, m_btnCancel}) {
        pButtons->addWidget(pButton);
        connect(pButton, &QPushButton::clicked, this, &QProjRelativeSetDlg::OnBtnClicked);
    }
    pLayout->addWidget(pButtonRow);
    // The validator lets the box be empty while typing; toInt makes that 0, which AddTask refuses.
    connect(m_pAdd, &QPushButton::clicked, this,
            [this] { AddTask(m_pTaskList->currentText(), m_pSpin->text().toInt()); });
    connect(m_pTaskList, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int n) {
        // Clearing the list reports index -1, for which there is no text to show.
        if (n >= 0)
            m_pTaskList->setToolTip(m_pTaskList->currentText());
    });
    // Runs after the connection above, so the first task filled in gets its tool tip as well.
    ReloadTasks();
    LoadModuleStyleSheet(this, QStringLiteral("QTaskCtrl"), objectName());
}

// The combo carries names only; AddTask looks the id up in m_tasks, so map and combo have to be
// refilled together.
void QProjRelativeSetDlg::ReloadTasks()
{
    m_tasks.clear();
    if (m_pTask)
        m_pTask->GetTaskList(&m_tasks);
    m_pTaskList->clear();
    for (const auto& t : m_tasks)
        m_pTaskList->addItem(QString::fromStdString(t.second));
}

int QProjRelativeSetDlg::NewProject()
{
    if (!m_pTask)
        return -1;
    // The entries go before the cards, so no key is left pointing to a deleted card.
    m_entries.clear();
    m_pContainer->ClearItems(true);
    m_pName->clear();
    // Undoes the read-only state LoadProject leaves on the name.
    m_pName->setReadOnly(false);
    m_pSpin->setText(QStringLiteral("10"));
    ReloadTasks();
    if (m_tasks.empty()) {
        Refuse(QObject::tr("no task in this Pro,please add task first."));
        return -1;
    }
    m_mode = Mode::New;
    return 0;
}

// Accepts kind 1 only, the one Save passes to AddProject; nMode starts at 0, so a kind left unset
// is refused. A project that cannot be read, or an empty task list, leaves the present cards in
// place.
int QProjRelativeSetDlg::LoadProject(const QString& strName)
{
    std::list<SchemeProjectTask> items;
    int nMode = 0;
    if (!m_pTask || strName.isEmpty() ||
        m_pTask->LoadProjToInfoList(strName.toUtf8().constData(), &items, &nMode) != 0 || nMode != 1)
        return -1;
    ReloadTasks();
    if (m_tasks.empty()) {
        Refuse(tr("all the tasks has been deleted,please add task first."));
        return -1;
    }
    // Used to empty the page. It sets the mode to New and the name writable, so the mode and the
    // name have to be set after it.
    if (NewProject() != 0)
        return -1;
    m_mode = Mode::Edit;
    m_pName->setText(strName);
    m_pName->setReadOnly(true);
    for (const SchemeProjectTask& item : items) {
        auto task = m_tasks.find(static_cast<int>(item.id));
        Entry entry;
        entry.item = item;
        // This kind of project works with the run time alone, so stored begin and end times are
        // not carried along.
        entry.item.beginTime = 0;
        entry.item.endTime = 0;
        // A task deleted since keeps a card of its own, so it can be seen and removed.
        entry.bDeletedTask = task == m_tasks.end();
        MakeCard(entry, entry.bDeletedTask ? tr("(deleted task)") : QString::fromStdString(task->second));
    }
    return 0;
}

// A failed save emits nothing, so the operator stays on the page with the message. Cancel goes
// straight to the signal. sender() is known only while a signal is being delivered, so a direct
// call would act as Cancel.
void QProjRelativeSetDlg::OnBtnClicked()
{
    if (sender() == m_btnOK && Save() != 0)
        return;
    emit sgnShowTaskCtrl();
}

void QProjRelativeSetDlg::SetCtrlEnabled(bool bEnabled)
{
    for (QWidget* pWidget :
         std::initializer_list<QWidget*>{m_pName, m_pTaskList, m_pSpin, m_pAdd, m_btnOK, m_btnCancel})
        pWidget->setEnabled(bEnabled);
    // The cards belong to the container and are switched through it.
    m_pContainer->SetItemsEnabled(bEnabled);
}

void QProjRelativeSetDlg::SetProjectName(const QString& strName)
{
    m_pName->setText(strName);
}

// Checks the range again because the caller may be code, not the validated box. The same task may
// be added more than once: entries are keyed by card, not by task.
bool QProjRelativeSetDlg::AddTask(const QString& strTask, int nMinutes)
{
    if (nMinutes < 1 || nMinutes > kMaxSpin) {
        Refuse(QObject::tr("The spin time should between 1 and %1 min").arg(kMaxSpin));
        return false;
    }
    for (const auto& t : m_tasks)
        if (QString::fromStdString(t.second) == strTask) {
            Entry entry;
            entry.item.id = static_cast<uint32_t>(t.first);
            // Minutes on the page, seconds in the record: 10 becomes 600.
            entry.item.runtime = static_cast<uint32_t>(nMinutes) * 60;
            MakeCard(entry, strTask);
            m_pError->clear();
            return true;
        }
    // Only with an empty task list does the combo name no task. Refused and said: an entry of no
    // task would have no card, so it could be neither seen nor removed, and would be saved.
    Refuse(tr("Choose a task that exists."));
    return false;
}

// Makes the card and its entry together, appended at the end, so callers get the project's order
// by calling it in that order.
QProjRelativeSetThumb* QProjRelativeSetDlg::MakeCard(const Entry& entry, const QString& strName)
{
    auto* pCard =
        new QProjRelativeSetThumb(m_pContainer->GetThumbWidget(), QProjRelativeSetThumb::ModeItem, 180, 168);
    // An entry keeps its stored seconds until its card's spin is edited, and shows
    // at least a minute: taking the minutes back as seconds would turn 90 s into
    // 60 s, and a spin under a minute into 0 on a card that can be neither changed
    // nor removed, only by opening and saving the project.
    pCard->SetTaskInfo(strName, std::max<int>(1, static_cast<int>(entry.item.runtime / 60)));
    // For a deleted task the record stays as constructed, and the component is not asked for an id
    // it no longer lists.
    TaskInfo info;
    if (!entry.bDeletedTask && m_pTask)
        m_pTask->LoadTaskToInfoListEx(static_cast<int>(entry.item.id), &info);
    pCard->SetSplitPicture(info.scheme, static_cast<int>(info.windows.size()));
    connect(pCard, &QProjRelativeSetThumb::sgnThumbEvent, this, &QProjRelativeSetDlg::OnCardEvent);
    connect(pCard, &QProjRelativeSetThumb::sgnThumbDragEvent, m_pContainer, &QThumbContainer::onHandleDrag);
    // Entered before the card joins the container, so the container does not show a card that
    // Items would skip.
    m_entries[pCard] = entry;
    m_pContainer->AddItem(pCard);
    return pCard;
}

void QProjRelativeSetDlg::OnCardEvent(QWidget* pCard, int nEvent, const QString& strText)
{
    auto it = m_entries.find(pCard);
    // Also catches a card whose entry is already erased while its removal is still queued, so a
    // second delete click does not ask again.
    if (it == m_entries.end())
        return;
    if (nEvent == QProjRelativeSetThumb::RelativeSetThumb_SpinTime) {
        // The edited spin arrives as text in minutes: "5" is stored as 300, replacing the seconds
        // kept until now.
        it->second.item.runtime = static_cast<uint32_t>(strText.toInt()) * 60;
    } else if (nEvent == QProjRelativeSetThumb::RelativeSetThumb_Delete) {
        if (!PageServicesOf(this).Confirm(this, tr("are you sure to the selected rows?")))
            return;
        // The entry goes at once, the card later; in between Items leaves the card out because it
        // finds no entry for it.
        m_entries.erase(it);
        // The container deletes the card, which is still sending its click: later, then.
        QPointer<QWidget> card(pCard);
        // The queued call runs after the card's signal has returned. The QPointer turns null if
        // the card is deleted earlier, for instance by NewProject, and the call is dropped if the
        // page itself is destroyed.
        QMetaObject::invokeMethod(
            this,
            [this, card] {
                if (card)
                    m_pContainer->RemoveItem(card);
            },
            Qt::QueuedConnection);
    }
}

QProjRelativeSetThumb* QProjRelativeSetDlg::Card(int n) const
{
    // Null when the item is not a card of this type.
    return qobject_cast<QProjRelativeSetThumb*>(m_pContainer->GetThumbItem(n));
}

int QProjRelativeSetDlg::CardCount() const
{
    return m_pContainer->GetItemCount();
}

std::list<SchemeProjectTask> QProjRelativeSetDlg::Items() const
{
    // The cards' order is the project's: a drag moves the card and its entry together.
    std::list<SchemeProjectTask> items;
    for (int n = 0; n < CardCount(); ++n) {
        // A card without an entry is one whose removal is pending.
        auto it = m_entries.find(m_pContainer->GetThumbItem(n));
        if (it != m_entries.end())
            items.push_back(it->second.item);
    }
    return items;
}

// The text stays in the label until a task is added, a save succeeds or another refusal replaces
// it.
void QProjRelativeSetDlg::Refuse(const QString& strText)
{
    m_pError->setText(strText);
    PageServicesOf(this).Tell(this, strText);
}

// Gives the message for the first rule broken, or an empty string when the name may be used.
QString QProjRelativeSetDlg::CheckName(const QString& strName) const
{
    const QString strTrimmed = strName.trimmed();
    if (strName.isEmpty())
        return tr("Be sure that the projName is not empty.");
    if (strTrimmed.isEmpty())
        return tr("Be sure that the projName is not include space.");
    // Static, so the pattern is built once, at the first call that gets this far. A name such as
    // A&B is refused.
    static const QRegularExpression forbidden(QStringLiteral("[\\\\%\"&<>']"));
    if (strTrimmed.contains(forbidden))
        return tr("Be sure that the projName is not include \\%\"&<>'");
    // The limit is in UTF-8 bytes, not characters, so accented or Chinese letters use it up faster
    // than plain ones.
    if (strTrimmed.toUtf8().size() > kMaxNameBytes)
        return tr("Be sure that the length of projName is not more than 20");
    // An edited project keeps its name, which is already in the list, so only a new one is
    // compared.
    if (m_mode == Mode::New && m_pTask) {
        std::vector<std::string> projects;
        m_pTask->GetProjList(&projects);
        for (const std::string& p : projects)
            if (p == strTrimmed.toUtf8().toStdString())
                return tr("The projName has used, please use other name!");
    }
    return QString();
}

// Checks the name, then the cards, and only then turns to the component. Returns 0, -1 for a
// refused input, or the component's own error code; after any refusal the cards and the mode stay,
// so the operator can correct and save again.
int QProjRelativeSetDlg::Save()
{
    QString strError = CheckName(m_pName->text());
    // Only a page opened for a project has its type, by spin time, that needs a task.
    if (strError.isEmpty() && m_mode != Mode::None && CardCount() <= 0)
        strError = tr("this proj has no task,please addin task item first.");
    if (!strError.isEmpty()) {
        Refuse(strError);
        return -1;
    }
    // Without the component, or never opened for a project, there is nothing to store it in.
    if (!m_pTask || m_mode == Mode::None)
        return 0;
    // A list of its own, since the component gets a pointer it could write through; the entries
    // behind the cards stay untouched.
    std::list<SchemeProjectTask> items = Items();
    // The name as typed: the checks refuse one that is blank or holds what the store cannot keep.
    const QByteArray name = m_pName->text().toUtf8();
    // The final 1 is the kind LoadProject looks for when the project is opened again.
    const int r = m_mode == Mode::Edit ? m_pTask->ModifyProject(name.constData(), &items)
                                       : m_pTask->AddProject(name.constData(), &items, 1);
    if (r != 0) {
        Refuse(tr("The project was not saved (error %1).").arg(r));
        return r;
    }
    m_pError->setText(tr("save success!"));
    return 0;
}

// Reads the label, which also carries the success text after a save, so the result of Save and not
// an empty text tells whether it worked.
QString QProjRelativeSetDlg::Error() const
{
    return m_pError->text();
}

}  // namespace GXM
