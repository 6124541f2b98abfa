#include "gui/app/QSingleMainDlg.h"

#include <QCloseEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "gui/app/QKVAToolBar.h"

namespace GXM {

QSingleMainDlg::QSingleMainDlg(bool bMainWindow, QWidget* pParent)
    : QWidget(pParent, Qt::Window | Qt::FramelessWindowHint), m_bMainWindow(bMainWindow)
{
    setObjectName(bMainWindow ? "QKVAMainWindow" : "QSingleMainDlg");
    setAttribute(Qt::WA_StyledBackground, true);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(0);
    m_pToolBar = new QKVAToolBar(bMainWindow, this);
    m_pStack = new QStackedWidget(this);
    m_pStack->setObjectName("ModuleStack");
    pLayout->addWidget(m_pToolBar);
    pLayout->addWidget(m_pStack, 1);
    connect(m_pToolBar, &QKVAToolBar::sgnTabClicked, this, &QSingleMainDlg::OnTabClicked);
    connect(m_pToolBar, &QKVAToolBar::sgnClose, this, &QSingleMainDlg::sgnCloseRequested);
    connect(m_pToolBar, &QKVAToolBar::sgnLock, this, &QSingleMainDlg::sgnLock);
    connect(m_pToolBar, &QKVAToolBar::sgnMinimize, this, &QWidget::showMinimized);
    connect(m_pToolBar, &QKVAToolBar::sgnMaximize, this, &QSingleMainDlg::OnMaximize);
}

int QSingleMainDlg::AddTab(QWidget* pModule, const QString& strText, const QString& strObjectName)
{
    if (!pModule)
        return -1;
    int nIndex = m_pStack->indexOf(pModule);
    if (nIndex < 0) {
        m_pStack->addWidget(pModule);
        nIndex = m_pToolBar->AddTab(strText, strObjectName);
    }
    ShowTab(pModule);
    return nIndex;
}

void QSingleMainDlg::RemoveTab(QWidget* pModule)
{
    const int nIndex = m_pStack->indexOf(pModule);
    if (nIndex <= 0)
        return;
    m_pStack->removeWidget(pModule);
    m_pToolBar->RemoveTab(nIndex);
    m_pStack->setCurrentIndex(m_pToolBar->Current());
}

void QSingleMainDlg::ShowTab(QWidget* pModule)
{
    const int nIndex = m_pStack->indexOf(pModule);
    if (nIndex < 0)
        return;
    m_pStack->setCurrentIndex(nIndex);
    m_pToolBar->SetCurrent(nIndex);
}

int QSingleMainDlg::IndexOf(QWidget* pModule) const
{
    return m_pStack->indexOf(pModule);
}

QWidget* QSingleMainDlg::CurrentModule() const
{
    return m_pStack->currentWidget();
}

int QSingleMainDlg::TabCount() const
{
    return m_pStack->count();
}

void QSingleMainDlg::OnTabClicked(int nIndex)
{
    m_pStack->setCurrentIndex(nIndex);
}

void QSingleMainDlg::OnMaximize()
{
    if (isMaximized())
        showNormal();
    else
        showMaximized();
}

void QSingleMainDlg::CloseWindow()
{
    m_bClosing = true;
    close();
}

void QSingleMainDlg::closeEvent(QCloseEvent* pEvent)
{
    if (m_bClosing) {
        pEvent->accept();
        return;
    }
    pEvent->ignore();
    emit sgnCloseRequested();
}

}  // namespace GXM
