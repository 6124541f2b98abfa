/*
 * Builds a fixed-size card with two stacked pages: page 0 offers to add a project, page 1 shows a
 * bound one. The setters only change what the card shows, while clicks leave through sgnThumbEvent
 * and drags through sgnThumbDragEvent, with the card itself as first argument. SetProjName must
 * come first, because SetProjState and SetProjType return early while m_strName is empty. Setting
 * a name does not turn the page; that takes a call to SetPage.
 */
#include "gui/modules/tour/QThumbProjCtrl.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "gui/common/QCommon.h"
#include "gui/common/QCommonCtrl/QZRLabel.h"
#include "gui/common/QSkinPalette.h"
#include "gui/modules/tour/QThumbCtrl.h"

namespace GXM {

namespace {

// An icon button with its caption under it.
QWidget* MakeChoice(QWidget* pParent, const char* pszName, QPushButton*& pButton, const char* pszIcon,
                    const QString& strCaption)
{
    // The group is the return value and the button comes back through pButton. Both button and
    // caption are children of the group, so hiding the group hides the whole choice.
    auto* pGroup = new QWidget(pParent);
    pGroup->setObjectName(QLatin1String(pszName));
    auto* pLayout = new QVBoxLayout(pGroup);
    pLayout->setContentsMargins(2, 2, 2, 2);
    pButton = new QPushButton(pGroup);
    pButton->setFixedSize(48, 48);
    ApplyTourIcon(pButton, pszIcon, 32);
    auto* pCaption = new QLabel(strCaption, pGroup);
    pCaption->setAlignment(Qt::AlignCenter);
    // The equal stretches above and below keep button and caption together in the middle of the
    // group.
    pLayout->addStretch(1);
    pLayout->addWidget(pButton, 0, Qt::AlignHCenter);
    pLayout->addWidget(pCaption);
    pLayout->addStretch(1);
    return pGroup;
}

}  // namespace

QThumbProjCtrl::QThumbProjCtrl(QWidget* pParent) : QWidget(pParent)
{
    setObjectName(QStringLiteral("QThumbProjCtrl"));
    // A QWidget subclass does not paint a style sheet background by itself; this attribute makes
    // it do so.
    setAttribute(Qt::WA_StyledBackground);
    setFixedSize(180, 120);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    m_stackedWidget = new QStackedWidget(this);
    m_stackedWidget->setObjectName(QStringLiteral("m_stackedWidget"));
    pLayout->addWidget(m_stackedWidget);

    // This page is added to the stack first and so gets index 0, the index the add handlers and
    // the enter and leave events test for. The project page must stay second for the same reason.
    auto* pAddPage = new QWidget(m_stackedWidget);
    auto* pAddRow = new QHBoxLayout(pAddPage);
    pAddRow->setContentsMargins(0, 0, 0, 0);
    wgtAbsolute = MakeChoice(pAddPage, "wgtAbsolute", m_btnAbsolute, "time-of-day", tr("Absolute"));
    m_btnAbsolute->setObjectName(QStringLiteral("m_btnAbsolute"));
    m_btnAdd = new QPushButton(pAddPage);
    m_btnAdd->setObjectName(QStringLiteral("m_btnAdd"));
    ApplyTourIcon(m_btnAdd, "add", 48);
    wgtRelative = MakeChoice(pAddPage, "wgtRelative", m_btnRelative, "spin-time", tr("Relative"));
    m_btnRelative->setObjectName(QStringLiteral("m_btnRelative"));
    pAddRow->addWidget(wgtAbsolute);
    pAddRow->addWidget(m_btnAdd);
    pAddRow->addWidget(wgtRelative);
    m_stackedWidget->addWidget(pAddPage);

    auto* pProjPage = new QWidget(m_stackedWidget);
    auto* pProjLayout = new QVBoxLayout(pProjPage);
    pProjLayout->setContentsMargins(4, 2, 4, 2);
    pProjLayout->setSpacing(0);
    auto* wgtTitle = new QWidget(pProjPage);
    wgtTitle->setObjectName(QStringLiteral("wgtTitle"));
    wgtTitle->setMinimumHeight(30);
    auto* pTitle = new QHBoxLayout(wgtTitle);
    pTitle->setContentsMargins(0, 0, 0, 0);
    m_labelProjType = new QLabel(wgtTitle);
    m_labelProjType->setObjectName(QStringLiteral("m_labelProjType"));
    m_labelProjType->setFixedSize(24, 24);
    m_labelProjName = new QZRLabel(wgtTitle);
    m_labelProjName->setObjectName(QStringLiteral("m_labelProjName"));
    // Plain text keeps a name such as "<b>1</b>" from being rendered as markup.
    m_labelProjName->setTextFormat(Qt::PlainText);
    pTitle->addWidget(m_labelProjType);
    pTitle->addWidget(m_labelProjName, 1);
    pProjLayout->addWidget(wgtTitle);
    m_labelInfo = new QZRLabel(pProjPage);
    m_labelInfo->setObjectName(QStringLiteral("m_labelInfo"));
    m_labelInfo->setTextFormat(Qt::PlainText);
    m_labelInfo->setAlignment(Qt::AlignCenter);
    pProjLayout->addWidget(m_labelInfo, 1);
    auto* wgtCtrl = new QWidget(pProjPage);
    wgtCtrl->setObjectName(QStringLiteral("wgtCtrl"));
    wgtCtrl->setFixedHeight(24);
    auto* pControls = new QHBoxLayout(wgtCtrl);
    pControls->setContentsMargins(0, 0, 0, 0);
    // This call has to set the three member pointers, which the tooltips and connections below use
    // at once.
    AddCardControls(wgtCtrl, pControls, m_checkBoxSwitch, m_btnSetting, m_btnDelete);
    pProjLayout->addWidget(wgtCtrl);
    m_stackedWidget->addWidget(pProjPage);

    m_btnSetting->setToolTip(tr("Set"));
    m_btnDelete->setToolTip(tr("Delete"));
    m_checkBoxSwitch->setToolTip(tr("Closed"));
    m_btnAbsolute->setToolTip(tr("Absolute Time Proj"));
    m_btnRelative->setToolTip(tr("Relative Time Proj"));
    // The resting look of the add page, the same one leaveEvent restores: both choices hidden and
    // the add button filling the card.
    wgtAbsolute->hide();
    wgtRelative->hide();
    m_btnAdd->show();
    m_btnAdd->setFixedSize(180, 120);
    QFont font = m_labelProjName->font();
    font.setWeight(75);
    font.setPointSize(12);
    m_labelProjName->setFont(font);
    connect(m_btnAbsolute, &QPushButton::clicked, this, &QThumbProjCtrl::onBtnAbsolute);
    connect(m_btnRelative, &QPushButton::clicked, this, &QThumbProjCtrl::onBtnRelative);
    // The switch is connected by clicked and not toggled, since setChecked does not emit clicked.
    // That is why SetProjState can move the switch without sending an open or close event.
    connect(m_checkBoxSwitch, &QCheckBox::clicked, this, &QThumbProjCtrl::onBtnSwitch);
    connect(m_btnSetting, &QPushButton::clicked, this, &QThumbProjCtrl::onBtnSetting);
    connect(m_btnDelete, &QPushButton::clicked, this, &QThumbProjCtrl::onBtnDelete);
    m_stackedWidget->setCurrentIndex(0);
    // With tracking on, move events also arrive while no button is held, so mouseMoveEvent has to
    // test the buttons itself.
    setMouseTracking(true);
    setStyleSheet(TourCardSheet(objectName()));
    LoadModuleStyleSheet(this, QStringLiteral("QTaskCtrl"), objectName());
}

// An empty name is ignored, so a name once set can be replaced but not cleared. m_strName keeps
// the full text for GetProjName even when the label shows it shortened.
void QThumbProjCtrl::SetProjName(const QString& strName)
{
    if (strName.isEmpty())
        return;
    m_labelProjName->SetTextElided(strName);
    m_strName = strName;
}

void QThumbProjCtrl::SetProjState(bool bRunning, const std::string& strTaskName)
{
    if (m_strName.isEmpty())
        return;
    // A running project without a task name still gets the "Opened" tooltip and a checked switch;
    // only the info line stays blank.
    if (bRunning) {
        m_checkBoxSwitch->setToolTip(tr("Opened"));
        m_labelInfo->SetTextElided(
            strTaskName.empty() ? QString() : tr("Running: %1").arg(QString::fromStdString(strTaskName)));
    } else {
        m_checkBoxSwitch->setToolTip(tr("Closed"));
        m_labelInfo->SetTextElided(QString());
    }
    // The state given here overrides whatever the operator's last click left in the switch.
    m_checkBoxSwitch->setChecked(bRunning);
    m_bRunning = bRunning;
}

// A type other than 0 or 1 leaves icon, tooltip and m_nType as they were. Until a type is taken,
// GetProjType answers 0.
void QThumbProjCtrl::SetProjType(int nType)
{
    if (m_strName.isEmpty() || (nType != 0 && nType != 1))
        return;
    const QString strIcon = nType == 0 ? QStringLiteral(":/tour/icons/time-of-day.svg")
                                       : QStringLiteral(":/tour/icons/spin-time.svg");
    m_labelProjType->setPixmap(
        QSkinPalette::TintedSvg(strIcon, QSize(24, 24), QSkinPalette::TintColor(QSkinPalette::TintNormal)));
    m_labelProjType->setToolTip(nType == 0 ? tr("Absolute Time Proj") : tr("Relative Time Proj"));
    m_nType = nType;
}

void QThumbProjCtrl::SetPage(int nPage)
{
    m_nPage = nPage;
    RefreshPage();
}

// Values other than 0 and 1 leave the shown page alone, though Page() still returns the number
// last given to SetPage.
void QThumbProjCtrl::RefreshPage()
{
    if (m_nPage == 0 || m_nPage == 1)
        m_stackedWidget->setCurrentIndex(m_nPage);
}

// Only asks for a project; the card neither names itself nor turns its page here.
void QThumbProjCtrl::onBtnAbsolute()
{
    if (m_stackedWidget->currentIndex() == 0)
        emit sgnThumbEvent(this, ThumbProj_AddAbsolute, QString());
}

void QThumbProjCtrl::onBtnRelative()
{
    if (m_stackedWidget->currentIndex() == 0)
        emit sgnThumbEvent(this, ThumbProj_AddRelative, QString());
}

void QThumbProjCtrl::onBtnSwitch()
{
    // The box has already flipped when clicked arrives, so isChecked is the state the operator
    // wants. m_bRunning is left alone and follows only when SetProjState is called.
    if (m_checkBoxSwitch->isChecked()) {
        m_checkBoxSwitch->setToolTip(tr("Opened"));
        emit sgnThumbEvent(this, ThumbProj_Open, QString());
    } else {
        m_checkBoxSwitch->setToolTip(tr("Closeed"));
        emit sgnThumbEvent(this, ThumbProj_Close, QString());
    }
}

void QThumbProjCtrl::onBtnSetting()
{
    if (!m_strName.isEmpty())
        emit sgnThumbEvent(this, ThumbProj_Setting, QString());
}

void QThumbProjCtrl::onBtnDelete()
{
    if (!m_strName.isEmpty())
        emit sgnThumbEvent(this, ThumbProj_Delete, QString());
}

void QThumbProjCtrl::enterEvent(QEvent* pEvent)
{
    // A disabled card keeps its plain add button, so no choice is offered on it.
    if (m_stackedWidget->currentIndex() == 0 && isEnabled()) {
        // The add button is as wide as the card, so it has to make room before the two choices can
        // share the row.
        m_btnAdd->hide();
        wgtAbsolute->show();
        wgtRelative->show();
    }
    QWidget::enterEvent(pEvent);
}

// Unlike enterEvent this does not ask isEnabled, so a card disabled while the pointer was on it
// still goes back to the add button.
void QThumbProjCtrl::leaveEvent(QEvent* pEvent)
{
    if (m_stackedWidget->currentIndex() == 0) {
        wgtAbsolute->hide();
        wgtRelative->hide();
        m_btnAdd->show();
    }
    QWidget::leaveEvent(pEvent);
}

void QThumbProjCtrl::mousePressEvent(QMouseEvent* pEvent)
{
    // The comparison is with the whole button set: left together with another button does not
    // count. The position is where mouseMoveEvent measures a drag from.
    if (pEvent->buttons() == Qt::LeftButton)
        m_pressAt = pEvent->pos();
    QWidget::mousePressEvent(pEvent);
}

void QThumbProjCtrl::mouseMoveEvent(QMouseEvent* pEvent)
{
    // The distance is the sum of both axes: with a drag distance of 10, a move by (6, 5) gives 11
    // and emits. m_pressAt is not reset here, so further moves beyond the distance emit again
    // while the button is held.
    if (pEvent->buttons() == Qt::LeftButton &&
        (pEvent->pos() - m_pressAt).manhattanLength() > QApplication::startDragDistance())
        emit sgnThumbDragEvent(this);
    QWidget::mouseMoveEvent(pEvent);
}

// A double click on a named card sends the same event as the setting button.
void QThumbProjCtrl::mouseDoubleClickEvent(QMouseEvent* pEvent)
{
    if (pEvent->buttons() == Qt::LeftButton && !m_strName.isEmpty())
        emit sgnThumbEvent(this, ThumbProj_Setting, QString());
    QWidget::mouseDoubleClickEvent(pEvent);
}

}  // namespace GXM
