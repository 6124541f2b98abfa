#include "gui/modules/talk/QTalkMonitorRightPartWnd.h"

#include "gui/common/QCommon.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace GXM {

namespace {

// The texts of the switch's form.
QString FormText(const char* pszText)
{
    return QCoreApplication::translate("QTalkMonitorRightPartWnd", pszText);
}

}  // namespace

QTalkMonitorRightPartWnd::QTalkMonitorRightPartWnd(QWidget* pParent) : QWidget(pParent)
{
    setObjectName(QStringLiteral("QTalkMonitorRightPartWnd"));
    resize(196, 65);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setObjectName(QStringLiteral("verticalLayout"));
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);
    // The two tabs side by side, each as wide as its text.
    auto* pTabs = new QWidget(this);
    pTabs->setObjectName(QStringLiteral("widget"));
    pTabs->setFixedHeight(30);
    auto* pTabRow = new QHBoxLayout(pTabs);
    pTabRow->setContentsMargins(0, 5, 0, 0);
    pTabRow->setSpacing(0);
    m_pTalkRadioBtn = new QRadioButton(FormText("SoundTalk"), pTabs);
    m_pTalkRadioBtn->setObjectName(QStringLiteral("m_pTalkRadioBtn"));
    m_pBroadcastRadioBtn = new QRadioButton(FormText("BroadCast"), pTabs);
    m_pBroadcastRadioBtn->setObjectName(QStringLiteral("m_pBroadcastRadioBtn"));
    for (QRadioButton* pTab : {m_pTalkRadioBtn, m_pBroadcastRadioBtn}) {
        pTab->setFixedHeight(25);
        pTab->setMinimumWidth(86);
        pTabRow->addWidget(pTab);
    }
    pTabRow->addStretch(1);
    pLayout->addWidget(pTabs);
    auto* pRow = new QHBoxLayout;
    pRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    pRow->setSpacing(2);
    pRow->setContentsMargins(0, 4, 0, 0);
    m_pOrgRadioBtn = new QRadioButton(FormText("org"), this);
    m_pOrgRadioBtn->setObjectName(QStringLiteral("m_pOrgRadioBtn"));
    m_pOrgRadioBtn->setFixedHeight(14);
    m_pOrgRadioBtn->setMaximumWidth(1000);
    m_pFavRadioBtn = new QRadioButton(FormText("Fav"), this);
    m_pFavRadioBtn->setObjectName(QStringLiteral("m_pFavRadioBtn"));
    m_pFavRadioBtn->setFixedHeight(15);
    m_pFavRadioBtn->setMaximumWidth(1000);
    pRow->addWidget(m_pOrgRadioBtn);
    pRow->addWidget(m_pFavRadioBtn);
    pLayout->addLayout(pRow);

    auto* pGroup = new QButtonGroup(this);
    pGroup->setExclusive(true);
    pGroup->addButton(m_pTalkRadioBtn);
    pGroup->addButton(m_pBroadcastRadioBtn);
    // The page opens on the broadcast side with the organisation's tree.
    m_pBroadcastRadioBtn->setChecked(true);
    m_pOrgRadioBtn->setChecked(true);
    m_pFavRadioBtn->setChecked(false);
    pRow->addStretch(1);
    // The organisation and favourites pair is one exclusive choice; both stay shown, so the
    // favourites can be reached.
    auto* pTreeGroup = new QButtonGroup(this);
    pTreeGroup->setExclusive(true);
    pTreeGroup->addButton(m_pOrgRadioBtn);
    pTreeGroup->addButton(m_pFavRadioBtn);
    connect(m_pBroadcastRadioBtn, &QRadioButton::clicked, this,
            &QTalkMonitorRightPartWnd::sgnBroadcastBtnClick);
    connect(m_pTalkRadioBtn, &QRadioButton::clicked, this, &QTalkMonitorRightPartWnd::sgnTalkBtnBtnClick);
    connect(m_pOrgRadioBtn, &QRadioButton::clicked, this, &QTalkMonitorRightPartWnd::sgnOrgBtnClick);
    connect(m_pFavRadioBtn, &QRadioButton::clicked, this, &QTalkMonitorRightPartWnd::sgnFavBtnClick);
    LoadModuleStyleSheet(this, QStringLiteral("QTalkMonitorCtrl"), objectName());
}

void QTalkMonitorRightPartWnd::SetBtnsEnabled(bool bEnabled)
{
    for (QRadioButton* pButton : {m_pTalkRadioBtn, m_pBroadcastRadioBtn, m_pOrgRadioBtn, m_pFavRadioBtn})
        pButton->setEnabled(bEnabled);
}

}  // namespace GXM
