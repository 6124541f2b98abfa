#include "gui/modules/tour/QThumbCtrl.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "gui/common/IPageServices.h"
#include "gui/common/QCommon.h"
#include "gui/common/QCommonCtrl/QZRLineEdit.h"
#include "gui/common/QSkinPalette.h"
#include "gui/common/QTintedIcon.h"
#include "gui/common/smartwnd/CWndSplitStore.h"
#include "gui/modules/tour/QTaskLayouttDrawerCtrl.h"

// The icons live in the library's resources, which a static library registers itself.
static void InitTourResources()
{
    Q_INIT_RESOURCE(tour);
}

namespace GXM {

void ApplyTourIcon(QPushButton* pButton, const char* pszIcon, int nSize)
{
    InitTourResources();
    pButton->setFlat(true);
    QTintedIcon::Apply(pButton, QStringLiteral(":/tour/icons/%1.svg").arg(QLatin1String(pszIcon)),
                       QSize(nSize, nSize));
}

QString TourCardSheet(const QString& strObjectName)
{
    return QSkinPalette::Fill(
        QStringLiteral("#%1 { background: @panel; border: 1px solid @border; border-radius: 3px; }"
                       "#%1:hover { border-color: @accent; }"
                       "#%1 QLineEdit, #%1 QLabel { color: @text; }"
                       "#%1 QLineEdit[readOnly=\"true\"] { background: transparent; border: none; }"
                       "#%1 QPushButton { border: none; background: transparent; }"
                       "#%1 QPushButton:hover { background: @hover; }")
            .arg(strObjectName));
}

void AddCardControls(QWidget* pRow, QHBoxLayout* pLayout, QCheckBox*& pSwitch, QPushButton*& pSetting,
                     QPushButton*& pDelete)
{
    pSwitch = new QCheckBox(pRow);
    pSwitch->setObjectName(QStringLiteral("m_checkBoxSwitch"));
    pSwitch->setCheckable(true);
    pSetting = new QPushButton(pRow);
    pSetting->setObjectName(QStringLiteral("m_btnSetting"));
    pSetting->setFixedSize(24, 24);
    ApplyTourIcon(pSetting, "setting", 16);
    pDelete = new QPushButton(pRow);
    pDelete->setObjectName(QStringLiteral("m_btnDelete"));
    pDelete->setFixedSize(24, 24);
    ApplyTourIcon(pDelete, "delete", 16);
    pLayout->addWidget(pSwitch);
    pLayout->addStretch(1);
    pLayout->addWidget(pSetting);
    pLayout->addWidget(pDelete);
}

QThumbCtrl::QThumbCtrl(QWidget* pParent) : QWidget(pParent)
{
    setObjectName(QStringLiteral("QThumbCtrl"));
    setAttribute(Qt::WA_StyledBackground);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    m_stackedWidget = new QStackedWidget(this);
    m_stackedWidget->setObjectName(QStringLiteral("m_stackedWidget"));
    pLayout->addWidget(m_stackedWidget);

    auto* pAddPage = new QWidget(m_stackedWidget);
    auto* pAddLayout = new QVBoxLayout(pAddPage);
    m_btnAdd = new QPushButton(pAddPage);
    m_btnAdd->setObjectName(QStringLiteral("m_btnAdd"));
    m_btnAdd->setFixedSize(180, 120);
    m_btnAdd->setToolTip(tr("New task"));
    ApplyTourIcon(m_btnAdd, "add", 48);
    pAddLayout->addStretch(1);
    pAddLayout->addWidget(m_btnAdd, 0, Qt::AlignCenter);
    pAddLayout->addStretch(1);
    m_stackedWidget->addWidget(pAddPage);

    auto* pTaskPage = new QWidget(m_stackedWidget);
    auto* pTaskLayout = new QVBoxLayout(pTaskPage);
    pTaskLayout->setContentsMargins(0, 0, 0, 0);
    pTaskLayout->setSpacing(0);
    widgetTitle = new QWidget(pTaskPage);
    widgetTitle->setObjectName(QStringLiteral("widgetTitle"));
    widgetTitle->setFixedHeight(24);
    auto* pTitle = new QHBoxLayout(widgetTitle);
    pTitle->setContentsMargins(1, 0, 1, 0);
    m_lineEditName = new QZRLineEdit(widgetTitle);
    m_lineEditName->setObjectName(QStringLiteral("m_lineEditName"));
    m_lineEditName->setFixedHeight(24);
    pTitle->addWidget(m_lineEditName);
    pTaskLayout->addWidget(widgetTitle);
    m_pSplitPic = new QTaskLayouttDrawerCtrl(pTaskPage);
    m_pSplitPic->setObjectName(QStringLiteral("m_pSplitPic"));
    pTaskLayout->addWidget(m_pSplitPic, 1);
    widgetClt = new QWidget(pTaskPage);
    widgetClt->setObjectName(QStringLiteral("widgetClt"));
    widgetClt->setFixedHeight(24);
    auto* pControls = new QHBoxLayout(widgetClt);
    pControls->setSpacing(2);
    pControls->setContentsMargins(1, 1, 1, 1);
    AddCardControls(widgetClt, pControls, m_checkBoxSwitch, m_btnSetting, m_btnDelete);
    m_checkBoxSwitch->setFixedSize(60, 22);
    pTaskLayout->addWidget(widgetClt);
    m_stackedWidget->addWidget(pTaskPage);

    setFixedSize(180, 168);
    m_btnSetting->setToolTip(tr("Set"));
    m_btnDelete->setToolTip(tr("Delete"));
    m_checkBoxSwitch->setToolTip(tr("Closed"));
    connect(m_btnAdd, &QPushButton::clicked, this, &QThumbCtrl::onBtnAdd);
    connect(m_checkBoxSwitch, &QCheckBox::clicked, this, &QThumbCtrl::onBtnSwitch);
    connect(m_btnSetting, &QPushButton::clicked, this, &QThumbCtrl::onBtnSetting);
    connect(m_btnDelete, &QPushButton::clicked, this, &QThumbCtrl::onBtnDelete);
    connect(m_pSplitPic, &QTaskLayouttDrawerCtrl::sgnMove, this, &QThumbCtrl::onDrag);
    m_stackedWidget->setCurrentIndex(0);
    m_lineEditName->setReadOnly(true);
    m_pSplitPic->installEventFilter(this);
    m_lineEditName->installEventFilter(this);
    setMouseTracking(true);
    setStyleSheet(TourCardSheet(objectName()));
    LoadModuleStyleSheet(this, QStringLiteral("QTaskCtrl"), objectName());
}

void QThumbCtrl::SetTask(TaskInfo* pTask)
{
    if (!pTask)
        return;
    m_pTask = pTask;
    RefreshTask();
}

void QThumbCtrl::RefreshTask()
{
    if (!m_pTask || !m_pSplitPic)
        return;
    SetName(QString::fromStdString(m_pTask->name));
    m_pSplitPic->SetThumbnailMode(true);
    m_pSplitPic->SetLineColor(QColor(219, 221, 225));
    m_pSplitPic->SetTaskLayout(m_pTask->scheme.count > 0 ? m_pTask->scheme : GetDefaultScheme());
    m_pSplitPic->update();
}

TaskWndScheme QThumbCtrl::GetDefaultScheme() const
{
    if (!m_pTask || m_pTask->scheme.count != -1)
        return TaskWndScheme();
    static const int kCounts[] = {1, 4, 6, 8, 9, 13, 16, 20, 25, 36, 49, 64};
    const int nIndex = SplitIndexByWindowCount(static_cast<int>(m_pTask->windows.size()));
    const CWndSplitStore& store = CWndSplitStore::Instance();
    // Without the layouts file the standard layouts are the presets they are made from.
    if (nIndex < store.m_nNormalCount && store.m_normal[nIndex].count > 0)
        return store.m_normal[nIndex];
    return TaskWndScheme::Preset(kCounts[nIndex]);
}

void QThumbCtrl::SetName(const QString& strName)
{
    if (!m_pTask || strName.isEmpty())
        return;
    m_lineEditName->SetTextElided(strName, true);
    m_pTask->name = strName.toStdString();
}

void QThumbCtrl::ShowStoredName()
{
    if (m_pTask)
        m_lineEditName->SetTextElided(QString::fromStdString(m_pTask->name), true);
}

void QThumbCtrl::SetPage(int nPage)
{
    m_nPage = nPage;
    RefreshPage();
}

void QThumbCtrl::RefreshPage()
{
    if (m_nPage == 0 || m_nPage == 1)
        m_stackedWidget->setCurrentIndex(m_nPage);
}

void QThumbCtrl::SetSwitchState(bool bOn)
{
    if (!m_pTask)
        return;
    m_checkBoxSwitch->setToolTip(bOn ? tr("Opened") : tr("Closed"));
    m_checkBoxSwitch->setChecked(bOn);
}

int QThumbCtrl::GetTaskId() const
{
    return m_pTask ? m_pTask->id : -1;
}

std::string QThumbCtrl::GetTaskName() const
{
    return m_pTask ? m_pTask->name : std::string();
}

std::string QThumbCtrl::GetTaskDesc() const
{
    return m_pTask ? m_pTask->description : std::string();
}

int QThumbCtrl::GetWindowCount() const
{
    if (!m_pTask)
        return -1;
    return m_pTask->scheme.count >= 0 ? m_pTask->scheme.count : static_cast<int>(m_pTask->windows.size());
}

TaskWndScheme QThumbCtrl::GetScheme() const
{
    return m_pTask ? m_pTask->scheme : TaskWndScheme();
}

std::list<TaskWndChannels> QThumbCtrl::GetWindowList() const
{
    return m_pTask ? m_pTask->windows : std::list<TaskWndChannels>();
}

void QThumbCtrl::onBtnAdd()
{
    if (m_stackedWidget->currentIndex() == 0)
        emit sgnThumbEvent(this, Thumb_Add, QString());
}

void QThumbCtrl::onBtnSwitch()
{
    // The misspelt tip is the switch turned by hand, told from the view's own setting.
    if (m_checkBoxSwitch->isChecked()) {
        m_checkBoxSwitch->setToolTip(tr("Opened"));
        emit sgnThumbEvent(this, Thumb_Open, QString());
    } else {
        m_checkBoxSwitch->setToolTip(tr("Closeed"));
        emit sgnThumbEvent(this, Thumb_Close, QString());
    }
}

void QThumbCtrl::onBtnSetting()
{
    if (m_pTask)
        emit sgnThumbEvent(this, Thumb_Setting, QString());
}

void QThumbCtrl::onBtnDelete()
{
    if (m_pTask)
        emit sgnThumbEvent(this, Thumb_Delete, QString());
}

void QThumbCtrl::onDrag(QMouseEvent*)
{
    if (m_pTask)
        emit sgnThumbDragEvent(this);
}

void QThumbCtrl::onEditFinish()
{
    if (!m_pTask)
        return;
    const QString strOld = QString::fromStdString(m_pTask->name);
    const QString strNew = m_lineEditName->GetFullText().trimmed();
    bool bUnchanged = strNew == strOld;
    if (!bUnchanged && strNew.size() > kMaxName) {
        PageServicesOf(this).Tell(this, tr("Task name is not longer than 20!"));
        bUnchanged = true;
    }
    m_lineEditName->blockSignals(true);
    m_bEditing = false;
    if (bUnchanged) {
        ShowStoredName();
    } else if (strNew.contains(QRegularExpression(QStringLiteral("[\\\\%\"&<>']")))) {
        PageServicesOf(this).Tell(this, tr("Be true that the schemeName is not include \\%\"&<>'"));
        ShowStoredName();
    } else {
        ShowStoredName();
        emit sgnThumbEvent(this, Thumb_Rename, strNew);
    }
    m_lineEditName->setReadOnly(true);
    m_lineEditName->blockSignals(false);
}

bool QThumbCtrl::OnGlobalRect(QWidget* pWidget, const QPoint& globalPos) const
{
    const QRect area(pWidget->mapToGlobal(QPoint(0, 0)), pWidget->size());
    // Edges count as inside.
    return globalPos.x() >= area.left() && globalPos.x() <= area.right() + 1 && globalPos.y() >= area.top() &&
           globalPos.y() <= area.bottom() + 1;
}

void QThumbCtrl::mouseDoubleClickEvent(QMouseEvent* pEvent)
{
    if (m_pTask && OnGlobalRect(m_lineEditName, pEvent->globalPos())) {
        ShowStoredName();
        m_lineEditName->setReadOnly(false);
        m_lineEditName->setFocus();
        m_bEditing = true;
    }
    if (OnGlobalRect(m_pSplitPic, pEvent->globalPos()))
        emit sgnThumbEvent(this, Thumb_Setting, QString());
    QWidget::mouseDoubleClickEvent(pEvent);
}

void QThumbCtrl::mousePressEvent(QMouseEvent* pEvent)
{
    if (m_bEditing && !OnGlobalRect(m_lineEditName, pEvent->globalPos())) {
        m_lineEditName->setReadOnly(true);
        ShowStoredName();
        m_bEditing = false;
    }
    QWidget::mousePressEvent(pEvent);
}

bool QThumbCtrl::eventFilter(QObject* pObject, QEvent* pEvent)
{
    if (pObject != m_lineEditName && pObject != m_pSplitPic)
        return QWidget::eventFilter(pObject, pEvent);
    switch (pEvent->type()) {
        // Taken here, the mouse events are marked accepted, or they would reach the card a second time
        // on their way up the parents.
        case QEvent::MouseButtonDblClick:
            mouseDoubleClickEvent(static_cast<QMouseEvent*>(pEvent));
            pEvent->accept();
            return true;
        case QEvent::MouseButtonPress:
            mousePressEvent(static_cast<QMouseEvent*>(pEvent));
            // The name line still takes the press that places its cursor while it is edited.
            if (pObject == m_lineEditName && m_bEditing)
                return false;
            pEvent->accept();
            return true;
        case QEvent::KeyPress: {
            if (pObject == m_pSplitPic)
                return true;
            const int nKey = static_cast<QKeyEvent*>(pEvent)->key();
            if (nKey == Qt::Key_Return || nKey == Qt::Key_Enter) {
                onEditFinish();
                return true;
            }
            break;
        }
        default:
            break;
    }
    return QWidget::eventFilter(pObject, pEvent);
}

}  // namespace GXM
