#include "gui/app/QSingleMainDlg.h"

#include <QCloseEvent>

#include "gui/app/QKVAToolBar.h"
#include "gui/common/PixmapButtonEx.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/QCommon.h"
#include "gui/common/QIniSettings.h"
#include "gui/common/QTextRoom.h"

namespace GXM {

QSingleMainDlg::QSingleMainDlg(bool bMainWindow, QContainManager* pContainer, QWidget* pParent)
    : QDlgSkin(pParent), m_bMainWindow(bMainWindow), m_pContainer(pContainer)
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    if (bMainWindow)
        setWindowFlags(windowFlags() | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);
    else
        setWindowFlags(windowFlags() | Qt::Dialog);
    m_pBackground = new QWidget(this);
    m_pBackground->setObjectName("QSingleMainDlgBg");
    m_pBackground->setAttribute(Qt::WA_StyledBackground, true);
    m_pBackground->setGeometry(0, 0, width(), height());
    m_pBackground->show();
    // No skin picture: the normal size alone, and the least the bar and a module need.
    SetSkin(nullptr, QString(), QStringLiteral("1024,768"), QStringLiteral("640,400"));
    setMinimumSize(640, 400);
    resize(1024, 768);
    m_pToolBar = new QKVAToolBar(this, bMainWindow);
    connect(m_pToolBar, &QKVAToolBar::sgnWantToClose, this, &QSingleMainDlg::OnCloseWindow);
    connect(m_pToolBar, &QKVAToolBar::sgnCurrentChanged, this, &QSingleMainDlg::OnCurrentChanged);
    m_pToolBar->setGeometry(0, 0, width(), QKVAToolBar::kHeight);
    QIniSettings ini(QAppPaths::SettingsFile());
    setWindowTitle(ini.ReadString("OEM", "app", "KVA") + ini.ReadString("OEM", "version", "3.0"));
    setObjectName("QSingleMainDlg");
    // The window's sheet paints its background widget. Set on the window itself it
    // would be an ancestor sheet of every module and unsettle the fonts their own sheets give.
    LoadModuleStyleSheet(m_pBackground, QStringLiteral("QKVAClient"), objectName());
}

QSingleMainDlg::~QSingleMainDlg()
{
    // The bar goes before the window it reports to.
    delete m_pToolBar;
    m_pToolBar = nullptr;
}

QRect QSingleMainDlg::ModuleArea() const
{
    return QRect(0, QKVAToolBar::kHeight, width(), qMax(0, height() - QKVAToolBar::kHeight));
}

int QSingleMainDlg::AddModule(PixmapButtonEx* pButton, QWidget* pModule, int nIndex)
{
    if (!pButton || !pModule)
        return -1;
    if (pModule->parentWidget() != this)
        pModule->setParent(this);
    pModule->setAcceptDrops(true);
    pModule->setGeometry(ModuleArea());
    // The bar refuses only a null button or module, both ruled out above.
    m_pToolBar->AddModuleButton(pButton, pModule, nIndex);
    pModule->show();
    GiveTextsRoom(pModule);
    return 0;
}

int QSingleMainDlg::RemoveModule(PixmapButtonEx* pButton, bool bClose, bool bAnimate)
{
    if (!pButton)
        return -1;
    return m_pToolBar->RemoveModule(pButton, bClose, bAnimate);
}

void QSingleMainDlg::OnCurrentChanged(QWidget* pModule)
{
    if (!pModule || pModule->parentWidget() != this)
        return;
    pModule->setGeometry(ModuleArea());
    pModule->show();
    pModule->raise();
    GiveTextsRoom(pModule);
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
    QDlgSkin::resizeEvent(pEvent);
    SetRoundMask(this, 2, 2);
    if (!m_pToolBar)
        return;
    m_pToolBar->setGeometry(0, 0, width(), m_pToolBar->height());
    m_pBackground->setGeometry(0, 0, width(), height());
    // Every module keeps the place it was given, the size follows the window.
    for (int i = 0; i < m_pToolBar->Count(); ++i)
        if (QWidget* pModule = m_pToolBar->Module(i))
            pModule->resize(width(), qMax(0, height() - m_pToolBar->height()));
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
