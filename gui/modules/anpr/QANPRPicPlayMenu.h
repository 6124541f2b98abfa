#pragma once

#include <QMenu>
#include <QObject>

namespace GXM {

class QPicPlayWnd;

// Carries out a picture window command on the grid or on the page holding it.
class QANPRPicPlayMenuCmd : public QObject {
    Q_OBJECT
public:
    explicit QANPRPicPlayMenuCmd(QObject* pParent);
    // -1 when either is null, nothing changed; else 0.
    int SetCommandTarget(QPicPlayWnd* pGrid, QObject* pModule);

    void CloseBay();
    void CloseAllBays();
    void SavePicture();
    void FullScreen();
    void ExitFullScreen();
    void ShareCurrentVideo();
    void ShareAllVideo();

private:
    QPicPlayWnd* m_pGrid = nullptr;
    QObject* m_pModule = nullptr;
};

// The context menu of a picture window, rebuilt for every right click.
class QANPRPicPlayMenu : public QMenu {
    Q_OBJECT
public:
    enum Code {
        kCloseBay = 1,
        kCloseAllBays = 2,
        kSave = 4,
        kFullScreen = 8,
        kExitFullScreen = 16,
        kShareCurrent = 256,
        kShareAll = 257
    };
    QANPRPicPlayMenu(QWidget* pParent, QANPRPicPlayMenuCmd* pCmd, bool bCloseAll, bool bShareSubmenu);

    // bCurrent: the clicked window holds a bay; bAny: some window does.
    void BuildMenu(bool bCurrent, bool bAny, bool bFullScreen);
    void ExecMenuCommand(QAction* pAction);

private:
    QAction* AddItem(QMenu* pMenu, int nCode, const char* pszText, const char* pszName);

    QANPRPicPlayMenuCmd* m_pCmd = nullptr;
    bool m_bCloseAll = true;
    bool m_bShareSubmenu = true;
};

}  // namespace GXM
