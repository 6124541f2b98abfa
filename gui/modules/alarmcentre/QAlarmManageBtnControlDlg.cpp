#include "gui/modules/alarmcentre/QAlarmManageBtnControlDlg.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabBar>

#include "gui/common/QCommon.h"

namespace GXM {

QAlarmManageBtnControlDlg::QAlarmManageBtnControlDlg(QWidget* pParent) : QWidget(pParent)
{
    setObjectName(QStringLiteral("QAlarmManageBtnControlDlg"));
    setWindowTitle(tr("QAlarmManageBtnControlDlg"));
    auto* pLayout = new QHBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    m_pTabs = new QTabBar(this);
    m_pTabs->setObjectName(QStringLiteral("tabWidget"));
    m_pTabs->setExpanding(false);
    m_pTabs->setDrawBase(false);
    m_pTabs->addTab(tr("Alarmlist"));
    m_pTabs->addTab(tr("Querylist"));
    m_pTabs->addTab(tr("SystemEventList"));
    pLayout->addWidget(m_pTabs);
    pLayout->addStretch(1);
    m_pPause = new QCheckBox(tr("PauseRefresh"), this);
    m_pPause->setObjectName(QStringLiteral("m_chbPauseRefresh"));
    m_pPause->setToolTip(tr("Hold new alarms back from the list; they are shown when the box is cleared."));
    m_pPauseNum = new QLabel(QStringLiteral("0"), this);
    m_pPauseNum->setObjectName(QStringLiteral("m_labelPauseNum"));
    m_pPauseNum->setAlignment(Qt::AlignCenter);
    m_pPauseNum->setMinimumWidth(32);
    m_pPauseNum->setToolTip(tr("Alarms held back while paused"));
    pLayout->addWidget(m_pPause);
    pLayout->addWidget(m_pPauseNum);
    connect(m_pPause, &QCheckBox::clicked, this, &QAlarmManageBtnControlDlg::OnPauseClicked);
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

void QAlarmManageBtnControlDlg::OnPauseClicked(bool bPause)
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
