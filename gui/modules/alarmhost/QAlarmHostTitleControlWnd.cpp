#include "gui/modules/alarmhost/QAlarmHostTitleControlWnd.h"

#include <QHBoxLayout>

#include "gui/common/QCommon.h"
#include "gui/modules/alarmhost/AHostInfo.h"

namespace GXM {

namespace {
const int kListTypes[QAlarmHostTitleControlWnd::BtnCount] = {0, 6, 5, 3, 4, 1, 2};
}  // namespace

int QAlarmHostTitleControlWnd::ListTypeOf(int nButton)
{
    return nButton >= 0 && nButton < BtnCount ? kListTypes[nButton] : -1;
}

QAlarmHostTitleControlWnd::QAlarmHostTitleControlWnd(QWidget* pParent)
    : QBoardCounterBar({"m_pLabelAllTxt", "m_pLabelAlarmTxt", "m_pLabelByPassTxt", "m_pLabelArmTxt",
                        "m_pLabelDisArmTxt", "m_pLabelOnLineTxt", "m_pLabelOffLineTxt"},
                       6, pParent)
{
    setObjectName("QAlarmHostTitleControlWnd");
    // The form's own title, never shown: the bar lives inside the page.
    setWindowTitle(QStringLiteral("QAlarmHostTitleControlWnd"));
    resize(814, 36);
    SetCountInfo(nullptr);
    InitStyleSheet();
}

int QAlarmHostTitleControlWnd::InitStyleSheet()
{
    LoadModuleStyleSheet(this, QStringLiteral("QAlarmHostCtrl"), QStringLiteral("QAlarmHostTitleControlWnd"));
    return 0;
}

void QAlarmHostTitleControlWnd::SetCountInfo(const AHostCountInfo* pCount)
{
    const AHostCountInfo zero;
    const AHostCountInfo& c = pCount ? *pCount : zero;
    m_pButtons[BtnAll]->setText(tr("All:%0").arg(c.nAll));
    m_pButtons[BtnAlarm]->setText(tr("Alarm:%0").arg(c.nAlarm));
    m_pButtons[BtnByPass]->setText(tr("ByPass:%0").arg(c.nBypass));
    m_pButtons[BtnArm]->setText(tr("Arm:%0").arg(c.nArm));
    m_pButtons[BtnDisArm]->setText(tr("DisArm:%0").arg(c.nDisArm));
    m_pButtons[BtnOnline]->setText(tr("Online:%0").arg(c.nOnline));
    m_pButtons[BtnOffline]->setText(tr("Offline:%0").arg(c.nOffline));
}

void QAlarmHostTitleControlWnd::Chosen(int nButton)
{
    emit ChangeShowListType(kListTypes[nButton]);
}

QAlarmHostControlWnd::QAlarmHostControlWnd(QWidget* pParent) : QWidget(pParent)
{
    setObjectName("QAlarmHostControlWnd");
    setWindowTitle(QStringLiteral("QAlarmHostControlWnd"));
    resize(584, 27);
    auto* pOuter = new QVBoxLayout(this);
    pOuter->setSpacing(0);
    pOuter->setContentsMargins(0, 0, 0, 0);
    auto* pRow = new QHBoxLayout;
    m_btnArm = new QPushButton(tr("Arm"), this);
    m_btnArm->setObjectName("m_btnArm");
    m_btnDisArm = new QPushButton(tr("DisArm"), this);
    m_btnDisArm->setObjectName("m_btnDisArm");
    m_btnClearAlarm = new QPushButton(tr("ClearAlarm"), this);
    m_btnClearAlarm->setObjectName("m_btnClearAlarm");
    m_btnHideAlarmList = new QPushButton(tr("HideList"), this);
    m_btnHideAlarmList->setObjectName("m_btnHideAlarmList");
    m_btnShowAlarmList = new QPushButton(tr("ShowList"), this);
    m_btnShowAlarmList->setObjectName("m_btnShowAlarmList");
    m_btnShowAlarmList->hide();
    pRow->addStretch(1);
    pRow->addWidget(m_btnArm);
    pRow->addSpacing(5);
    pRow->addWidget(m_btnDisArm);
    pRow->addSpacing(5);
    pRow->addWidget(m_btnClearAlarm);
    pRow->addStretch(1);
    pRow->addWidget(m_btnHideAlarmList);
    pRow->addWidget(m_btnShowAlarmList);
    pOuter->addLayout(pRow);
    connect(m_btnArm, &QPushButton::clicked, this, &QAlarmHostControlWnd::OnBtnClickArm);
    connect(m_btnDisArm, &QPushButton::clicked, this, &QAlarmHostControlWnd::OnBtnClickDisArm);
    connect(m_btnClearAlarm, &QPushButton::clicked, this, &QAlarmHostControlWnd::OnBtnClickClearAlarm);
    connect(m_btnHideAlarmList, &QPushButton::clicked, this, &QAlarmHostControlWnd::OnBtnClickShowAlarmList);
    connect(m_btnShowAlarmList, &QPushButton::clicked, this, &QAlarmHostControlWnd::OnBtnClickShowAlarmList);
    LoadModuleStyleSheet(this, QStringLiteral("QAlarmHostCtrl"), QStringLiteral("QAlarmHostControlWnd"));
}

void QAlarmHostControlWnd::EnableOperateButtons(bool bEnable)
{
    m_btnArm->setEnabled(bEnable);
    m_btnDisArm->setEnabled(bEnable);
    m_btnClearAlarm->setEnabled(bEnable);
}

void QAlarmHostControlWnd::OnBtnClickArm()
{
    emit SgnOperAlarmHost(1);
}

void QAlarmHostControlWnd::OnBtnClickDisArm()
{
    emit SgnOperAlarmHost(2);
}

void QAlarmHostControlWnd::OnBtnClickClearAlarm()
{
    emit SgnOperAlarmHost(3);
}

void QAlarmHostControlWnd::OnBtnClickShowAlarmList()
{
    const bool bShowing = m_btnShowAlarmList->isVisible();
    m_btnShowAlarmList->setVisible(!bShowing);
    m_btnHideAlarmList->setVisible(bShowing);
    emit SgnOperAlarmHost(4);
}

}  // namespace GXM
