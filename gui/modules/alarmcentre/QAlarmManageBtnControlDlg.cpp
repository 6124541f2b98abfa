#include "gui/modules/alarmcentre/QAlarmManageBtnControlDlg.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabBar>
#include <QVBoxLayout>

#include "gui/common/QCommon.h"
#include "gui/common/QSkinPalette.h"

namespace GXM {

QAlarmManageBtnControlDlg::QAlarmManageBtnControlDlg(QWidget* pParent) : QWidget(pParent)
{
    setObjectName(QStringLiteral("QAlarmManageBtnControlDlg"));
    setWindowTitle(tr("QAlarmManageBtnControlDlg"));
    resize(681, 42);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);
    auto* pRow = new QHBoxLayout;
    pLayout->addLayout(pRow);
    m_pTabs = new QTabBar(this);
    m_pTabs->setObjectName(QStringLiteral("tabWidget"));
    m_pTabs->setExpanding(false);
    m_pTabs->setDrawBase(false);
    m_pTabs->setAcceptDrops(true);
    // The form's numbers as least sizes: the strip 450 by 21, its tabs 109 by 22 (padding in), wider where a
    // translation needs it. The palette's line under the tabs and ground under the counter stand
    // in for the form's light line and counter picture.
    m_pTabs->setMinimumSize(450, 21);
    m_pTabs->setStyleSheet(QSkinPalette::Fill(
        QStringLiteral("QTabBar { border-bottom: 1px solid @border; }"
                       "QTabBar::tab { min-width: 93px; min-height: 22px; padding: 0 8px; }")));
    m_pTabs->addTab(tr("Alarmlist"));
    m_pTabs->addTab(tr("Querylist"));
    m_pTabs->addTab(tr("SystemEventList"));
    pRow->addWidget(m_pTabs);
    pRow->addStretch(1);
    auto* pPauseRow = new QHBoxLayout;
    pPauseRow->setContentsMargins(0, 0, 0, 5);
    m_pPause = new QCheckBox(tr("PauseRefresh"), this);
    m_pPause->setObjectName(QStringLiteral("m_chbPauseRefresh"));
    m_pPause->setToolTip(tr("Hold new alarms back from the list; they are shown when the box is cleared."));
    m_pPause->setMinimumSize(107, 21);
    m_pPauseNum = new QLabel(QStringLiteral("0"), this);
    m_pPauseNum->setObjectName(QStringLiteral("m_labelPauseNum"));
    m_pPauseNum->setAlignment(Qt::AlignCenter);
    m_pPauseNum->setMinimumSize(50, 21);
    m_pPauseNum->setStyleSheet(QSkinPalette::Fill(
        QStringLiteral("#m_labelPauseNum { background-color: @hover; border-radius: 3px; }")));
    m_pPauseNum->setToolTip(tr("Alarms held back while paused"));
    pPauseRow->addWidget(m_pPause);
    pPauseRow->addWidget(m_pPauseNum);
    pRow->addLayout(pPauseRow);
    connect(m_pPause, &QCheckBox::clicked, this, &QAlarmManageBtnControlDlg::OnChbPauseRefreshClicked);
    connect(m_pTabs, &QTabBar::currentChanged, this, &QAlarmManageBtnControlDlg::OnTabChanged);
    LoadModuleStyleSheet(this, QStringLiteral("QAlarmCtrl"), objectName());
}

void QAlarmManageBtnControlDlg::SelectAlarmListTab()
{
    m_pTabs->setCurrentIndex(TabAlarmList);
}

void QAlarmManageBtnControlDlg::SelectQueryListTab()
{
    m_pTabs->setCurrentIndex(TabQueryList);
}

void QAlarmManageBtnControlDlg::SelectSystemEventTab()
{
    m_pTabs->setCurrentIndex(TabSystemEventList);
}

void QAlarmManageBtnControlDlg::OnUpdatePauseCount(int nCount)
{
    m_pPauseNum->setText(nCount >= 100 ? QStringLiteral("99+") : QString::number(qMax(0, nCount)));
}

void QAlarmManageBtnControlDlg::OnChbPauseRefreshClicked(bool bPause)
{
    m_pPauseNum->setText(QStringLiteral("0"));
    emit sgnRefreshChanged(bPause);
}

void QAlarmManageBtnControlDlg::OnBtnAlarmListClicked()
{
    m_pPause->show();
    m_pPauseNum->show();
    emit sgnBtnAlarmListClicked();
}

void QAlarmManageBtnControlDlg::OnBtnQueryListClicked()
{
    m_pPause->hide();
    m_pPauseNum->hide();
    emit sgnBtnQueryListClicked();
}

void QAlarmManageBtnControlDlg::OnTabChanged(int nIndex)
{
    // The pause belongs to the real-time list only.
    switch (nIndex) {
        case TabAlarmList:
            OnBtnAlarmListClicked();
            break;
        case TabQueryList:
            OnBtnQueryListClicked();
            break;
        case TabSystemEventList:
            m_pPause->hide();
            m_pPauseNum->hide();
            emit sgnBtnSystemEventListClicked();
            break;
        default:
            break;
    }
}

}  // namespace GXM
