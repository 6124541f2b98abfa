#include "gui/modules/anpr/QANPRPicPlayMenu.h"

#include <QCoreApplication>

#include "gui/common/QCommon.h"
#include "gui/modules/anpr/QPicPlayWnd.h"

namespace GXM {

QANPRPicPlayMenuCmd::QANPRPicPlayMenuCmd(QObject* pParent) : QObject(pParent) {}

int QANPRPicPlayMenuCmd::SetCommandTarget(QPicPlayWnd* pGrid, QObject* pModule)
{
    if (!pGrid || !pModule)
        return -1;
    m_pGrid = pGrid;
    m_pModule = pModule;
    return 0;
}

void QANPRPicPlayMenuCmd::CloseBay()
{
    if (m_pGrid)
        m_pGrid->CloseWnd(m_pGrid->GetSelectedWnd());
}

void QANPRPicPlayMenuCmd::CloseAllBays()
{
    if (m_pGrid)
        m_pGrid->CloseAllBays();
}

void QANPRPicPlayMenuCmd::SavePicture()
{
    if (m_pGrid)
        m_pGrid->SavePicture();
}

// The page is a module of its own library's choosing, so it is called by name.
void QANPRPicPlayMenuCmd::FullScreen()
{
    if (m_pModule)
        QMetaObject::invokeMethod(m_pModule, "ShowFullScreen", Q_ARG(bool, true));
}

void QANPRPicPlayMenuCmd::ExitFullScreen()
{
    if (m_pModule)
        QMetaObject::invokeMethod(m_pModule, "ShowFullScreen", Q_ARG(bool, false));
}

void QANPRPicPlayMenuCmd::ShareCurrentVideo()
{
    if (m_pGrid)
        m_pGrid->ShareCurrentVideo();
}

void QANPRPicPlayMenuCmd::ShareAllVideo()
{
    if (m_pGrid)
        m_pGrid->ShareAllVideo();
}

QANPRPicPlayMenu::QANPRPicPlayMenu(QWidget* pParent, QANPRPicPlayMenuCmd* pCmd, bool bCloseAll,
                                   bool bShareSubmenu)
    : QMenu(pParent), m_pCmd(pCmd), m_bCloseAll(bCloseAll), m_bShareSubmenu(bShareSubmenu)
{
}

QAction* QANPRPicPlayMenu::AddItem(QMenu* pMenu, int nCode, const char* pszText, const char* pszName)
{
    QAction* pAction = pMenu->addAction(QCoreApplication::translate("GXM::QANPRPicPlayMenu", pszText));
    pAction->setData(nCode);
    if (pszName)
        pAction->setObjectName(QString::fromLatin1(pszName));
    return pAction;
}

void QANPRPicPlayMenu::BuildMenu(bool bCurrent, bool bAny, bool bFullScreen)
{
    if (!isEmpty())
        clear();
    QAction* pClose = AddItem(this, kCloseBay, QT_TR_NOOP("Close bay"), "MENU_CLOSE_BAY");
    QAction* pCloseAll =
        m_bCloseAll ? AddItem(this, kCloseAllBays, QT_TR_NOOP("Close ALL bays"), "MENU_CLOSE_ALL_BAY")
                    : nullptr;
    QAction* pSave = AddItem(this, kSave, QT_TR_NOOP("save"), "MENU_SAVE");
    if (bFullScreen)
        AddItem(this, kExitFullScreen, QT_TR_NOOP("Exit full screen"), "MENU_EXIT_FULL_SCREEN");
    else
        AddItem(this, kFullScreen, QT_TR_NOOP("Full screen"), "MENU_FULL_SCREEN");
    QAction* pShare = nullptr;
    if (m_bShareSubmenu) {
        auto* pSub = new QMenu(this);
        AddItem(pSub, kShareCurrent, QT_TR_NOOP("VideoShareCurrent"), nullptr);
        AddItem(pSub, kShareAll, QT_TR_NOOP("VideoShareAll"), nullptr);
        pShare = addMenu(pSub);
        pShare->setText(tr("VideoShare"));
        pShare->setObjectName(QStringLiteral("MENU_VIDEO_SHARE"));
    } else {
        pShare = AddItem(this, kShareCurrent, QT_TR_NOOP("VideoShareCurrent"), "ITEM_ANPRVIDEOSHARE");
    }
    if (!bCurrent) {
        pClose->setEnabled(false);
        pSave->setEnabled(false);
        pShare->setEnabled(false);
    }
    if (!bAny && pCloseAll)
        pCloseAll->setEnabled(false);
    QString strSheet;
    if (ReadFileToString(
            QStringLiteral("skin/theme/QANPRMonitorCtrl/") + objectName() + QStringLiteral(".qss"), strSheet))
        setStyleSheet(strSheet);
}

void QANPRPicPlayMenu::ExecMenuCommand(QAction* pAction)
{
    if (!m_pCmd || !pAction)
        return;
    bool bOk = false;
    const int nCode = pAction->data().toInt(&bOk);
    if (!bOk)
        return;
    switch (nCode) {
        case kCloseBay:
            m_pCmd->CloseBay();
            break;
        case kCloseAllBays:
            m_pCmd->CloseAllBays();
            break;
        case kSave:
            m_pCmd->SavePicture();
            break;
        case kFullScreen:
            m_pCmd->FullScreen();
            break;
        case kExitFullScreen:
            m_pCmd->ExitFullScreen();
            break;
        case kShareCurrent:
            m_pCmd->ShareCurrentVideo();
            break;
        case kShareAll:
            m_pCmd->ShareAllVideo();
            break;
        default:
            break;
    }
}

}  // namespace GXM
