/*
 * Edits a project that gives sections of the day to tasks and may add a leave task. The typed
 * table is where sections come from: OnDataChange copies them to the day bar, and CheckInput and
 * Save read them back from the bar, so the bar must be refilled before either looks at it.
 * NewProject and LoadProject empty the page, fetch the tasks and set the mode, which later decides
 * whether Save adds a project or modifies one. Saving and cancelling both end by hiding the page
 * and emitting sgnShowTaskCtrl.
 */
#include "gui/modules/tour/QProjAbsoluteSetDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QTime>
#include <QVBoxLayout>

#include <list>
#include <vector>

#include "client/components/ITaskComponent.h"
#include "client/components/SchemeRecords.h"
#include "client/components/TaskRecords.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QCommon.h"
#include "gui/common/QCommonCtrl/QAbsoluteTimeCtrl.h"
#include "gui/common/QCommonCtrl/QThumbWidget.h"
#include "gui/common/QCommonCtrl/QTimeInputDlg.h"
#include "gui/common/QSkinPalette.h"
#include "gui/modules/tour/QProjRelativeSetThumb.h"

namespace GXM {

namespace {
QPushButton* PageButton(QWidget* pParent, const char* pszName, const QString& strText)
{
    auto* pButton = new QPushButton(strText, pParent);
    pButton->setObjectName(QLatin1String(pszName));
    pButton->setMinimumSize(75, 24);
    return pButton;
}
}  // namespace

QProjAbsoluteSetDlg::QProjAbsoluteSetDlg(ITaskComponent* pTask, QWidget* pParent) : QWidget(pParent)
{
    // Set before the style sheet is loaded: the loader is given this name, and the fallback sheet
    // selects the page by it.
    setObjectName(QStringLiteral("QProjAbsoluteSetDlg"));
    setWindowTitle(tr("QProjAbsoluteSetDlg"));
    // The skin's panel under the page's light texts, unless the module's sheet is there.
    setAttribute(Qt::WA_StyledBackground, true);
    // A QWidget subclass paints a style sheet's background only with WA_StyledBackground, so the
    // fallback's panel colour depends on the attribute set above.
    if (!LoadModuleStyleSheet(this, QStringLiteral("QTaskCtrl"), objectName()))
        setStyleSheet(
            QSkinPalette::Fill(QStringLiteral("#QProjAbsoluteSetDlg { background-color: @panel; }")));
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setSpacing(6);

    auto* pHead = new QWidget(this);
    pHead->setObjectName(QStringLiteral("horizontalWidget"));
    pHead->setFixedHeight(45);
    auto* pHeadLayout = new QHBoxLayout(pHead);
    pHeadLayout->setSpacing(6);
    auto* pIcon = new QLabel(pHead);
    pIcon->setObjectName(QStringLiteral("labIcon"));
    pIcon->setFixedSize(24, 24);
    auto* pCaption = new QLabel(tr("ProName"), pHead);
    pCaption->setObjectName(QStringLiteral("label"));
    pCaption->setMinimumSize(80, 25);
    m_editPrjName = new QLineEdit(pHead);
    m_editPrjName->setObjectName(QStringLiteral("m_editPrjName"));
    m_editPrjName->setFixedWidth(129);
    // At most 20 high, unless the font needs more.
    m_editPrjName->setMaximumHeight(qMax(20, m_editPrjName->sizeHint().height()));
    pHeadLayout->addWidget(pIcon);
    pHeadLayout->addWidget(pCaption);
    pHeadLayout->addWidget(m_editPrjName);
    pHeadLayout->addStretch(1);
    pLayout->addWidget(pHead);

    auto* pContainer = new QWidget(this);
    pContainer->setObjectName(QStringLiteral("wgtContainer"));
    auto* pMiddle = new QVBoxLayout(pContainer);
    pMiddle->setSpacing(100);
    m_pTimeInputCtrl = new QTimeInputDlg(pContainer);
    m_pTimeInputCtrl->setObjectName(QStringLiteral("m_pTimeInputCtrl"));
    pMiddle->addWidget(m_pTimeInputCtrl, 1);
    m_pAbsoluteTimeCtrl = new QAbsoluteTimeCtrl(pContainer);
    m_pAbsoluteTimeCtrl->setObjectName(QStringLiteral("m_pAbsoluteTimeCtrl"));
    // At most 80 high, and 80 at least too: the bar offers the layout no height of its own and
    // would shrink to nothing under the stretching section table.
    m_pAbsoluteTimeCtrl->setFixedHeight(80);
    // One row is enough: sections are written to and read from row 0.
    m_pAbsoluteTimeCtrl->SetRowCount(1, false);
    m_pAbsoluteTimeCtrl->SetBackgroundColor(QColor(220, 221, 225));
    pMiddle->addWidget(m_pAbsoluteTimeCtrl);
    pLayout->addWidget(pContainer, 1);

    auto* pBottom = new QWidget(this);
    pBottom->setObjectName(QStringLiteral("horizontalWidget_2"));
    pBottom->setFixedHeight(45);
    auto* pBottomLayout = new QHBoxLayout(pBottom);
    pBottomLayout->setSpacing(6);
    pBottomLayout->setContentsMargins(1, 0, 0, 0);
    m_chLeaveTask = new QCheckBox(tr("strat leave time"), pBottom);
    m_chLeaveTask->setObjectName(QStringLiteral("m_chLeaveTask"));
    m_cmbTask = new QComboBox(pBottom);
    m_cmbTask->setObjectName(QStringLiteral("m_cmbTask"));
    m_cmbTask->setFixedWidth(120);
    // Matches the unticked leave box; the two have to change together.
    m_cmbTask->setEnabled(false);
    m_btnSave = PageButton(pBottom, "m_btnSave", tr("Save"));
    m_btnCancel = PageButton(pBottom, "m_btnCancel", tr("Cance"));
    pBottomLayout->addWidget(m_chLeaveTask);
    pBottomLayout->addWidget(m_cmbTask);
    pBottomLayout->addStretch(1);
    pBottomLayout->addWidget(m_btnSave);
    pBottomLayout->addWidget(m_btnCancel);
    pLayout->addWidget(pBottom);

    connect(m_btnSave, &QPushButton::clicked, this, &QProjAbsoluteSetDlg::OnBtnSaveClicked);
    connect(m_btnCancel, &QPushButton::clicked, this, &QProjAbsoluteSetDlg::OnBtnCancelClicked);
    connect(m_pAbsoluteTimeCtrl, &QAbsoluteTimeCtrl::sgnMouseHover, this,
            &QProjAbsoluteSetDlg::OnTimeBarHover);
    connect(m_pTimeInputCtrl, &QTimeInputDlg::sgnDataChange, this, &QProjAbsoluteSetDlg::OnDataChange);
    // clicked comes from the operator, not from setChecked, so code that ticks or clears the box
    // has to set the combo's enabled state itself, as ClearDlg and LoadProject do.
    connect(m_chLeaveTask, &QCheckBox::clicked, this, &QProjAbsoluteSetDlg::OnChLeaveTaskClick);
    // Comes last because it fills the combo, the table and the bar, which must exist by then.
    SetTaskComponent(pTask);
}

// A null component is ignored and the earlier one stays; ClearTaskComponent is the way to drop it.
// The page keeps a bare pointer and does not delete it, so the component has to outlive the page
// or be cleared first.
void QProjAbsoluteSetDlg::SetTaskComponent(ITaskComponent* pTask)
{
    if (!pTask)
        return;
    m_pTask = pTask;
    RefreshTaskList();
}

void QProjAbsoluteSetDlg::SetCtrlEnabled(bool bEnabled)
{
    // The list's type is spelled out because the members are pointers to different widget classes,
    // from which no common element type can be deduced.
    for (QWidget* pWidget : std::initializer_list<QWidget*>{m_editPrjName, m_pAbsoluteTimeCtrl, m_chLeaveTask,
                                                            m_cmbTask, m_btnSave, m_btnCancel})
        pWidget->setEnabled(bEnabled);
}

// Leaves the mode, the task map and the name box's enabled state alone; the callers that open a
// project set those afterwards.
void QProjAbsoluteSetDlg::ClearDlg()
{
    m_editPrjName->clear();
    m_chLeaveTask->setChecked(false);
    m_cmbTask->setEnabled(false);
    m_pAbsoluteTimeCtrl->ShowHoverTip(false, 0, 0, nullptr, false);
    m_pAbsoluteTimeCtrl->ClearSections();
    m_pTimeInputCtrl->ClearRows();
    m_strError.clear();
}

void QProjAbsoluteSetDlg::ReloadTasks()
{
    // Emptied first, so that without a component the map holds no tasks of an earlier one.
    m_tasks.clear();
    if (m_pTask)
        m_pTask->GetTaskList(&m_tasks);
}

// Also drops the sections typed so far, so LoadProject has to call it before it fills the table,
// not after.
void QProjAbsoluteSetDlg::RefreshTaskList()
{
    if (!m_pTask)
        return;
    ReloadTasks();
    m_cmbTask->clear();
    QMap<int, QString> names;
    for (const auto& t : m_tasks) {
        const QString strName = QString::fromStdString(t.second);
        // The id travels as the item's data: LoadProject finds the leave task by it and Save reads
        // it back, so two tasks of the same name stay distinct.
        m_cmbTask->addItem(strName, t.first);
        names.insert(t.first, strName);
    }
    // The table offers a first section of the first task when it gets its tasks.
    m_pTimeInputCtrl->ClearRows();
    m_pTimeInputCtrl->SetTaskMap(names);
    m_pAbsoluteTimeCtrl->SetTaskMap(names);
    // Brings the bar in line with whatever the table now offers.
    OnDataChange();
}

int QProjAbsoluteSetDlg::NewProject()
{
    ClearDlg();
    if (!m_pTask)
        return -1;
    RefreshTaskList();
    if (m_tasks.empty()) {
        Tell(QObject::tr("no task in this Pro,please add task first."));
        return -1;
    }
    m_mode = Mode::New;
    // LoadProject disables the box, so a new project after an edited one has to enable it again.
    m_editPrjName->setEnabled(true);
    return 0;
}

void QProjAbsoluteSetDlg::SetProjectName(const QString& strName)
{
    m_editPrjName->setText(strName);
}

// Everything that can fail is tried before the page is touched, so a failed load leaves its
// contents as they were. Kind 0 is the one Save passes to AddProject; nMode starts at -1, so a
// kind the component does not fill in is refused too.
int QProjAbsoluteSetDlg::LoadProject(const QString& strName)
{
    std::list<SchemeProjectTask> items;
    int nMode = -1;
    if (strName.isEmpty() || !m_pTask ||
        m_pTask->LoadProjToInfoList(strName.toUtf8().constData(), &items, &nMode) != 0 || nMode != 0)
        return -1;
    ClearDlg();
    RefreshTaskList();
    m_mode = Mode::Edit;
    m_editPrjName->setText(strName);
    // A project keeps its name here.
    m_editPrjName->setEnabled(false);
    QList<TimeSection> sections;
    for (const SchemeProjectTask& item : items) {
        TimeSection section;
        section.nBegin = static_cast<int32_t>(item.beginTime);
        section.nEnd = static_cast<int32_t>(item.endTime);
        section.nTaskId = static_cast<int32_t>(item.id);
        sections.append(section);
        // An item with an empty section stands for the leave task; it ticks the box here because
        // setChecked does not run OnChLeaveTaskClick.
        if (section.IsEmpty()) {
            m_chLeaveTask->setChecked(true);
            m_cmbTask->setEnabled(true);
            // A leave task gone since is not silently replaced: none is current until one is chosen.
            m_cmbTask->setCurrentIndex(m_cmbTask->findData(section.nTaskId));
        }
    }
    // Pointers are taken only once the list is complete, since an append may move its elements.
    // They point into a local list and end with this call.
    QList<const TimeSection*> pointers;
    for (const TimeSection& s : sections)
        pointers.append(&s);
    m_pTimeInputCtrl->LoadSections(pointers);
    OnDataChange();
    return 0;
}

void QProjAbsoluteSetDlg::AddSection(const QString& strTask, const QString& strBegin, const QString& strEnd)
{
    // Brings both accepted forms to one: "08:30" becomes "08:30:00", and "08:30:15" stays. A text
    // that is no time is kept as typed.
    const auto clock = [](const QString& strText) {
        QTime t = QTime::fromString(strText, QStringLiteral("HH:mm:ss"));
        if (!t.isValid())
            t = QTime::fromString(strText, QStringLiteral("HH:mm"));
        return t.isValid() ? t.toString(QStringLiteral("HH:mm:ss")) : strText;
    };
    // Without a task of that name the id stays -1 and the task cell empty. If several share the
    // name, the last one in the map, with the highest id, is taken.
    int nTaskId = -1;
    for (const auto& t : m_tasks)
        if (QString::fromStdString(t.second) == strTask)
            nTaskId = t.first;
    // The offered row is recognised by being the only one and by its two time texts; its task is
    // not looked at.
    QStandardItemModel* pModel = m_pTimeInputCtrl->Model();
    // The table's offered first row, untouched, makes way for the typed one.
    if (pModel->rowCount() == 1 && pModel->item(0, 0)->text() == QLatin1String("00:00:00") &&
        pModel->item(0, 1)->text() == QLatin1String("23:59:59"))
        pModel->removeRow(0);
    QList<QStandardItem*> row;
    row << new QStandardItem(clock(strBegin)) << new QStandardItem(clock(strEnd))
        << new QStandardItem(nTaskId > 0 ? strTask : QString()) << new QStandardItem;
    // The table's task cell shows a name, while the id goes along in the user role.
    row[2]->setData(nTaskId, Qt::UserRole);
    for (int c = 0; c < 3; ++c)
        row[c]->setTextAlignment(Qt::AlignCenter);
    pModel->appendRow(row);
    OnDataChange();
}

// Runs one way, from table to bar, and replaces all the bar's sections. Besides the table's own
// signal, it is called after each change made from code, so the bar does not depend on that
// signal.
void QProjAbsoluteSetDlg::OnDataChange()
{
    m_pAbsoluteTimeCtrl->ClearSections();
    QList<TimeSection> sections;
    m_pTimeInputCtrl->GetSections(sections, false);
    m_pAbsoluteTimeCtrl->SetSections(0, sections);
}

void QProjAbsoluteSetDlg::OnChLeaveTaskClick()
{
    m_cmbTask->setEnabled(m_chLeaveTask->isChecked());
}

void QProjAbsoluteSetDlg::OnTimeBarHover(int nTaskId, QPoint pos)
{
    if (!m_pTask)
        return;
    // -1 means the pointer is over no task.
    if (nTaskId == -1) {
        m_pAbsoluteTimeCtrl->ShowHoverTip(false, 0, 0, nullptr, false);
        return;
    }
    auto found = m_tasks.find(nTaskId);
    const QString strName = found == m_tasks.end() ? QString() : QString::fromStdString(found->second);
    // A card already in the tip is reused and only gets new contents; one is created when the tip
    // holds none of this type, and ShowHoverTip is told which case it is.
    auto* pThumb = qobject_cast<QProjRelativeSetThumb*>(m_pAbsoluteTimeCtrl->GetHoverItem());
    const bool bNew = pThumb == nullptr;
    if (bNew)
        pThumb = new QProjRelativeSetThumb(m_pAbsoluteTimeCtrl->GetHoverThumbWidget(), 2, 140, 120);
    pThumb->SetTaskName(strName);
    TaskInfo info;
    m_pTask->LoadTaskToInfoListEx(nTaskId, &info);
    pThumb->SetSplitPicture(info.scheme, static_cast<int>(info.windows.size()));
    // The position arrives in the bar's coordinates and is mapped to those of its parent. The
    // card's lower edge meets the bar's top: a bar at y 300 and a card 120 high give 180.
    const int x = m_pAbsoluteTimeCtrl->mapToParent(pos).x();
    const int y = m_pAbsoluteTimeCtrl->y() - pThumb->height();
    m_pAbsoluteTimeCtrl->ShowHoverTip(true, x, y, pThumb, bNew);
}

void QProjAbsoluteSetDlg::Tell(const QString& strText)
{
    m_strError = strText;
    PageServicesOf(this).Tell(this, strText);
}

// Tells only the first fault found, as later checks run only while none is set. It reads the
// sections from the bar, so OnDataChange must have run.
int QProjAbsoluteSetDlg::CheckInput()
{
    const QString strText = m_editPrjName->text();
    const QString strTrimmed = strText.trimmed();
    // Empty and blank names get different texts. Length is counted in UTF-8 bytes: 20 characters
    // of three bytes make 60 and pass, a 21st makes 63 and is refused.
    QString strFault;
    if (strText.isEmpty())
        strFault = tr("Be sure that the projName is not empty.");
    else if (strTrimmed.isEmpty())
        strFault = tr("Be sure that the projName is not include space.");
    else if (strTrimmed.contains(QRegularExpression(QStringLiteral("[\\\\%\"&<>']"))))
        strFault = tr("Be sure that the projName is not include \\%\"&<>'");
    else if (strTrimmed.toUtf8().size() > kMaxNameBytes)
        strFault = tr("Be sure that the length of projName is not more than 20");
    // Checked for a new project only, since an edited one would find its own name in the list.
    // Names are compared byte by byte, so upper and lower case differ.
    if (strFault.isEmpty() && m_mode == Mode::New && m_pTask) {
        std::vector<std::string> names;
        m_pTask->GetProjList(&names);
        const std::string strUtf8 = strTrimmed.toUtf8().toStdString();
        for (const std::string& name : names)
            if (name == strUtf8) {
                strFault = tr("The projName has used, please use other name!");
                break;
            }
    }
    // A leave task alone is enough for a project; without it the bar needs at least one section.
    if (strFault.isEmpty() && !m_chLeaveTask->isChecked() && m_pAbsoluteTimeCtrl->GetSections(0).isEmpty())
        strFault = tr("this proj has no task,please addin task item first.");
    if (strFault.isEmpty() && m_chLeaveTask->isChecked() && m_cmbTask->currentIndex() < 0)
        strFault = tr("Choose the leave task.");
    if (strFault.isEmpty())
        return 0;
    Tell(strFault);
    return -1;
}

int QProjAbsoluteSetDlg::Save()
{
    m_strError.clear();
    // Sections the table refuses stop the save before the bar is refilled or the component is
    // asked.
    if (!m_pTimeInputCtrl->CheckSections()) {
        m_strError = tr("The sections are not valid.");
        return -1;
    }
    OnDataChange();
    if (CheckInput() != 0)
        return -1;
    std::list<SchemeProjectTask> items;
    for (const TimeSection& s : m_pAbsoluteTimeCtrl->GetSections(0)) {
        // A section without length, say 3600 to 3600, is left out: in a stored project an empty
        // section marks the leave task.
        if (s.nBegin >= s.nEnd)
            continue;
        SchemeProjectTask item;
        item.id = static_cast<uint32_t>(s.nTaskId);
        item.beginTime = static_cast<uint32_t>(s.nBegin);
        item.endTime = static_cast<uint32_t>(s.nEnd);
        items.push_back(item);
    }
    if (m_chLeaveTask->isChecked()) {
        // Its times keep the record's defaults; LoadProject knows the leave task by its empty
        // section.
        SchemeProjectTask leave;
        leave.id = m_cmbTask->currentData().toUInt();
        items.push_back(leave);
    }
    // Held in a variable so that the pointer from constData stays valid during the call.
    const QByteArray name = m_editPrjName->text().toUtf8();
    if (m_pTask && m_mode != Mode::None) {
        const int r = m_mode == Mode::Edit ? m_pTask->ModifyProject(name.constData(), &items)
                                           : m_pTask->AddProject(name.constData(), &items, 0);
        // A refusal is told, and the page stays with what was typed.
        if (r != 0) {
            Tell(tr("The project was not saved (error %1).").arg(r));
            return r;
        }
    }
    hide();
    emit sgnShowTaskCtrl();
    return 0;
}

void QProjAbsoluteSetDlg::OnBtnSaveClicked()
{
    Save();
}

// Nothing is undone: what was typed stays in the hidden page until a project is opened and
// ClearDlg runs.
void QProjAbsoluteSetDlg::OnBtnCancelClicked()
{
    hide();
    emit sgnShowTaskCtrl();
}

}  // namespace GXM
