#include "gui/app/QSingleMainDlg.h"

#include <QCloseEvent>

#include "gui/app/QKVAToolBar.h"
#include "gui/common/PixmapButtonEx.h"

namespace GXM {

QSingleMainDlg::QSingleMainDlg(bool bMainWindow, QContainManager* pContainer, QWidget* pParent)
    : QWidget(pParent, Qt::Window | Qt::FramelessWindowHint),
      m_bMainWindow(bMainWindow),
      m_pContainer(pContainer)
{
    setObjectName(bMainWindow ? "QKVAMainWindow" : "QSingleMainDlg");
    setAttribute(Qt::WA_StyledBackground, true);
    if (bMainWindow)
        setWindowFlags(windowFlags() | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);
    else
        setWindowFlags(windowFlags() | Qt::Dialog);
    setMinimumSize(640, 400);
    resize(1024, 768);
    m_pToolBar = new QKVAToolBar(this, bMainWindow);
    m_pToolBar->setGeometry(0, 0, width(), QKVAToolBar::kHeight);
    connect(m_pToolBar, &QKVAToolBar::sgnWantToClose, this, &QSingleMainDlg::OnCloseWindow);
    connect(m_pToolBar, &QKVAToolBar::sgnLock, this, &QSingleMainDlg::sgnLock);
    connect(m_pToolBar, &QKVAToolBar::sgnCurrentChanged, this, &QSingleMainDlg::OnCurrentChanged);
}

QRect QSingleMainDlg::ModuleArea() const
{
    return QRect(0, QKVAToolBar::kHeight, width(), qMax(0, height() - QKVAToolBar::kHeight));
}

int QSingleMainDlg::AddTab(PixmapButtonEx* pButton, QWidget* pModule, int nIndex)
{
    if (!pButton || !pModule)
        return -1;
    if (pModule->parentWidget() != this)
        pModule->setParent(this);
    pModule->setAcceptDrops(true);
    pModule->setGeometry(ModuleArea());
    const int nResult = m_pToolBar->AddButton(pButton, pModule, nIndex);
    if (nResult == 0)
        pModule->show();
    return nResult;
}

void QSingleMainDlg::OnCurrentChanged(QWidget* pModule)
{
    if (!pModule || pModule->parentWidget() != this)
        return;
    pModule->setGeometry(ModuleArea());
    pModule->show();
    pModule->raise();
}

void QSingleMainDlg::ShowTab(QWidget* pModule)
{
    m_pToolBar->SelectByWidget(pModule);
}

int QSingleMainDlg::IndexOf(QWidget* pModule) const
{
    return m_pToolBar->IndexOfModule(pModule);
}

QWidget* QSingleMainDlg::CurrentModule() const
{
    return m_pToolBar->CurrentModule();
}

int QSingleMainDlg::TabCount() const
{
    return m_pToolBar->Count();
}

void QSingleMainDlg::OnCloseWindow()
{
    emit sgnCloseWindow(this);
}

void QSingleMainDlg::CloseWindow()
{
    m_bClosing = true;
    close();
}

void QSingleMainDlg::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    m_pToolBar->setGeometry(0, 0, width(), QKVAToolBar::kHeight);
    if (QWidget* pModule = CurrentModule())
        pModule->setGeometry(ModuleArea());
}

void QSingleMainDlg::closeEvent(QCloseEvent* pEvent)
{
    if (m_bClosing) {
        pEvent->accept();
        return;
    }
    pEvent->ignore();
    emit sgnCloseWindow(this);
    // The container decided to close it while this close was running.
    if (m_bClosing)
        pEvent->accept();
}

}  // namespace GXM
