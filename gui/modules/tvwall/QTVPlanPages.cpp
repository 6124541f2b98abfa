// The two plan pages of the plan editor: relative time and fixed time.
#include "gui/modules/tvwall/QTVPlanPages.h"
#include "gui/common/IPageServices.h"

#include "client/components/ITVMatrixTaskComponent.h"
#include "gui/common/QCommon.h"
#include "gui/common/QCommonCtrl/QAbsoluteTimeCtrl.h"
#include "gui/common/QCommonCtrl/QThumbContainer.h"
#include "gui/common/QCommonCtrl/QThumbWidget.h"
#include "gui/common/QCommonCtrl/QTimeInputDlg.h"
#include "gui/common/QCommonCtrl/QZRComboBox.h"
#include "gui/common/QCommonCtrl/QZRLineEdit.h"
#include "gui/common/QSkinPalette.h"
#include "gui/modules/tvwall/QScreenThumbnail.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <map>

namespace GXM {

namespace {
// Counts UTF-8 bytes, not characters: 60 plain ASCII letters fit, but only 20 characters of three
// bytes each, the figure the operator's message gives.
constexpr int kMaxNameBytes = 60;
// Minutes, as text for the stay field. It fills the field at the start and on Reset, and replaces
// a stay time that was refused.
const char kDefaultStay[] = "30";

// The object name is set before polishing, because style sheet rules that select by name are
// resolved then and can change the font. A hint of 60 gives a 75 px button, a hint of 110 gives
// 110.
QPushButton* PageButton(QWidget* pParent, const char* pszName, const QString& strText)
{
    auto* pButton = new QPushButton(strText, pParent);
    pButton->setObjectName(QLatin1String(pszName));
    // At least 75 px, as wide as the translated text in the button's styled font.
    pButton->ensurePolished();
    pButton->setFixedSize(qMax(75, pButton->sizeHint().width()), 24);
    return pButton;
}

// Gives an empty label of fixed size; no picture is set here, only the name a style sheet can
// select it by.
QLabel* Icon(QWidget* pParent, const char* pszName)
{
    auto* pLabel = new QLabel(pParent);
    pLabel->setObjectName(QLatin1String(pszName));
    pLabel->setFixedSize(24, 24);
    return pLabel;
}

// The rows both plan pages open with, top to bottom: the top row (45 high)
// holding the plan name box (at most 200 wide: icon, label, name field), and
// the middle row "wgtContainer" that takes the rest of the height. The page
// adds its own widgets to the two rows and its bottom row to the main layout.
struct PlanPageRows {
    // Plain pointers that own nothing: the widgets and layouts belong to the page through their Qt
    // parents, so the struct can be copied and dropped freely.
    QVBoxLayout* pMain = nullptr;
    QWidget* pTop = nullptr;
    QHBoxLayout* pTopLayout = nullptr;
    QWidget* pMiddle = nullptr;
    QVBoxLayout* pMiddleLayout = nullptr;
    QZRLineEdit* pNameEdit = nullptr;
};

// The object names are parameters because the pages name the same roles differently: "widget_3" is
// the name box on the relative page but the top row on the fixed one. Call it once per page, since
// a widget accepts only one layout.
PlanPageRows BuildPlanPageRows(QWidget* pPage, const char* pszTop, const char* pszNameBox,
                               const QString& strNameLabel, const char* pszNameEdit)
{
    PlanPageRows rows;
    rows.pMain = new QVBoxLayout(pPage);
    rows.pMain->setContentsMargins(0, 0, 0, 0);

    rows.pTop = new QWidget(pPage);
    rows.pTop->setObjectName(QLatin1String(pszTop));
    rows.pTop->setFixedHeight(45);
    rows.pTopLayout = new QHBoxLayout(rows.pTop);
    auto* pName = new QWidget(rows.pTop);
    pName->setObjectName(QLatin1String(pszNameBox));
    pName->setMaximumWidth(200);
    auto* pNameLayout = new QHBoxLayout(pName);
    pNameLayout->setContentsMargins(0, 0, 0, 0);
    pNameLayout->addWidget(Icon(pName, "labIcon"));
    auto* pLabName = new QLabel(strNameLabel, pName);
    pLabName->setObjectName(QStringLiteral("label_2"));
    pNameLayout->addWidget(pLabName);
    rows.pNameEdit = new QZRLineEdit(pName);
    rows.pNameEdit->setObjectName(QLatin1String(pszNameEdit));
    pNameLayout->addWidget(rows.pNameEdit);
    rows.pTopLayout->addWidget(pName);
    rows.pMain->addWidget(rows.pTop);

    rows.pMiddle = new QWidget(pPage);
    rows.pMiddle->setObjectName(QStringLiteral("wgtContainer"));
    rows.pMiddleLayout = new QVBoxLayout(rows.pMiddle);
    rows.pMiddleLayout->setContentsMargins(0, 0, 0, 0);
    // The stretch of 1 is what gives the middle row the spare height; the bottom row is added
    // later without stretch and stays low.
    rows.pMain->addWidget(rows.pMiddle, 1);
    return rows;
}

// The entries handed to the component; its calls take them out of the list.
std::list<TVWallProjectItem> ToList(const std::vector<TVWallProjectItem>& items)
{
    return std::list<TVWallProjectItem>(items.begin(), items.end());
}
}  // namespace

// The tests run in a fixed order and the first fault found is returned. All but the first look at
// the trimmed name, so "  Plan A " is judged as "Plan A", and blanks inside a name are accepted. A
// caller must therefore store the trimmed form, or it stores something other than what was
// checked.
TVPlanNameFault CheckTVPlanNameText(const QString& strName, bool bNew, ITVMatrixTaskComponent* pTask)
{
    if (strName.isEmpty())
        return TVPlanNameFault::Empty;
    const QString strTrimmed = strName.trimmed();
    if (strTrimmed.isEmpty())
        return TVPlanNameFault::Blank;
    // After both levels of escaping, the set holds backslash, percent, double quote, ampersand,
    // angle brackets and apostrophe. It is static, so the pattern is built once.
    static const QRegularExpression s_bad(QStringLiteral("[\\\\%\"&<>']"));
    if (strTrimmed.contains(s_bad))
        return TVPlanNameFault::BadChar;
    const QByteArray utf8 = strTrimmed.toUtf8();
    if (utf8.size() > kMaxNameBytes)
        return TVPlanNameFault::TooLong;
    // An existing plan would find its own name in the list, so the duplicate test is for new
    // plans. Without a component there is nothing to compare with and the test is skipped.
    if (bNew && pTask != nullptr) {
        std::map<std::string, int> plans;
        pTask->GetProjectNames(&plans);
        // The lookup is an exact match on the UTF-8 bytes, so names that differ only in case count
        // as different.
        if (plans.count(std::string(utf8.constData(), size_t(utf8.size()))) != 0)
            return TVPlanNameFault::Used;
    }
    return TVPlanNameFault::None;
}

// The limits are minutes; 1440 is 24 times 60, one full day.
StayFault CheckTVPlanStayText(const QString& strText)
{
    return ParseStay(strText.toStdString(), 1, 1440);
}

// An empty string means the save was accepted, and both pages test for just that. The three named
// results have their own text, other negative ones share a general text, and the rest count as
// success. A free function has no tr(), so the translation context is given by hand.
QString TVPlanSaveFault(int nResult)
{
    switch (nResult) {
        case TVMatrixTaskResult::kNameTooLong:
            return QCoreApplication::translate("GXM::QSetMatrixPlanDlg",
                                               "Be sure that the length of projName is not more than 20");
        case TVMatrixTaskResult::kBlankName:
            return QCoreApplication::translate("GXM::QSetMatrixPlanDlg",
                                               "Be true that the projName is not include space.");
        case TVMatrixTaskResult::kDuplicateName:
            return QCoreApplication::translate("GXM::QSetMatrixPlanDlg",
                                               "The projName has used, please use other name!");
        default:
            return nResult < 0
                       ? QCoreApplication::translate("GXM::QSetMatrixPlanDlg", "Fail to save the plan")
                       : QString();
    }
}

// --- relative time --------------------------------------------------------

QTVPlanRelativeTimeDlg::QTVPlanRelativeTimeDlg(QWidget* pParent) : QWidget(pParent)
{
    setObjectName(QStringLiteral("QTVPlanRelativeTimeDlg"));
    setWindowTitle(tr("QTVPlanRelativeTimeDlg"));
    resize(911, 689);
    // The skin's panel under the page's light texts, its lists and bars too.
    setAttribute(Qt::WA_StyledBackground, true);
    // The first selector matches the object name set above, so the two must change together. A
    // QWidget subclass paints a style sheet background only with WA_StyledBackground on.
    setStyleSheet(QSkinPalette::Fill(
        QStringLiteral("#QTVPlanRelativeTimeDlg, QScrollArea, QWidget#qt_scrollarea_viewport, "
                       "QWidget#scrollAreaWidgetContents, QFrame#wgtTvTaskBk, "
                       "QWidget#widget_9 { background-color: @panel; }")));
    const PlanPageRows rows =
        BuildPlanPageRows(this, "widget_2", "widget_3", tr("plan name"), "editTaskName");
    m_pEditName = rows.pNameEdit;

    auto* pTask = new QWidget(rows.pTop);
    pTask->setObjectName(QStringLiteral("widget_4"));
    pTask->setMinimumWidth(380);
    auto* pTaskLayout = new QHBoxLayout(pTask);
    pTaskLayout->setContentsMargins(0, 0, 0, 0);
    pTaskLayout->addWidget(Icon(pTask, "labIconTask"));
    m_pCmbTask = new QZRComboBox(pTask);
    m_pCmbTask->setObjectName(QStringLiteral("cmbTaskList"));
    m_pCmbTask->setFixedWidth(120);
    pTaskLayout->addWidget(m_pCmbTask);
    auto* pLabStay = new QLabel(tr("stay times"), pTask);
    pLabStay->setObjectName(QStringLiteral("label_4"));
    pTaskLayout->addWidget(pLabStay);
    // The field takes free text; it is checked when a task is added, not while typing.
    m_pEditStay = new QLineEdit(QLatin1String(kDefaultStay), pTask);
    m_pEditStay->setObjectName(QStringLiteral("editStayTimes"));
    m_pEditStay->setFixedWidth(40);
    pTaskLayout->addWidget(m_pEditStay);
    auto* pLabRange = new QLabel(tr("min(1min-1440mins)"), pTask);
    pLabRange->setObjectName(QStringLiteral("label_5"));
    pLabRange->setMinimumWidth(135);
    pTaskLayout->addWidget(pLabRange);
    rows.pTopLayout->addWidget(pTask);
    m_pBtnAdd = PageButton(rows.pTop, "m_btnAdd", tr("add task"));
    rows.pTopLayout->addWidget(m_pBtnAdd);
    rows.pTopLayout->addStretch();

    m_pThumbContainer = new QThumbContainer(rows.pMiddle, 2);
    m_pThumbContainer->setObjectName(QStringLiteral("m_pThumbContainer"));
    m_pThumbContainer->SetScrollMode(2);
    m_pThumbContainer->SetItemEditable(false);
    rows.pMiddleLayout->addWidget(m_pThumbContainer);

    auto* pBottom = new QWidget(this);
    pBottom->setObjectName(QStringLiteral("widget_7"));
    pBottom->setMaximumHeight(50);
    auto* pBottomLayout = new QHBoxLayout(pBottom);
    auto* pButtons = new QWidget(pBottom);
    pButtons->setObjectName(QStringLiteral("widget_8"));
    auto* pButtonsLayout = new QHBoxLayout(pButtons);
    pButtonsLayout->setContentsMargins(0, 0, 0, 0);
    m_pBtnSave = PageButton(pButtons, "m_btnSave", tr("save"));
    m_pBtnCancel = PageButton(pButtons, "m_btnCancel", tr("cancel"));
    pButtonsLayout->addWidget(m_pBtnSave);
    pButtonsLayout->addWidget(m_pBtnCancel);
    pBottomLayout->addStretch();
    pBottomLayout->addWidget(pButtons);
    rows.pMain->addWidget(pBottom);

    connect(m_pBtnCancel, &QPushButton::clicked, this, &QTVPlanRelativeTimeDlg::OnBtnCancelClick);
    connect(m_pBtnSave, &QPushButton::clicked, this, &QTVPlanRelativeTimeDlg::OnBtnSaveClick);
    connect(m_pBtnAdd, &QPushButton::clicked, this, &QTVPlanRelativeTimeDlg::OnBtnAddClick);
    // A tile's drag reaches the container through this page: the tile signals OnDrag, which marks
    // the plan modified and emits sgnDrag.
    connect(this, &QTVPlanRelativeTimeDlg::sgnDrag, m_pThumbContainer, &QThumbContainer::onHandleDrag);
    LoadTVWallSheet(this);
}

// Also empties the task list and leaves m_nMode alone. To show a stored plan, call Reset, then
// SetTaskList, then LoadPlan: LoadPlan adds to the tiles already there and takes their names from
// the task list.
void QTVPlanRelativeTimeDlg::Reset()
{
    m_pThumbContainer->ClearItems(true);
    m_pCmbTask->clear();
    m_pEditStay->setText(QLatin1String(kDefaultStay));
    m_pEditName->clear();
    m_pEditName->setToolTip(QString());
    m_bModified = false;
}

void QTVPlanRelativeTimeDlg::SetNewMode()
{
    // Mode 0 is a new plan: the name can be edited, is tested for duplicates and is saved with
    // AddProject. LoadPlan sets mode 1, which saves with ModifyProject.
    m_nMode = 0;
    m_pEditName->setEnabled(true);
}

// The number of each pair becomes the item's data and the text its label; GetTaskNameById and
// OnBtnAddClick rely on finding the task id there.
void QTVPlanRelativeTimeDlg::SetTaskList(const TVPlanTaskList& tasks)
{
    m_pCmbTask->clear();
    for (const auto& t : tasks)
        m_pCmbTask->addItem(QIcon(), t.second, t.first);
}

// A task no longer in the list gives an empty name, so its step in a stored plan still gets a
// tile, just without a name.
QString QTVPlanRelativeTimeDlg::GetTaskNameById(int nTaskId) const
{
    const int nIndex = m_pCmbTask->findData(nTaskId);
    return nIndex >= 0 ? m_pCmbTask->itemText(nIndex) : QString();
}

// An empty name leaves the page as it is. The name field is locked because ModifyProject gets
// nothing but the name to tell which plan to change.
void QTVPlanRelativeTimeDlg::LoadPlan(const QString& strName, const std::vector<TVWallProjectItem>& items)
{
    if (strName.isEmpty())
        return;
    m_nMode = 1;
    m_pEditName->SetTextElided(strName, true);
    m_pEditName->setEnabled(false);
    // Spans are kept in seconds and shown in minutes, so 1800 becomes "30". The division cuts off
    // a rest below one minute; spans saved by this page are whole minutes.
    for (const TVWallProjectItem& item : items)
        AddTaskThumbnail(item.taskId, QString::number(item.span / 60), GetTaskNameById(item.taskId));
}

// Leaves m_bModified alone, because it serves both LoadPlan, which is no edit, and OnBtnAddClick,
// which sets the flag itself. Without a component the maps stay empty and the tile gets an empty
// layout.
void QTVPlanRelativeTimeDlg::AddTaskThumbnail(int nTaskId, const QString& strStay, const QString& strName)
{
    TVWallScreenMap screens;
    BandOprTaskMap windows;
    if (m_pTask != nullptr) {
        m_pTask->GetScreenMap(&screens);
        m_pTask->GetCachedTaskLayout(nTaskId, &windows);
    }
    // The tile's parent is the container's inner widget, so it is placed within the scrolled
    // content and deleted with it at the latest.
    auto* pThumb = new QScreenThumbnail(m_pThumbContainer->GetThumbWidget(),
                                        static_cast<int>(ThumbnailMode::PlanStep), 200, 180);
    connect(pThumb, &QScreenThumbnail::sgnThumbnailOperator, this,
            &QTVPlanRelativeTimeDlg::OnThumbnailOperator);
    connect(pThumb, &QScreenThumbnail::sgnThumbnailDrag, this, &QTVPlanRelativeTimeDlg::OnDrag);
    pThumb->SetThumbnailInfo(nTaskId, strStay, strName);
    pThumb->SetWndLayout(screens, windows);
    m_pThumbContainer->AddItem(pThumb);
    // A child made after its parent became visible stays hidden until it is shown explicitly.
    pThumb->show();
}

// Tells the operator what is wrong and returns false, but changes no field; the callers put the
// default back. Text such as "abc" gets the digit message, values such as 0 or 2000 the range
// message.
bool QTVPlanRelativeTimeDlg::CheckStay(const QString& strText)
{
    switch (CheckTVPlanStayText(strText)) {
        case StayFault::NotDigits:
            PageServicesOf(this).Tell(this, tr("Stay time must be digit!"));
            return false;
        case StayFault::TooShort:
        case StayFault::TooLong:
            PageServicesOf(this).Tell(this, tr("Stay time must must be within 1min-24h"));
            return false;
        case StayFault::None:
            break;
    }
    return true;
}

// Adds the chosen task as a further tile. The same task may be added again, since a plan can show
// it more than once. With no task chosen nothing happens, and a bad stay time puts "30" back
// without adding a tile.
void QTVPlanRelativeTimeDlg::OnBtnAddClick()
{
    if (m_pTask == nullptr || m_pCmbTask->currentIndex() == -1)
        return;
    const QString strName = m_pCmbTask->currentText();
    const QString strStay = m_pEditStay->text();
    if (!CheckStay(strStay)) {
        m_pEditStay->setText(QLatin1String(kDefaultStay));
        return;
    }
    AddTaskThumbnail(m_pCmbTask->currentData().toInt(), strStay, strName);
    m_bModified = true;
}

// For a tile's Rename the text is its new stay time in minutes, not a name. It passes the same
// check as the add field, and a refused text is replaced with "30". Operations other than Delete
// and Rename are ignored.
void QTVPlanRelativeTimeDlg::OnThumbnailOperator(int, int, int nOperation, QWidget* pThumb, QString strText)
{
    auto* pTile = qobject_cast<QScreenThumbnail*>(pThumb);
    if (pTile == nullptr)
        return;
    if (nOperation == static_cast<int>(ThumbnailOperation::Delete)) {
        m_pThumbContainer->RemoveItem(pTile);
        m_bModified = true;
    } else if (nOperation == static_cast<int>(ThumbnailOperation::Rename)) {
        if (!CheckStay(strText)) {
            pTile->SetInfoText(QLatin1String(kDefaultStay));
            return;
        }
        pTile->SetInfoText(strText);
        m_bModified = true;
    }
}

// The flag is set as soon as a drag is reported, since the order of the tiles is the order of the
// saved steps.
void QTVPlanRelativeTimeDlg::OnDrag(QWidget* pThumb)
{
    m_bModified = true;
    emit sgnDrag(pThumb);
}

// Gives one message at a time: the tile count is looked at only when the name has no fault. Mode 0
// switches on the duplicate test.
bool QTVPlanRelativeTimeDlg::CheckPlanName(const QString& strName)
{
    QString strMessage;
    switch (CheckTVPlanNameText(strName, m_nMode == 0, m_pTask)) {
        case TVPlanNameFault::None:
            break;
        case TVPlanNameFault::Empty:
            strMessage = tr("Be true that the projName is not empty.");
            break;
        case TVPlanNameFault::Blank:
            strMessage = tr("Be true that the projName is not include space.");
            break;
        case TVPlanNameFault::BadChar:
            strMessage = tr("Be true that the projName is not include \\%\"&<>'");
            break;
        case TVPlanNameFault::TooLong:
            strMessage = tr("Be sure that the length of projName is not more than 20");
            break;
        case TVPlanNameFault::Used:
            strMessage = tr("The projName has used, please use other name!");
            break;
    }
    if (strMessage.isEmpty() && m_pThumbContainer->GetItemCount() <= 0)
        strMessage = tr("The project is null, can not save!");
    if (strMessage.isEmpty())
        return true;
    PageServicesOf(this).Tell(this, strMessage);
    return false;
}

void QTVPlanRelativeTimeDlg::OnBtnSaveClick()
{
    // The field may show a shortened name, so the full text is read for the check and the save.
    const QString strName = m_pEditName->GetFullText();
    if (!CheckPlanName(strName))
        return;
    std::vector<TVWallProjectItem> items;
    // Steps are collected in the container's order. Begin and end stay 0 for this kind of plan,
    // and only the span is filled.
    for (int i = 0; i < m_pThumbContainer->GetItemCount(); ++i) {
        auto* pTile = qobject_cast<QScreenThumbnail*>(m_pThumbContainer->GetThumbItem(i));
        if (pTile == nullptr)
            continue;
        int nId = -1;
        QString strInfo;
        pTile->GetThumbnailInfo(nId, strInfo);
        // Minutes go back to seconds: "30" is stored as 1800. Text that is no number would give 0,
        // but what is typed on this page has passed CheckStay, so a typed value is at most 86400
        // and fits an int.
        items.push_back(TVWallProjectItem{nId, 0, 0, int(strInfo.toUInt(nullptr, 10) * 60)});
    }
    // Stored as the checks saw it, without surrounding blanks: the plain form stores the
    // blanks, so a name that passed the length and duplicate checks could still be refused
    // or doubled. A refused save is told and the page stays, not closed as saved.
    const QString strStored = strName.trimmed();
    if (m_pTask != nullptr) {
        std::list<TVWallProjectItem> list = ToList(items);
        // The bytes are held in a local because constData() points into them and must stay valid
        // during the call.
        const QByteArray name = strStored.toUtf8();
        // The last argument is 1 here and 0 on the fixed page, while the pages' signals use 2 for
        // relative and 1 for fixed. The two numberings must not be mixed.
        const int nResult = m_nMode == 0 ? m_pTask->AddProject(name.constData(), &list, 1)
                                         : m_pTask->ModifyProject(name.constData(), &list, 1);
        const QString strFault = TVPlanSaveFault(nResult);
        if (!strFault.isEmpty()) {
            PageServicesOf(this).Tell(this, strFault);
            return;
        }
    }
    // Cleared after the component took the plan and before the signal, so a slot that reads the
    // page's state finds no unsaved change.
    m_bModified = false;
    emit sgnRelativeTimeSave(m_nMode, 2, strStored);
}

// Asks only when something was changed, and a refusal keeps the page open. The flag is left as it
// is; Reset clears it for the next plan.
void QTVPlanRelativeTimeDlg::OnBtnCancelClick()
{
    if (m_bModified && !PageServicesOf(this).Confirm(this, tr("Plan has been modified,give up or not?")))
        return;
    emit sgnRelativeTimeCancel(2);
}

// --- fixed time -----------------------------------------------------------

QTVPlanFixedTimeDlg::QTVPlanFixedTimeDlg(QWidget* pParent) : QWidget(pParent)
{
    setObjectName(QStringLiteral("QTVPlanFixedTimeDlg"));
    setWindowTitle(tr("QTVPlanFixedTimeDlg"));
    resize(700, 681);
    // The skin's panel under the page's light texts, its lists and bars too.
    setAttribute(Qt::WA_StyledBackground, true);
    // As on the relative page, the first selector depends on this page's object name.
    setStyleSheet(QSkinPalette::Fill(
        QStringLiteral("#QTVPlanFixedTimeDlg, QScrollArea, QWidget#qt_scrollarea_viewport, "
                       "QWidget#scrollAreaWidgetContents, QFrame#wgtTvTaskBk, "
                       "QWidget#widget_9 { background-color: @panel; }")));
    const PlanPageRows rows =
        BuildPlanPageRows(this, "widget_3", "widget_4", tr("plan name"), "editPlanName");
    m_pEditName = rows.pNameEdit;

    auto* pRadio = new QRadioButton(tr("RadioButton"), rows.pTop);
    pRadio->setObjectName(QStringLiteral("radioBtn"));
    pRadio->hide();
    rows.pTopLayout->addWidget(pRadio);
    rows.pTopLayout->addStretch();

    m_pTimeInputCtrl = new QTimeInputDlg(rows.pMiddle);
    m_pTimeInputCtrl->setObjectName(QStringLiteral("m_pTimeInputCtrl"));
    // The section table takes the spare height, while the time bar below it keeps its fixed 80 px.
    rows.pMiddleLayout->addWidget(m_pTimeInputCtrl, 1);
    m_pTimeCtrl = new QAbsoluteTimeCtrl(rows.pMiddle);
    m_pTimeCtrl->setObjectName(QStringLiteral("m_pTimeCtrl"));
    m_pTimeCtrl->setFixedHeight(80);
    m_pTimeCtrl->SetRowCount(1, false);
    m_pTimeCtrl->SetBackgroundColor(QColor(200, 205, 210));
    rows.pMiddleLayout->addWidget(m_pTimeCtrl);

    auto* pBottom = new QWidget(this);
    pBottom->setObjectName(QStringLiteral("widget_9"));
    pBottom->setFixedHeight(45);
    auto* pBottomLayout = new QHBoxLayout(pBottom);
    m_pChLeaveTask = new QCheckBox(tr("strat leave time"), pBottom);
    m_pChLeaveTask->setObjectName(QStringLiteral("m_chLeaveTask"));
    pBottomLayout->addWidget(m_pChLeaveTask);
    m_pCmbTask = new QZRComboBox(pBottom);
    m_pCmbTask->setObjectName(QStringLiteral("m_cmbTask"));
    m_pCmbTask->setFixedWidth(120);
    // Starts disabled to match the unchecked box. Reset, LoadPlan and OnChLeaveTaskClick keep the
    // two in step.
    m_pCmbTask->setEnabled(false);
    pBottomLayout->addWidget(m_pCmbTask);
    pBottomLayout->addStretch();
    m_pBtnSave = PageButton(pBottom, "m_btnSave", tr("save"));
    m_pBtnCancel = PageButton(pBottom, "m_btnCancel", tr("cancel"));
    pBottomLayout->addWidget(m_pBtnSave);
    pBottomLayout->addWidget(m_pBtnCancel);
    rows.pMain->addWidget(pBottom);

    connect(m_pBtnCancel, &QPushButton::clicked, this, &QTVPlanFixedTimeDlg::OnBtnCancelClick);
    // The clicked signal comes from the operator, not from setChecked(), so Reset and LoadPlan can
    // set the box without marking the plan modified. For the same reason they must enable or
    // disable the combo box themselves.
    connect(m_pChLeaveTask, &QCheckBox::clicked, this, &QTVPlanFixedTimeDlg::OnChLeaveTaskClick);
    connect(m_pTimeCtrl, &QAbsoluteTimeCtrl::sgnMouseHover, this, &QTVPlanFixedTimeDlg::OnTimeBarHover);
    connect(m_pBtnSave, &QPushButton::clicked, this, &QTVPlanFixedTimeDlg::OnBtnSaveClick);
    connect(m_pTimeInputCtrl, &QTimeInputDlg::sgnDataChange, this, &QTVPlanFixedTimeDlg::OnDataChange);
    // The activated signal is likewise sent for the operator's choice and not for
    // setCurrentIndex(), so loading a plan does not count as an edit.
    connect(m_pCmbTask, QOverload<int>::of(&QComboBox::activated), this, [this] { m_bModified = true; });
    LoadTVWallSheet(this);
}

void QTVPlanFixedTimeDlg::Reset()
{
    m_pEditName->clear();
    m_pEditName->setToolTip(QString());
    m_pChLeaveTask->setChecked(false);
    m_pCmbTask->setEnabled(false);
    m_pTimeCtrl->ClearSections();
    m_pTimeCtrl->ShowHoverTip(false, 0, 0, nullptr, false);
    // Forgetting the hovered task makes the next hover rebuild the preview, even over the same
    // task id, whose layout may have changed.
    m_nHoverTask = -1;
    m_pTimeInputCtrl->ClearRows();
    // Must come last: clearing the rows can signal a data change, and OnDataChange would set the
    // flag again.
    m_bModified = false;
}

// Mode 0 has the same meaning here as on the relative page; call Reset as well to empty the
// fields.
void QTVPlanFixedTimeDlg::SetNewMode()
{
    m_nMode = 0;
    m_pEditName->setEnabled(true);
}

void QTVPlanFixedTimeDlg::SetTaskList(const TVPlanTaskList& tasks)
{
    // Kept because the hover preview looks up task names here.
    m_tasks = tasks;
    m_pCmbTask->clear();
    // The map is ordered by task id and holds one name per id, while the combo box keeps the order
    // of the given list.
    QMap<int, QString> names;
    for (const auto& t : tasks) {
        m_pCmbTask->addItem(t.second, t.first);
        names.insert(t.first, t.second);
    }
    // The table offers a first section when it gets its tasks; that is no change of the plan.
    m_bLoading = true;
    m_pTimeInputCtrl->SetTaskMap(names);
    m_pTimeCtrl->SetTaskMap(names);
    // Called directly so that the bar matches the table even if the table sent no signal. With
    // m_bLoading set, it does not mark the plan modified.
    OnDataChange();
    m_bLoading = false;
}

// Needs the task list in place first, because the leave task is found in the combo box by its id.
// An empty name leaves the page as it is, and the name is locked as on the relative page.
void QTVPlanFixedTimeDlg::LoadPlan(const QString& strName, const std::vector<TVWallProjectItem>& items)
{
    if (strName.isEmpty())
        return;
    m_nMode = 1;
    m_pEditName->SetTextElided(strName, true);
    m_pEditName->setEnabled(false);
    QList<TimeSection> sections;
    for (const TVWallProjectItem& item : items) {
        TimeSection section;
        section.nBegin = item.beginTime;
        section.nEnd = item.endTime;
        section.nTaskId = item.taskId;
        sections.append(section);
        // Begin and end both 0 mark the entry for the leave task, written that way by
        // OnBtnSaveClick. It switches on the box and the combo box here.
        if (item.beginTime == 0 && item.endTime == 0) {
            m_pChLeaveTask->setChecked(true);
            m_pCmbTask->setEnabled(true);
            const int nIndex = m_pCmbTask->findData(item.taskId);
            if (nIndex >= 0)
                m_pCmbTask->setCurrentIndex(nIndex);
        }
    }
    // Pointers are taken only after the list is complete, because appending can move its elements.
    // They point into a local list, so they are good only until this method returns.
    QList<const TimeSection*> pointers;
    for (const TimeSection& s : sections)
        pointers.append(&s);
    m_bLoading = true;
    m_pTimeInputCtrl->LoadSections(pointers);
    OnDataChange();
    m_bLoading = false;
}

// The table is the source and the bar a copy of it: row 0 is emptied and filled again from the
// table's sections. While m_bLoading is set the refresh does not count as the operator's edit.
void QTVPlanFixedTimeDlg::OnDataChange()
{
    m_pTimeCtrl->ClearSections();
    QList<TimeSection> sections;
    m_pTimeInputCtrl->GetSections(sections, false);
    m_pTimeCtrl->SetSections(0, sections);
    if (!m_bLoading)
        m_bModified = true;
}

void QTVPlanFixedTimeDlg::OnChLeaveTaskClick()
{
    m_pCmbTask->setEnabled(m_pChLeaveTask->isChecked());
    m_bModified = true;
}

void QTVPlanFixedTimeDlg::OnTimeBarHover(int nTaskId, QPoint pos)
{
    if (m_pTask == nullptr)
        return;
    // Task -1 means that no task is under the mouse. The tip is hidden and the remembered task
    // cleared, so the next hover reads the layout afresh.
    if (nTaskId == -1) {
        m_pTimeCtrl->ShowHoverTip(false, 0, 0, nullptr, false);
        m_nHoverTask = -1;
        return;
    }
    // The bar keeps the preview between hovers, so one widget is used again for different tasks.
    // It is made only when the bar has none yet, and bNew tells ShowHoverTip that this one is new.
    auto* pPreview = qobject_cast<QScreenThumbnail*>(m_pTimeCtrl->GetHoverItem());
    const bool bNew = pPreview == nullptr;
    // The preview is rebuilt only when the hovered task changes.
    if (bNew || nTaskId != m_nHoverTask) {
        QString strName;
        // If no task has this id, the name stays empty and the preview is shown without one.
        for (const auto& t : m_tasks)
            if (t.first == nTaskId) {
                strName = t.second;
                break;
            }
        TVWallScreenMap screens;
        BandOprTaskMap windows;
        m_pTask->GetScreenMap(&screens);
        m_pTask->GetCachedTaskLayout(nTaskId, &windows);
        if (bNew)
            pPreview = new QScreenThumbnail(m_pTimeCtrl->GetHoverThumbWidget(),
                                            static_cast<int>(ThumbnailMode::Hover), 140, 120);
        pPreview->SetThumbnailInfo(nTaskId, QString(), strName);
        pPreview->SetWndLayout(screens, windows);
        m_nHoverTask = nTaskId;
    }
    // The position is relative to the bar, so it is mapped to the bar's parent, in which the bar's
    // own y is measured too. The preview sits directly above the bar: with the bar at 400 and a
    // preview 120 high, y is 280.
    const int x = m_pTimeCtrl->mapToParent(pos).x();
    const int y = m_pTimeCtrl->y() - pPreview->height();
    m_pTimeCtrl->ShowHoverTip(true, x, y, pPreview, bNew);
}

bool QTVPlanFixedTimeDlg::CheckPlanName(const QString& strName)
{
    QString strMessage;
    switch (CheckTVPlanNameText(strName, m_nMode == 0, m_pTask)) {
        case TVPlanNameFault::None:
            break;
        case TVPlanNameFault::Empty:
            strMessage = tr("Be true that the projName is not empty.");
            break;
        case TVPlanNameFault::Blank:
            strMessage = tr("Be true that the projName is not include space.");
            break;
        case TVPlanNameFault::BadChar:
            strMessage = tr("Be true that the projName is not include \\%\"&<>'");
            break;
        case TVPlanNameFault::TooLong:
            strMessage = tr("Be sure that the length of projName is not more than 20");
            break;
        case TVPlanNameFault::Used:
            strMessage = tr("The projName has used, please use other name!");
            break;
    }
    // Looks at the bar's sections, not the table's, so the bar must be up to date before this
    // method is called. The leave box is not considered here.
    if (strMessage.isEmpty() && m_pTimeCtrl->GetSections(0).isEmpty())
        strMessage = tr("The project is null, can not save!");
    if (strMessage.isEmpty())
        return true;
    PageServicesOf(this).Tell(this, strMessage);
    return false;
}

// The order matters: the table's sections are checked first, then copied to the bar, and only then
// are the name and the bar's contents tested and the entries collected from the bar.
void QTVPlanFixedTimeDlg::OnBtnSaveClick()
{
    const QString strName = m_pEditName->GetFullText();
    if (!m_pTimeInputCtrl->CheckSections())
        return;
    // Refreshing the bar is no edit, so the flag is put back to what it was. If the save is
    // refused afterwards, cancel still asks only about real changes.
    const bool bModified = m_bModified;
    m_bLoading = true;
    OnDataChange();
    m_bLoading = false;
    m_bModified = bModified;
    if (!CheckPlanName(strName))
        return;
    std::vector<TVWallProjectItem> items;
    // Sections without length or with the end before the begin are left out: 100 to 200 is kept,
    // 100 to 100 is not. This also drops a 0 to 0 section, so the leave task is not stored twice.
    for (const TimeSection& s : m_pTimeCtrl->GetSections(0))
        if (s.nBegin < s.nEnd)
            items.push_back(TVWallProjectItem{s.nTaskId, s.nBegin, s.nEnd, 0});
    // The leave task goes in last with all times 0, the form LoadPlan recognises. With nothing
    // chosen in the combo box the task id is 0.
    if (m_pChLeaveTask->isChecked())
        items.push_back(TVWallProjectItem{
            m_pCmbTask->currentIndex() >= 0 ? m_pCmbTask->currentData().toInt() : 0, 0, 0, 0});
    // As the relative plan: the trimmed name the checks saw is stored, a refused save is told
    // and the page stays (the plain form stores the blanks and closes whatever the result).
    const QString strStored = strName.trimmed();
    if (m_pTask != nullptr) {
        std::list<TVWallProjectItem> list = ToList(items);
        const QByteArray name = strStored.toUtf8();
        // The mode picks add or modify as on the relative page; the final 0 is this page's
        // counterpart to the 1 passed there.
        const int nResult = m_nMode == 0 ? m_pTask->AddProject(name.constData(), &list, 0)
                                         : m_pTask->ModifyProject(name.constData(), &list, 0);
        const QString strFault = TVPlanSaveFault(nResult);
        if (!strFault.isEmpty()) {
            PageServicesOf(this).Tell(this, strFault);
            return;
        }
    }
    m_bModified = false;
    // The first argument tells the receiver whether the plan was new (0) or changed (1), the
    // second that it came from the fixed page.
    emit sgnFixedTimeSave(m_nMode, 1, strStored);
}

// Uses the same rule as the relative page, with 1 as this page's number in the signal.
void QTVPlanFixedTimeDlg::OnBtnCancelClick()
{
    if (m_bModified && !PageServicesOf(this).Confirm(this, tr("Plan has been modified,give up or not?")))
        return;
    emit sgnFixedTimeCancel(1);
}

}  // namespace GXM
